/*
 * Keeps one themed room on show and wipes to another by moving a clip edge across both. Initialize
 * reads the keeper views and makes the saved active room; TranslateTo then readies a target room,
 * gives the two rooms opposite sides and tweens hidePoint, passing its position to both at each
 * step. CompleteTransition makes the target the active room. Rooms are made on first use and kept
 * in spawnedRoom, so a hidden one can be switched on again instead of being instantiated anew.
 */
#include "game/collection/SetRoomCreator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/PlayerData.h"

void SetRoomCreator::Initialize() {
    spawnedRoom.clear();
    modelSetSystem = ModelSetSystem::Instance();
    modelSetData = modelSetSystem->ModelSetData();
    shelfKeeperViews = modelSetData ? modelSetData->shelfKeeperViews : std::vector<ShelfKeeperView>{};
    if (shelfKeeperViews.empty()) {
        engine::Log::Error("SetRoomCreator: the collection has no shelf keeper views; no room is made");
        return;
    }
    int id = PlayerData::Instance()->savedActiveSetRoom.Value();
    activeKeeperView = GetKeeperViewById(id);
    activeSetRoom = CreateRoom(id);
    if (SetRoom* room = activeSetRoom.get()) {
        room->HideTittle(true);
        room->HideTitleObjects(true);
    }
    // The edge rests at the left point with the room not inverted, the same state in which a
    // forward wipe leaves its target.
    if (hidePoint && leftPoint) hidePoint->SetPosition(leftPoint->position());
    if (SetRoom* room = activeSetRoom.get()) room->SetInverseAs(false);
    UpdateClipParametres();
}

// Keeper ids past the last view, and below the first, take the views again: -1 is the last view.
int SetRoomCreator::GetRepeatedId(int id) const {
    // The view list must not be empty, as its size is the divisor. With four views, id 5 gives 5 -
    // 1 * 4 = 1 and id -1 gives -1 - (-1) * 4 = 3; floor rounds down where integer division would
    // round toward zero.
    const double count = static_cast<double>(shelfKeeperViews.size());
    const double repeated = id - std::floor(id / count) * count;
    return std::clamp(static_cast<int>(repeated), 0, static_cast<int>(shelfKeeperViews.size()) - 1);
}

const ShelfKeeperView& SetRoomCreator::GetKeeperViewById(int id) const { return shelfKeeperViews[GetRepeatedId(id)]; }

SetRoom* SetRoomCreator::GetSetRoom(int id) {
    auto spawned = spawnedRoom.find(GetRepeatedId(id));
    // Wipes switch off the rooms they leave behind, so a kept room has to be activated again; an
    // entry whose room is gone leads to a new one.
    if (spawned != spawnedRoom.end() && spawned->second) {
        spawned->second->gameObject().SetActive(true);
        return spawned->second.get();
    }
    return CreateRoom(id);
}

SetRoom* SetRoomCreator::CreateRoom(int id) {
    const ShelfKeeperView& view = GetKeeperViewById(id);
    auto roomTemplate = Code::Utility::AddressablesUtility::GetPreloadedAsset(view.setRoomPrefab);
    if (!roomTemplate) {
        engine::Log::Error(engine::Format("SetRoomCreator: the room of keeper \"{0}\" did not load; no room is made",
                                          view.keeperName));
        return nullptr;
    }
    engine::GameObject& object = engine::Instantiate(*roomTemplate, &transform());
    SetRoom* room = object.GetComponent<SetRoom>();
    if (!room) {
        engine::Log::Warning(engine::Format(
            "SetRoomCreator: the room of keeper \"{0}\" has no SetRoom; it is shown without its wipe and title",
            view.keeperName));
        room = &object.AddComponent<SetRoom>();
    }
    // The key is the repeated id, so with four views ids 1 and 5 share one room.
    spawnedRoom[GetRepeatedId(id)] = room;
    return room;
}

