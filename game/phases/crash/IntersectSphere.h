#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// The probe in front of the shell: whether anything breakable is still there.
class IntersectSphere : public engine::Behaviour {
public:
    float radius = 0.5f;
    uint32_t layerMask = 0;

    // True until the first test, so nothing flips in the frame the probe appears.
    bool IsIntersectSmth() const { return isIntersectSmth; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool isIntersectSmth = true;
    engine::Ref<engine::Transform> transform_;
};
