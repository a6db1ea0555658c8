#include "game/collection/SetRoomCreator.h"

#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"

// The room's titles and clipping come with the collection's rooms; this room has neither.
void SetRoomCreator::Initialize() {
    const auto& views = ModelSetSystem::Instance()->ModelSetData()->shelfKeeperViews;
    if (views.empty()) {
        engine::Log::Error("SetRoomCreator: the collection has no shelf keeper views; no room is made");
        return;
    }
    // The saved index is never negative (PlayerData reads it within bounds); keepers past the
    // last view take the views again from the first.
    const ShelfKeeperView& view = views[PlayerData::Instance()->savedActiveSetRoom.Value() % views.size()];
    auto room = Code::Utility::AddressablesUtility::GetPreloadedAsset(view.setRoomPrefab);
    if (!room) {
        engine::Log::Error(engine::Format("SetRoomCreator: the room of keeper \"{0}\" did not load; no room is made",
                                          view.keeperName));
        return;
    }
    engine::Instantiate(*room, &transform());
}
