#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/phases/capsule/ICapsuleBehaviour.h"

namespace engine {
class Rigidbody;
}

// Blows the capsule's bodies outward once its opening reaches `explodeTime`.
class CapsuleExploder : public engine::Behaviour, public ICapsuleBehaviour {
public:
    float explodeTime = 0.7f;
    float forcePower = 5;
    float torquePower = 5;

    bool IsExecuted() const override { return isExecuted; }
    void Execute(float time) override;

protected:
    void OnCreate() override;

private:
    void Explode(engine::Rigidbody& body) const;

    // Its own object's and those of every active object below, as they were when created.
    std::vector<engine::Ref<engine::Rigidbody>> rbs;
    bool isExecuted = false;
};
