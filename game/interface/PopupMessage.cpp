/*
 * Shows a banner by fading its group in and, when shown with a message, hides it again after a
 * wait.
 */
#include "game/interface/PopupMessage.h"

#include "engine/core/GameObject.h"
#include "engine/sequence/Awaitables.h"
#include "engine/ui/UiTweens.h"

void PopupMessage::Show(const std::string&) {
    Show(false);
    // Started after Show(false), which stops the previous wait, so a repeated message gets its
    // full 2 s.
    routine = StartSequence(HideAfterDelay());
}

engine::Sequence PopupMessage::HideAfterDelay() {
    co_await engine::WaitRealtime(kShownSeconds);
    Hide(false);
}

// Called directly, it sets no timer, so the banner stays until Hide.
void PopupMessage::Show(bool immediately) {
    routine.Stop();
    transform().SetAsLastSibling();
    gameObject().SetActive(true);
    tweener.Kill();
    if (immediately) {
        group->SetAlpha(1);
        return;
    }
    group->SetAlpha(0);
    tweener = engine::UiTweens::Fade(*group, 1, kFadeInDuration);
}

void PopupMessage::Hide(bool immediately) {
    routine.Stop();
    tweener.Kill();
    if (immediately) {
        group->SetAlpha(0);
        gameObject().SetActive(false);
        return;
    }
    tweener = engine::UiTweens::Fade(*group, 0, kFadeOutDuration).OnComplete([this] { gameObject().SetActive(false); });
}
