#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/input/PointerEventData.h"
#include "engine/sequence/Sequence.h"
#include "game/core/ILevelPhase.h"
#include "game/phases/foil/FoilFrameRow.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class ParticleSystem;
class Transform;
} // namespace engine
namespace UI {
class TutorialsScreen;
}
class FoilMaterials;
class LevelPhase;

// The lifecycle every foil variant shares, driven by the variant's row: activation, touch
// subscriptions, the set's foil materials, the chosen egg brought onto the holder, the screen
// and the camera, the tutorial overlay around the player's touches, and the end. A variant
// gives its own steps through the hooks below and keeps its completion flag itself.
class FoilVariantFrame : public engine::Behaviour, public IFoilPhase {
public:
    engine::Ref<engine::Camera> phaseView;
    engine::Ref<engine::Transform> eggSpot;
    std::vector<engine::Ref<engine::GameObject>> eggParts;
    std::vector<engine::Ref<engine::ParticleSystem>> completeFxes;
    float tutorialRepeatDelay = 3;
    float targetEggScale;
    engine::Ref<UI::TutorialsScreen> tutorialScreen;
    bool isTutorialActive = false;
    engine::SequenceHandle tutorialCor;

    engine::Transform& Transform() override { return transform(); }
    engine::Event<>& OnComplete() override { return onComplete; }
    void Initialize(const LevelPhase& levelPhase) override;
    void Play() override;
    void End() override;
    void Clear() override;

    int GetResult() const { return 100; }
    const FoilFrameRow& Row() const { return row; }
    // Bound to animation or interface events only.
    void ShowDelayTutorial();

    static constexpr float cameraDuration = 0.9f;

protected:
    explicit FoilVariantFrame(FoilFrameRow row);

    // The variant's own steps.
    virtual void SetUpVariant() {}
    virtual void ApplyFoilMaterials(const FoilMaterials&) {}
    virtual void AddVariantHandlers() {}
    virtual void DropVariantHandlers() {}
    virtual void PlayExtras() {}
    // The material the arriving egg wears; none keeps its own.
    virtual std::shared_ptr<engine::Material> ArrivingEggMaterial() const { return nullptr; }
    virtual bool IsCompleted() const = 0;
    // Holder off at once, the variant a second later.
    virtual engine::Sequence Hiding();
    virtual void OnTouchDownHandler(engine::PointerEventData&) {}
    virtual void OnTouchDragHandler(engine::PointerEventData&) {}
    virtual void OnTouchUpHandler(engine::PointerEventData&) {}

    void InitializeFoilMaterial();
    void InitializeHandlers();
    void ResetHandlers();
    void MoveStashedEgg();
    void SelectTutorialOnStart();
    void ShowTutorial();
    void HideTutorial(bool forceHide);
    engine::Sequence DelayedShowTutorial();

    engine::Event<> onComplete;
    // Set by End; a variant with its own End sets it too.
    bool hasEnded = false;

private:
    void SpinAndSettle(engine::GameObject& egg, engine::Transform* body);
    void EasedSettle(engine::GameObject& egg, engine::Transform* body);
    void Arrived(engine::GameObject& egg);
    // The egg's end angles from its current ones (world ones for the spin, local for the eased form).
    engine::Vector3 EndAngles(engine::Vector3 current) const;
    void SetEggParts(bool active);
    void MoveCamera();

    FoilFrameRow row;
};
