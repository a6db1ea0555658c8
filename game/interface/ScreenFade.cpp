/*
 * Fades a canvas group in or out through a tween the caller keeps, so that each new fade can stop
 * the one before it. The follow-up call runs directly when immediate, otherwise on the tween's
 * completion through BoundTo.
 */
#include "game/interface/ScreenFade.h"

#include "engine/ui/UiTweens.h"
#include "game/interface/IScreenElement.h"

namespace UI {

void ScreenFade::In(engine::Tween& running, engine::Component& owner, engine::CanvasGroup& group, bool immediately,
                    std::function<void()> shown) {
    running.Kill();
    owner.gameObject().SetActive(true);
    if (immediately) {
        group.SetAlpha(1);
        if (shown) shown();
        return;
    }
    running = engine::UiTweens::Fade(group, 1, IScreenElement::kFadeDuration);
    if (shown) running.OnComplete(BoundTo(owner, std::move(shown)));
}

void ScreenFade::Out(engine::Tween& running, engine::Component& owner, engine::CanvasGroup& group, bool immediately,
                     std::function<void()> hidden) {
    // Stops a fade-in still under way, which would otherwise work against this one on the same
    // alpha.
    running.Kill();
    if (immediately) {
        // Called without a test for empty, so the caller has to pass a callable; the alpha is left
        // to it as well.
        hidden();
        return;
    }
    running = engine::UiTweens::Fade(group, 0, IScreenElement::kFadeDuration);
    running.OnComplete(BoundTo(owner, std::move(hidden)));
}

std::function<void()> ScreenFade::BoundTo(engine::Component& owner, std::function<void()> call) {
    // The owner is tested when the fade ends, since it may be destroyed meanwhile and the call may
    // use its this pointer.
    return [owner = engine::Ref<engine::Component>(owner), call = std::move(call)] {
        if (owner) call();
    };
}

} // namespace UI
