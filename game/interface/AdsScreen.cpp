/*
 * Plays a fake ad on a timer and reports whether it ran to its end. ShowSequence fades the screen
 * in, offers the close button for a while and finishes with HideSequence(true); pressing the
 * button goes through Close, which replaces it with HideSequence(false). The callback hears the
 * result once the hiding wait is over.
 */
#include "game/interface/AdsScreen.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/sequence/Awaitables.h"
#include "engine/ui/UiTweens.h"

void AdsScreen::Setup() {
    if (!group) return;
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
}

void AdsScreen::Show(const std::string& place, std::function<void(bool)> callback) {
    // Both are stopped before the callback is replaced, or an older run could report its result to
    // the new caller.
    showSequence.Stop();
    hideSequence.Stop();
    resultCallback = std::move(callback);
    showSequence = StartSequence(ShowSequence(place));
}

void AdsScreen::Close() {
    // A second press must not restart the wait and delay the result.
    if (hideSequence.IsRunning()) return;
    showSequence.Stop();
    hideSequence = StartSequence(HideSequence(false));
}

engine::Sequence AdsScreen::ShowSequence(std::string place) {
    if (!group || !close) {
        engine::Log::Error("AdsScreen: the fake ad has no canvas group or close button; it closes unwatched");
        co_await engine::NextFrame();
        co_await HideSequence(false);
        co_return;
    }
    transform().SetAsLastSibling();
    close->onClick.RemoveAllListeners();
    close->onClick.AddListener(this, &AdsScreen::Close);
    SetShown(process, false);
    SetShown(close->gameObject(), false);
    group->SetAlpha(0);
    // Input passes through to what lies beneath until the delay is over.
    group->SetBlocksRaycasts(false);
    co_await engine::Wait(kComeInDelay);
    group->SetBlocksRaycasts(true);
    engine::UiTweens::Fade(*group, 1, kFade);
    if (title) title->SetText(place);
    SetShown(process, true);
    co_await engine::Wait(kBeforeClose);
    SetShown(close->gameObject(), true);
    // Leaving the button alone for this long counts as watched.
    co_await engine::Wait(kCloseShown);
    SetShown(close->gameObject(), false);
    co_await HideSequence(true);
}

engine::Sequence AdsScreen::HideSequence(bool result) {
    if (group) {
        group->SetBlocksRaycasts(false);
        engine::UiTweens::Fade(*group, 0, kFade);
    }
    co_await engine::Wait(kAfterHide);
    // Taken first: the callback may start the next ad.
    if (auto callback = std::exchange(resultCallback, nullptr)) callback(result);
}

void AdsScreen::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
