/*
 * Walks through the screens that end a level by pressing the button each one waits for, or by
 * tapping the middle where a tap anywhere is taken. Wanted finds the button for the current
 * screen, and Tick asks TakesTapAnywhere only when there is no such button. The state is reset
 * whenever the screen changes, so neither the waiting time nor the button's steadiness carries
 * over to the next screen.
 */
#include "tests/selfplay/strategies/FinishStrategy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/interface/AdsMediator.h"
#include "game/interface/CollectionProgressScreen.h"
#include "game/interface/FinishScreen.h"
#include "game/interface/OpenShelfKeeperScreen.h"
#include "game/interface/PointerDetecter.h"
#include "game/interface/ShelvesScreen.h"
#include "tests/selfplay/Gesture.h"
#include "tests/selfplay/SceneView.h"

namespace selfplay {

namespace {

// A screen that takes a tap anywhere is tapped once it has shown this long.
constexpr int kBeforeTapAnywhere = 48;

const engine::Button* IfPressable(const engine::Button* button) {
    return SceneView::Pressable(button) ? button : nullptr;
}

bool Active(const engine::Component* part) { return part && part->gameObject().activeInHierarchy(); }

} // namespace

void FinishStrategy::Reset() {
    button_.Reset();
    screen_ = TypeScreen::NONE;
    shownFrames_ = 0;
}

bool FinishStrategy::Plays(const SceneView& view) const {
    switch (view.screen()) {
    case TypeScreen::FINISH_SCREEN:
    case TypeScreen::SHELVES_SCREEN:
    case TypeScreen::OPEN_SHELFKEEPER_SCREEN:
    case TypeScreen::COLLECTION_PROGRESS_SCREEN: return !view.adShowing();
    default: return false;
    }
}

const engine::Button* FinishStrategy::Wanted(TypeScreen screen) {
    switch (screen) {
    case TypeScreen::FINISH_SCREEN: {
        const FinishScreen* finish = engine::FindObjectOfType<FinishScreen>();
        return finish ? IfPressable(finish->okButton.get()) : nullptr;
    }
    case TypeScreen::SHELVES_SCREEN: {
        const ShelvesScreen* shelves = engine::FindObjectOfType<ShelvesScreen>();
        return shelves ? IfPressable(shelves->acceptButton.get()) : nullptr;
    }
    case TypeScreen::OPEN_SHELFKEEPER_SCREEN: {
        const OpenShelfKeeperScreen* keeper = engine::FindObjectOfType<OpenShelfKeeperScreen>();
        return keeper ? IfPressable(keeper->acceptButton.get()) : nullptr;
    }
    case TypeScreen::COLLECTION_PROGRESS_SCREEN: {
        const CollectionProgressScreen* progress = engine::FindObjectOfType<CollectionProgressScreen>();
        if (!progress) return nullptr;
        // An offer that can be taken goes before OK; with the mediator inactive or its button not
        // pressable, control falls through to OK.
        if (progress->adsMediator && Active(progress->adsMediator.get()))
            if (const engine::Button* offer = IfPressable(progress->adsMediator->takeOffer.get())) return offer;
        return IfPressable(progress->okButton.get());
    }
    default: return nullptr;
    }
}

bool FinishStrategy::TakesTapAnywhere(TypeScreen screen) {
    if (screen == TypeScreen::FINISH_SCREEN) {
        const FinishScreen* finish = engine::FindObjectOfType<FinishScreen>();
        return finish && Active(finish->pointerDetecter.get());
    }
    if (screen == TypeScreen::COLLECTION_PROGRESS_SCREEN) {
        const CollectionProgressScreen* progress = engine::FindObjectOfType<CollectionProgressScreen>();
        return progress && Active(progress->pointerDetecter.get());
    }
    return false;
}

void FinishStrategy::Tick(const SceneView& view, Gesture& gesture) {
    // Reset puts screen_ back to NONE, so the new screen has to be stored after it, or each tick
    // would reset again.
    if (view.screen() != screen_) {
        Reset();
        screen_ = view.screen();
    }
    // Counted before the busy check, so frames spent on a running gesture are part of the wait
    // too.
    ++shownFrames_;
    if (gesture.busy()) return;
    if (const engine::Button* button = Wanted(screen_)) {
        // After a press the wait starts over: if the button goes but the screen stays, a tap
        // anywhere is still 48 ticks away.
        if (button_.TapWhenSteady(button, gesture)) shownFrames_ = 0;
        return;
    }
    // The count is 1 on a screen's first tick, so the tap comes on the 48th at the earliest. If
    // the screen stays, it is tapped again 48 ticks later.
    if (shownFrames_ >= kBeforeTapAnywhere && TakesTapAnywhere(screen_)) {
        gesture.Tap(view.middle());
        shownFrames_ = 0;
    }
}

} // namespace selfplay
