#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// Scatters a voxel capsule: every tile hops outward, spins and shrinks away. Bound to an
// animation event or a button; nothing in the code calls it.
class VoxelCapsuleExplosionAnimator : public engine::Behaviour {
public:
    // Out of line: making one links in the code that registers Animate by name.
    VoxelCapsuleExplosionAnimator();

    // Each pair is (min, max) of a uniform draw per tile.
    engine::Vector2 radius;
    // Degrees a second.
    engine::Vector2 rotationSpeed;
    engine::Vector2 jumpHeight;
    engine::Vector2 delay;
    engine::Vector2 duration;
    float scaleDownDuration = 0;
    // The explosion's centre and up axis.
    engine::Ref<engine::Transform> domain;
    // Where the tiles go, keeping their world pose.
    engine::Ref<engine::Transform> prefabDomain;
    std::vector<engine::Ref<engine::Transform>> tiles;
    std::vector<engine::Ref<engine::GameObject>> trails;
    float scaleDownDelay = 0.45f;

    void Animate();

private:
    void Scatter(engine::Transform& tile, engine::Vector3 up);
};
