#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/phases/capsule/ICapsuleBehaviour.h"

namespace engine {
class Animator;
}

// The capsule prop: keeps the opening time (0 closed, 1 open), hands it to its animator as
// "time" and to the behaviours on its own object, hides its shell once open and marks where
// the toy's parts appear.
class Capsule : public engine::Behaviour {
public:
    static constexpr float kScaleInDuration = 0.25f;

    engine::Ref<engine::Transform> toysPoint;
    std::vector<engine::Ref<engine::GameObject>> hideObjects;
    // The animator's "hide" trigger hides the shell instead of deactivating its pieces.
    bool hideCapsulePartsByAnimation = false;
    bool scaleAtStart = false;
    float scalePower = 1;

    engine::Transform* ToysPoint() const { return toysPoint.get(); }
    float CurrentAnimationTime() const { return currentAnimationTime; }

    void UpdateAnimationTime(float addTime);
    void HideObjectsAfterOpen();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<ICapsuleBehaviour>> capsuleBehaviours;
    float currentAnimationTime = 0;
};
