/*
 * Carries the toy to a free place in the room and presses Next once it is installed. Each tick
 * decides anew from toy.installedTo: when it is set only the button is left to press, otherwise
 * another drag is queued as soon as camera and toy are at rest. A drag that did not install the
 * toy needs no handling of its own, because the next one follows and attempt_ has moved on.
 */
#include "tests/selfplay/strategies/RoomStrategy.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/interface/LocationPhaseScreen.h"
#include "game/phases/location/LocationModel.h"
#include "game/phases/location/LocationPhase.h"
#include "game/phases/location/LocationSpot.h"
#include "game/phases/location/ObjectDragger.h"
#include "tests/selfplay/Gesture.h"
#include "tests/selfplay/SceneView.h"

namespace selfplay {

namespace {

constexpr int kGlideFrames = 24, kHover = 15, kLanding = 36;
constexpr int kStillFrames = 10;

LocationPhase* RunningRoom() {
    LocationPhase* phase = engine::FindObjectOfType<LocationPhase>();
    return phase && phase->locationModel && phase->objectDragger && !phase->isCompleted ? phase : nullptr;
}

std::vector<const LocationSpot*> FreePlaces(const ObjectDragger& dragger) {
    std::vector<const LocationSpot*> free;
    for (const auto& spot : dragger.locationSpots)
        if (spot && !spot->IsUsed() && !spot->isHided && spot->gameObject().activeInHierarchy())
            free.push_back(spot.get());
    return free;
}

} // namespace

void RoomStrategy::Reset() {
    button_.Reset();
    lastGrip_.reset();
    stillFrames_ = 0;
    attempt_ = 0;
}

bool RoomStrategy::Plays(const SceneView& view) const {
    return view.screen() == TypeScreen::LOCATION_LINK_SCREEN && RunningRoom();
}

void RoomStrategy::Tick(const SceneView& view, Gesture& gesture) {
    const LocationPhase* phase = RunningRoom();
    if (!phase || gesture.busy()) return;
    const LocationModel& toy = *phase->locationModel;
    if (toy.installedTo) {
        if (phase->locationPhaseScreen) button_.TapWhenSteady(phase->locationPhaseScreen->nextButton.get(), gesture);
        return;
    }
    const std::vector<const LocationSpot*> free = FreePlaces(*phase->objectDragger);
    if (free.empty()) return;
    const auto box = SceneView::BoundsOf(toy.gameObject());
    const engine::Vector2 grip = SceneView::Project(box ? box->center : toy.transform().position());
    // The first look after a reset or a drag has no earlier grip and counts as 0, so ten more
    // still ticks must follow it.
    stillFrames_ = lastGrip_ && engine::Vector2::Distance(grip, *lastGrip_) < 0.5f ? stillFrames_ + 1 : 0;
    lastGrip_ = grip;
    // IsInReturn is asked besides the stillness, so a returning toy is not gripped even if it
    // hardly moves on the screen.
    if (!view.cameraSettled() || stillFrames_ < kStillFrames || toy.IsInReturn()) return;
    // With three free places, attempts 0, 1, 2 and 3 go to places 0, 1, 2 and 0. The empty list
    // has already returned above, so the remainder is never taken by zero.
    const LocationSpot& place = *free[static_cast<size_t>(attempt_++) % free.size()];
    gesture.Press(grip);
    gesture.GlideTo(SceneView::Project(place.MagniteCenter()), kGlideFrames);
    gesture.Pause(kHover);
    gesture.Release();
    gesture.Pause(kLanding);
    lastGrip_.reset();
}

} // namespace selfplay