void SetRoomCreator::UpdateClipParametres() {
    if (!hidePoint) return;
    const engine::Vector3 edge = hidePoint->position();
    const engine::Vector4 clip(edge.x, edge.y, edge.z, 0);
    // Both rooms follow the same edge, and their opposite inverse values decide which side each
    // one draws.
    if (SetRoom* room = activeSetRoom.get()) room->UpdateClipPosition(clip);
    if (SetRoom* room = targetSetRoom.get()) room->UpdateClipPosition(clip);
}

void SetRoomCreator::TranslateTo(int fromId, int toId) {
    if (shelfKeeperViews.empty()) {
        engine::Log::Error("SetRoomCreator: TranslateTo before a collection with keeper views was set up; no wipe");
        return;
    }
    // This must come before the target lookup: it switches off the abandoned target, which may be
    // the very room GetSetRoom then activates again.
    KillTransition();
    targetSetRoom = GetSetRoom(toId);
    SetRoom* target = targetSetRoom.get();
    SetRoom* active = activeSetRoom.get();
    // A room that did not load (logged) leaves the one on show in place.
    if (!target || target == active) return;
    target->HideTittle(true);
    if (active) active->HideTittle(false);
    isInTransition = true;

    // A higher id wipes from the right point to the left one, any other id the opposite way. Going
    // from 2 to 3, the active room gets inverse 1 and the target -1.
    const bool forward = toId > fromId;
    engine::Transform* from = (forward ? rightPoint : leftPoint).get();
    engine::Transform* to = (forward ? leftPoint : rightPoint).get();
    if (hidePoint && from) hidePoint->SetPosition(from->position());
    if (active) active->SetInverseAs(forward);
    target->SetInverseAs(!forward);
    // The rooms take the starting edge before the tween runs, so a reused room does not appear
    // with the edge of its last wipe.
    UpdateClipParametres();

    if (!hidePoint || !to) {
        engine::Log::Error("SetRoomCreator: the wipe's points are not set; the room changes at once");
        CompleteTransition(toId);
        return;
    }
    const engine::Vector3 start = hidePoint->position();
    const engine::Vector3 end = to->position();
    // Bound to the creator, not the edge, so neither callback outlives the creator.
    transitionTweener = engine::Tweens::Virtual(*this, 0, 1, translateDuration, [this, start, end](float t) {
                            if (hidePoint) hidePoint->SetPosition(engine::Vector3::LerpUnclamped(start, end, t));
                            UpdateClipParametres();
                        }).OnComplete([this, toId] { CompleteTransition(toId); });
}

// A wipe cut short leaves no half-shown room behind and no wipe marked as running: the next one
// starts from the room still on show.
void SetRoomCreator::KillTransition() {
    if (!transitionTweener.IsActive()) return;
    transitionTweener.Kill(false);
    transitionTweener = {};
    if (SetRoom* abandoned = targetSetRoom.get(); abandoned && abandoned != activeSetRoom.get())
        abandoned->gameObject().SetActive(false);
    isInTransition = false;
}

void SetRoomCreator::CompleteTransition(int toId) {
    transitionTweener = {};
    // The old room is switched off while activeSetRoom still refers to it; after the reassignment
    // below, the same call would hide the new room.
    if (SetRoom* old = activeSetRoom.get()) old->gameObject().SetActive(false);
    activeKeeperView = GetKeeperViewById(toId);
    activeSetRoom = targetSetRoom;
    if (SetRoom* room = activeSetRoom.get()) room->ShowTitle(activeKeeperView);
    isInTransition = false;
}

void SetRoomCreator::ShowActiveTitleRoom() {
    if (SetRoom* room = activeSetRoom.get()) room->ShowTitle(activeKeeperView);
}

void SetRoomCreator::HideActiveTitleRoom() {
    SetRoom* room = activeSetRoom.get();
    if (!room) return;
    // Both parts are hidden with their animation here, while Initialize passes true to hide them
    // at once.
    room->HideTittle(false);
    room->HideTitleObjects(false);
}
