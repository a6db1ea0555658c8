#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
}

// A place for a toy in a room: where it lands, where it hovers while held, the magnet sphere
// that catches it and the marker that pops out while the place is taken.
class LocationSpot : public engine::Behaviour {
public:
    static constexpr const char* kHideTrigger = "hide";
    static constexpr const char* kShowTrigger = "show";

    engine::Ref<engine::Transform> linkPoint;
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> aimPoint;
    engine::Ref<engine::Transform> magniteCenter;
    float magniteRadius = 0.5f;
    int spotNumber = 0;
    bool isUsed = false;
    engine::Ref<engine::Animator> animator;
    bool isHided = false;

    // A place without one of its points uses its own transform there.
    engine::Transform& LinkPoint() const { return linkPoint ? *linkPoint : transform(); }
    engine::Transform& Body() const { return body ? *body : transform(); }
    engine::Transform& AimPoint() const { return aimPoint ? *aimPoint : transform(); }
    engine::Transform& MagniteCenter() const { return magniteCenter ? *magniteCenter : transform(); }
    float MagniteRadius() const { return magniteRadius; }
    int SpotNumber() const { return spotNumber; }
    bool IsUsed() const { return isUsed; }

    void Initialize(int number) { spotNumber = number; }
    void SetAsUsed() { isUsed = true; }
    void SetAsUnUsed() { isUsed = false; }
    // Immediate: the marker is switched off; else it plays its "hide" animation.
    void Hide(bool immediate);
    // Plays "show"; a marker switched off by an immediate hide stays off.
    void Show();

protected:
    void OnCreate() override;
};
