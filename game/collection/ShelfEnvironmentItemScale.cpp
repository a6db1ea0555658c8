/*
 * Animates a decoration's scale through one tween handle: Show grows it past full size, Settle
 * then spawns the puff and brings it back to 1, and Hide takes over from whichever step is
 * running.
 */
#include "game/collection/ShelfEnvironmentItemScale.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"

void ShelfEnvironmentItemScale::Show(bool immediate) {
    scaleTween.Kill();
    if (immediate) {
        gameObject().SetActive(true);
        return;
    }
    // Zeroed before activation, so the item stays invisible through delayToShowUp instead of
    // flashing at its old scale.
    transform().SetLocalScale(engine::Vector3::zero());
    gameObject().SetActive(true);
    scaleTween = engine::Tweens::Scale(transform(), kOvershootScale, kGrowDuration)
                     .SetDelay(delayToShowUp)
                     .OnComplete([this] { Settle(); });
}

void ShelfEnvironmentItemScale::Settle() {
    SpawnFx();
    scaleTween = engine::Tweens::Scale(transform(), 1.0f, kSettleDuration);
}

void ShelfEnvironmentItemScale::SpawnFx() {
    if (useSpawnFx && spawnFx) engine::Instantiate(*spawnFx, transform().position(), engine::Quaternion::identity());
}

void ShelfEnvironmentItemScale::Hide(bool immediate) {
    scaleTween.Kill();
    if (immediate) {
        gameObject().SetActive(false);
        return;
    }
    // Deactivation waits for the shrink to end; done earlier, the 0.3 second animation would not
    // be seen.
    scaleTween = engine::Tweens::Scale(transform(), 0.0f, kShrinkDuration).OnComplete([this] {
        gameObject().SetActive(false);
    });
}
