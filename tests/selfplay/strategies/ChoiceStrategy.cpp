/*
 * Plays the egg choice one decision per tick: it presses accept for an egg already in the zone, or
 * picks the next egg and queues a single drag into the zone. The drag waits until the camera has
 * settled and the picked egg has stopped moving on the screen. While queued gesture steps still
 * run Tick leaves at once, so a drag is not mixed with the next decision. The sets of accepted
 * eggs collect in chosen_, which NextEgg reads to prefer sets not met yet.
 */
#include "tests/selfplay/strategies/ChoiceStrategy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/interface/ChoicePhaseScreen.h"
#include "game/phases/choice/ChoiceContainer.h"
#include "game/phases/choice/ChoicePhase.h"
#include "game/phases/choice/ChoicePoint.h"
#include "game/phases/choice/Egg.h"
#include "tests/selfplay/Gesture.h"
#include "tests/selfplay/SceneView.h"

namespace selfplay {

namespace {

constexpr int kGlideFrames = 30, kInZone = 10, kAfterDrop = 30;
// The heap has come to rest.
constexpr int kStillFrames = 15;

ChoicePhase* RunningChoice() {
    ChoicePhase* phase = engine::FindObjectOfType<ChoicePhase>();
    return phase && phase->choicePoint && !phase->isCompleted ? phase : nullptr;
}

engine::Vector2 OnScreen(const Egg& egg) {
    const auto box = SceneView::BoundsOf(egg.gameObject());
    return SceneView::Project(box ? box->center : egg.transform().position());
}

// The zone's egg, when one sits there.
const Egg* EggInZone(const ChoicePhase& phase) {
    const IChooseable* item = phase.choicePoint->ChoosedItem();
    return item && item->IsChoosed() ? dynamic_cast<const Egg*>(item) : nullptr;
}

} // namespace

// chosen_ is left as it is, so the preference for new sets outlives a reset.
void ChoiceStrategy::Reset() {
    button_.Reset();
    lastGrip_.reset();
    stillFrames_ = 0;
}

bool ChoiceStrategy::Plays(const SceneView& view) const {
    return view.screen() == TypeScreen::CHOICE_PHASE_SCREEN && RunningChoice();
}

Egg* ChoiceStrategy::NextEgg(const SceneView& view) const {
    // Tick must have found a running choice first: the pointer is used here without a check.
    const ChoicePhase& phase = *RunningChoice();
    if (!phase.choicePoint->choiceContainer) return nullptr;
    Egg* best = nullptr;
    bool bestIsNew = false;
    float bestHeight = 0;
    for (const auto& egg : phase.choicePoint->choiceContainer->eggs) {
        if (!egg || !egg->gameObject().activeInHierarchy() || egg->IsChoosed()) continue;
        const engine::Vector2 at = OnScreen(*egg);
        if (at.x < 0 || at.y < 0 || at.x > view.width() || at.y > view.height()) continue;
        const bool isNew = !chosen_.contains(egg->SetType());
        // A new set beats a known one at any height, and height decides only between equals. With
        // a known egg at 700, a new one at 300 replaces it, and a later known one at 900 does not
        // win the place back.
        if (!best || (isNew && !bestIsNew) || (isNew == bestIsNew && at.y > bestHeight)) {
            best = egg.get();
            bestIsNew = isNew;
            bestHeight = at.y;
        }
    }
    return best;
}

void ChoiceStrategy::Tick(const SceneView& view, Gesture& gesture) {
    const ChoicePhase* phase = RunningChoice();
    if (!phase || gesture.busy()) return;
    if (const Egg* chosen = EggInZone(*phase)) {
        // The set is recorded only when TapWhenSteady returns true, so the ticks spent waiting for
        // the button add nothing.
        if (phase->phaseScreen && button_.TapWhenSteady(phase->phaseScreen->acceptButton.get(), gesture))
            chosen_.insert(chosen->SetType());
        return;
    }
    Egg* egg = NextEgg(view);
    if (!egg) return;
    const engine::Vector2 grip = OnScreen(*egg);
    // A first look, or a move of half a pixel or more, starts the count again from 0; changing to
    // an egg elsewhere does the same.
    stillFrames_ = lastGrip_ && engine::Vector2::Distance(grip, *lastGrip_) < 0.5f ? stillFrames_ + 1 : 0;
    lastGrip_ = grip;
    if (!view.cameraSettled() || stillFrames_ < kStillFrames) return;
    const ChoicePoint& zone = *phase->choicePoint;
    gesture.Press(grip);
    gesture.GlideTo(SceneView::Project(zone.chooseCenter ? *zone.chooseCenter : zone.transform()), kGlideFrames);
    gesture.Pause(kInZone);
    gesture.Release();
    gesture.Pause(kAfterDrop);
    lastGrip_.reset();
}

} // namespace selfplay
