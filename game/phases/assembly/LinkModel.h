#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "game/phases/assembly/LinkPair.h"
#include "game/qvtoon/QvToonMaterial.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine
class LinkModelPart;
class LinkModelPartProjection;

// The toy of a level: its assembled body, the loose parts and their slots. It hears every
// part of every toy connect while it is enabled, and reports once its own parts are all in.
class LinkModel : public engine::Behaviour {
public:
    using QvToonMaterial = Dorvik::UltimateQvToon::QvToonMaterial;

    static constexpr float kAnimationSpeedDuration = 0.2f;

    // Raised each time a connection leaves every part connected, so possibly more than once.
    engine::Event<> OnComplete;
    std::vector<LinkPair> correctPairs;
    // Lay-out order: part i goes to spot i.
    std::vector<engine::Ref<LinkModelPart>> useableParts;
    // Slot i takes the looks for part i.
    std::vector<engine::Ref<LinkModelPartProjection>> useablePartProjections;
    engine::Ref<engine::Animator> projectionAnimator;
    std::optional<QvToonMaterial> projectionQvMaterial;
    std::optional<QvToonMaterial> highlightProjectionQvMaterial;
    // Brought back to its rest place by the later steps.
    engine::Ref<engine::Transform> scaleablePart;
    std::vector<engine::Ref<LinkModelPart>> installedParts;

    const std::vector<LinkPair>& CorrectPairs() const { return correctPairs; }
    const std::vector<engine::Ref<LinkModelPart>>& UseableParts() const { return useableParts; }
    std::vector<engine::Ref<LinkModelPart>>& InstalledParts() { return installedParts; }
    engine::Transform* ScaleablePart() const { return scaleablePart.get(); }
    // The animated body, under which parts and stickers go; null without one.
    engine::Transform* AnimatorBody() const;

    const LinkPair* GetModelPartPair(const LinkModelPart& part) const;
    void GroupAsCompleted();
    void DisableShadows();
    void Shake();
    void Complete();
    void JumpDown();
    void StopAnimation();
    void UnStopAnimation();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitializePart(int index, LinkModelPart& part);
    void InitializeSlot(int index, const LinkModelPart& part);
    void CheckSockets(const LinkModelPart& part) const;
    void ReportTemplateError(const std::string& problem) const;
    void OnPartConnected();
    bool AreAllPartsConnected() const;
    void SetTrigger(const char* trigger);
};
