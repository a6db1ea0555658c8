#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "game/phases/assembly/LinkPair.h"

class LinkModel;
class LinkModelPart;
class LinkModelPartProjection;

// The finger on the loose parts: grips the part under it, drags it over the drag plane, lets
// its slot pull it in when both the part and the finger are close, and releases it.
class PartLinker : public engine::Behaviour {
public:
    static constexpr float kTurnDuration = 0.5f;
    static constexpr float kAimDuration = 0.2f;
    static constexpr float kFollowSpeed = 17;

    engine::Event<> OnGrip;
    engine::Event<> OnUngrip;
    uint32_t gripMask = 0;
    uint32_t rayMoveMask = 0;
    engine::Vector3 gripOffset{};
    float gripRadius = 0.3f;
    engine::Ref<LinkModel> linkModel;
    engine::Ref<LinkModelPart> partInGrip;
    LinkPair activeLinkPair;
    engine::Ref<LinkModelPartProjection> partInGripProjection;
    std::vector<engine::Ref<LinkModelPart>> modelParts;
    engine::Vector3 lastTouch{};

    void Initialize(LinkModel& toy);

protected:
    void OnUpdate() override;

private:
    void TryGrip();
    LinkModelPart* NearestPart(engine::Vector3 point) const;
    void GripPart(LinkModelPart& part);
    void Drag();
    void Release();
    // Loose parts on "Ignore Raycast" while one is held, so the drag ray passes through them.
    void SetLoosePartsIgnoreRaycast(bool ignore);
};
