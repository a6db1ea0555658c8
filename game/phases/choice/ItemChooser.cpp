/*
 * Turns mouse input into the grip, drag and release of one item at a time. The frame update
 * catches the press and release edges, which a physics step could miss or see twice, while
 * movement runs in the physics steps. choosedItem is the item in hand; on release it passes to
 * lastChoosedItem, which the later steps go on pulling toward the zone while the button is up.
 */
#include "game/phases/choice/ItemChooser.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/Eye.h"
#include "game/core/RayCaster.h"
#include "game/interface/SettingsScreen.h"
#include "game/interface/VibrationInitiator.h"
#include "game/phases/choice/ChoicePoint.h"
#include "game/phases/choice/Egg.h"

void ItemChooser::OnUpdate() {
    if (IsCompleted || UI::SettingsScreen::isActive) return;
    if (engine::Input::GetMouseButtonDown(0)) TryGrip();
    if (engine::Input::GetMouseButtonUp(0) && choosedItem) Release();
}

void ItemChooser::OnFixedUpdate() {
    if (engine::Input::GetMouseButton(0)) {
        // Completion stops the drag only; an item already let go is still pulled in by the branch
        // below.
        if (!IsCompleted && choosedItem) Drag();
    } else if (lastChoosedItem) {
        PullReleased();
    }
}

void ItemChooser::TryGrip() {
    IChooseable* item = nullptr;
    if (!RayCaster::IsRaycastHitOverTheObject<IChooseable>(gripMask, item)) {
        // A press that hits nothing leaves no held item, so the matching button release does
        // nothing.
        choosedItem = {};
        return;
    }
    VibrationInitiator::Instance()->QuickVibrate();
    choosedItem = item;
    item->Grip();
    if (auto* egg = dynamic_cast<Egg*>(item)) OnEggStartHold.Raise(*egg);
}

void ItemChooser::Release() {
    IChooseable* item = choosedItem.get();
    lastChoosedItem = item;
    eggDroppedSelected = false;
    item->UnGrip();
    if (auto* egg = dynamic_cast<Egg*>(item)) OnMouseUp.Raise(*egg);
    choosedItem = {};
}

void ItemChooser::Drag() {
    engine::Camera* camera = Eye::Instance()->MainCamera();
    if (!camera || !choicePoint) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit)) return;
    IChooseable& item = *choosedItem;
    // Over the zone the held egg is drawn to its centre instead of following the finger.
    if (choicePoint->CheckForChoose(hit.point, 0) && choicePoint->CheckForChoose(item.Transform().position(), 0)) {
        choicePoint->MagniteChooseable(item);
        return;
    }
    item.UpdateGripPosition(hit.point + gripOffset);
    choicePoint->CheckForFreeSpot(item);
}

void ItemChooser::PullReleased() {
    if (!choicePoint) return;
    IChooseable& item = *lastChoosedItem;
    // The item's own position is tested, not the finger's, so one that rolls or falls into reach
    // later is caught as well.
    if (!choicePoint->CheckForChoose(item.Transform().position(), kDroppedReach)) return;
    choicePoint->MagniteChooseable(item);
    // The pull repeats every step, but the event is raised at most once per release, as Release
    // clears the flag.
    if (eggDroppedSelected) return;
    eggDroppedSelected = true;
    if (auto* egg = dynamic_cast<Egg*>(&item)) OnDroppedEggSelected.Raise(*egg);
}
