#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
} // namespace engine

// A capsule fragment held in place until a collider tagged "cellPress" touches it; then it
// flies off away from what pressed it.
class CapsuleCell : public engine::Behaviour {
public:
    static constexpr const char* kPressTag = "cellPress";

    float forcePower = 5;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Rigidbody> rb;
};
