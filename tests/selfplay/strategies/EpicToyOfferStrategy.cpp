/*
 * Presses whichever button the epic toy screen has ready, looked up afresh on each call, so the
 * same code takes the offer first and goes on to OK once the offer's button can no longer be
 * pressed.
 */
#include "tests/selfplay/strategies/EpicToyOfferStrategy.h"

#include "engine/core/Scene.h"
#include "game/interface/AdsMediator.h"
#include "game/interface/EpicToyScreen.h"
#include "tests/selfplay/SceneView.h"

namespace selfplay {

namespace {

// The offer's take button while it shows, else the screen's OK.
const engine::Button* NextButton() {
    const EpicToyScreen* screen = engine::FindObjectOfType<EpicToyScreen>();
    if (!screen) return nullptr;
    if (screen->adsMediator && SceneView::Pressable(screen->adsMediator->takeOffer.get()))
        return screen->adsMediator->takeOffer.get();
    return SceneView::Pressable(screen->okButton.get()) ? screen->okButton.get() : nullptr;
}

} // namespace

// A pressable button marks the screen here, not view.screen(), and nothing is played while an ad
// shows.
bool EpicToyOfferStrategy::Plays(const SceneView& view) const { return !view.adShowing() && NextButton(); }

void EpicToyOfferStrategy::Tick(const SceneView&, Gesture& gesture) { button_.TapWhenSteady(NextButton(), gesture); }

} // namespace selfplay
