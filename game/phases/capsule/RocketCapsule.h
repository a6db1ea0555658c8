#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
} // namespace engine
class RocketWickController;

// The rocket prop: its opening time drives the animator's "time" and burns the wick down;
// Open launches it, and the wick is gone.
class RocketCapsule : public engine::Behaviour {
public:
    static const int TimeParameter;
    static const int OpenParameter;
    static const int HideParameter;

    // Where the toy's parts appear.
    engine::Ref<engine::Transform> toysPoint;
    // The shell pieces that go once the rocket has opened.
    std::vector<engine::Ref<engine::GameObject>> hideObjects;
    // The animator hides them (trigger "hide") instead of their being deactivated.
    bool hideCapsulePartsByAnimation = false;
    engine::Ref<RocketWickController> wickController;
    // Float "time", triggers "open" and "hide"; set in the template.
    engine::Ref<engine::Animator> animator;

    // Moves the opening time within 0..1; the wick is left at 1 - time.
    void UpdateAnimationTime(float addTime);
    // The launch: the animation starts and the wick is gone.
    void Open();
    void HideObjectsAfterOpen();

    float CurrentAnimationTime() const { return currentAnimationTime; }
    engine::Transform* ToysPoint() const { return toysPoint.get(); }

protected:
    void OnStart() override;

private:
    void SetWickFill(float amount);

    float currentAnimationTime = 0;
};
