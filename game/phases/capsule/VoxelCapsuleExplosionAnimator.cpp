#include "game/phases/capsule/VoxelCapsuleExplosionAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"

// Bound by name to an animation event of the capsule's opening.
ENGINE_MESSAGE(VoxelCapsuleExplosionAnimator, Animate)

namespace {
float Draw(engine::Vector2 range) { return engine::Random::Range(range.x, range.y); }
} // namespace

VoxelCapsuleExplosionAnimator::VoxelCapsuleExplosionAnimator() = default;

void VoxelCapsuleExplosionAnimator::Animate() {
    if (!domain) {
        engine::Log::Error(engine::Format("VoxelCapsuleExplosionAnimator on '{0}' has no domain; nothing scatters",
                                          gameObject().name()));
        return;
    }
    engine::Vector3 up = domain->up();
    for (const engine::Ref<engine::GameObject>& trail : trails)
        if (trail) trail->SetActive(true);
    for (const engine::Ref<engine::Transform>& tile : tiles)
        if (tile) Scatter(*tile, up);
}

void VoxelCapsuleExplosionAnimator::Scatter(engine::Transform& tile, engine::Vector3 up) {
    // The draws keep this order, so that a seed gives the same burst.
    float range = Draw(radius);
    float wait = Draw(delay);
    float height = Draw(jumpHeight);
    float speed = Draw(rotationSpeed);
    float time = Draw(duration);
    // Flattened onto the domain's plane and left at that length: tiles near the axis fly less far.
    engine::Vector3 direction =
        engine::Vector3::ProjectOnPlane((tile.position() - domain->position()).normalized(), up);
    tile.SetParent(prefabDomain.get(), true);
    // range × direction is a world position: measured from the origin, not from the domain.
    engine::Tweens::Jump(tile, direction * range, height, 1, time).SetDelay(wait);
    engine::Vector3 spin = engine::Random::onUnitSphere();
    engine::Tweens::Rotate(tile, spin * 360, speed, engine::RotateMode::LocalAxisAdd).SetSpeedBased().SetDelay(wait);
    engine::Tweens::Scale(tile, 0, scaleDownDuration).SetDelay(scaleDownDelay);
}
