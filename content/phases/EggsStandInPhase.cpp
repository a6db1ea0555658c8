/*
 * Lays out the egg prefabs that are already loaded as children of the phase, moves the camera to
 * them and waits for one touch. Initialize builds the eggs; Play then starts the camera move,
 * shows the tap tutorial and subscribes to the static touch event. The first touch unsubscribes,
 * hides the tutorial, plays sound and vibration and raises onComplete. The subscription refers to
 * this object from outside it, so OnDestroy removes it as well.
 */
#include "content/phases/EggsStandInPhase.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Ease.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/Eye.h"
#include "game/core/ModelSetSystem.h"
#include "game/interface/InputHandler.h"
#include "game/interface/Sound.h"
#include "game/interface/TapTutorialScreen.h"
#include "game/interface/TutorialsScreen.h"
#include "game/interface/UIScreens.h"
#include "game/interface/VibrationInitiator.h"

using Code::Utility::AddressablesUtility;

namespace {

constexpr int kPerRow = 3;
constexpr float kStep = 1.05f;
// What fits across the reference view at the eggs.
constexpr float kViewWidth = 1.3f;
constexpr float kCameraMoveSeconds = 0.5f;

} // namespace

void EggsStandInPhase::Initialize(const LevelPhase&) { ShowPreloadedEggs(); }

void EggsStandInPhase::ShowPreloadedEggs() {
    const auto& collection = ModelSetSystem::Instance()->ModelSetData();
    if (!collection) return;
    // Only eggs already in the table: nothing here loads one.
    std::vector<std::shared_ptr<engine::ObjectTemplate>> eggs;
    for (const auto& set : collection->modelSetList)
        if (set && AddressablesUtility::IsLoaded(set->eggPrefab))
            if (auto egg = AddressablesUtility::GetPreloadedAsset(set->eggPrefab)) eggs.push_back(egg);
    eggCount_ = static_cast<int>(eggs.size());
    int columns = std::min(eggCount_, kPerRow);
    // One column gives 1.3 / 1.05 = 1.24, capped at 1; two give 0.62 and three 0.41. With no eggs
    // the float division by zero yields infinity, the cap turns it into 1, and the loop below does
    // not run.
    float scale = std::min(1.0f, kViewWidth / (static_cast<float>(columns) * kStep));
    for (int i = 0; i < eggCount_; ++i) {
        int row = i / kPerRow, column = i % kPerRow;
        // The last row is centred on its own count. With 5 eggs, row 1 holds 2, so its eggs stand
        // half a step left and right of the middle.
        int inRow = std::min(kPerRow, eggCount_ - row * kPerRow);
        float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kStep * scale;
        engine::GameObject& egg = engine::Instantiate(*eggs[i], &transform());
        egg.transform().SetLocalPosition({x, 0, static_cast<float>(row) * 1.2f});
        // The yaw is 18, 0 and -18 degrees for columns 0, 1 and 2.
        egg.transform().SetLocalRotation(engine::Quaternion::Euler(0, -18 * (static_cast<float>(column) - 1), 0));
        egg.transform().SetLocalScale({scale, scale, scale});
    }
}

void EggsStandInPhase::Play() {
    MoveCameraToReferenceView();
    if (UI::TutorialsScreen* tutorials = Tutorials()) tutorials->ShowTutorial<TapTutorialScreen>(false);
    InputHandler::OnTouchDown.Add(this, &EggsStandInPhase::OnTouchDownHandler);
}

void EggsStandInPhase::MoveCameraToReferenceView() const {
    // Without a reference camera Play still goes on to the tutorial and the subscription, so the
    // phase can be completed from whatever view is current.
    if (!referenceCamera) {
        engine::Log::Error("EggsStandInPhase has no reference camera; the view stays where it is");
        return;
    }
    Eye::Instance()->DoCamera(*referenceCamera, kCameraMoveSeconds, engine::Ease::Linear, false);
}

// Looks the screen up again on each call. Both callers skip the tutorial on null and carry on, so
// a missing screen does not keep the phase from completing.
UI::TutorialsScreen* EggsStandInPhase::Tutorials() {
    UI::TutorialsScreen* tutorials = UI::UIScreens::Instance()->GetElement<UI::TutorialsScreen>();
    if (!tutorials) engine::Log::Error("EggsStandInPhase: no UI.TutorialsScreen among the screens; no tutorial is shown");
    return tutorials;
}

void EggsStandInPhase::OnTouchDownHandler(engine::PointerEventData&) {
    // Once: the completion ends this phase and may clear it before the raise returns.
    InputHandler::OnTouchDown.Remove(this, &EggsStandInPhase::OnTouchDownHandler);
    if (UI::TutorialsScreen* tutorials = Tutorials()) tutorials->HideTutorial<TapTutorialScreen>(false);
    Sound::Instance()->CrashPhaseComplete();
    VibrationInitiator::Instance()->QuickVibrate();
    // Stays last, so no member is used once the listeners have run.
    onComplete.Raise();
}

void EggsStandInPhase::Clear() { engine::Destroy(gameObject()); }

// A level torn down before its tap, by a reload, leaves no handler on the static event.
void EggsStandInPhase::OnDestroy() { InputHandler::OnTouchDown.Remove(this, &EggsStandInPhase::OnTouchDownHandler); }
