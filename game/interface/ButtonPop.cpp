/*
 * Scales a button past full size and on to its end size in two tweens, the second started by the
 * first one's completion. Interactability changes before the motion, so a button on its way out
 * already takes no clicks.
 */
#include "game/interface/ButtonPop.h"

#include "engine/tween/Tweens.h"

namespace UI {

void ButtonPop::In(engine::Tween& running, engine::Button& button, engine::Transform& transform) {
    running.Kill();
    button.SetInteractable(true);
    Pop(running, transform, kInGrow, 1, kInSettle);
}

void ButtonPop::Out(engine::Tween& running, engine::Button& button, engine::Transform& transform) {
    running.Kill();
    button.SetInteractable(false);
    Pop(running, transform, kOutGrow, 0, kOutShrink);
}

void ButtonPop::Reset(engine::Transform& transform) { transform.SetLocalScale(engine::Vector3::zero()); }

void ButtonPop::Pop(engine::Tween& running, engine::Transform& transform, float grow, float end, float settle) {
    // The callback holds a reference, so the transform must outlive the first stage.
    running = engine::Tweens::Scale(transform, kOvershoot, grow).OnComplete([&transform, end, settle] {
        engine::Tweens::Scale(transform, end, settle);
    });
}

} // namespace UI
