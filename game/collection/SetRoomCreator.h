#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/collection/SetRoom.h"
#include "game/core/ModelSetData.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/ShelfKeeperView.h"
#include "game/core/Singleton.h"

// The themed room behind the shelves: one room per keeper view, made on first use and kept, and
// a wipe from the room on show to the next one when the keepers slide. The wipe sweeps a clip
// edge from one end point to the other; the two rooms are drawn on opposite sides of it.
class SetRoomCreator : public Singleton<SetRoomCreator> {
public:
    // Shows the room of the keeper shown last ("activeSetRoom"), its title hidden.
    void Initialize();
    void TranslateTo(int fromId, int toId);
    bool IsInTransition() const { return isInTransition; }
    void ShowActiveTitleRoom();
    void HideActiveTitleRoom();

    engine::Ref<engine::Transform> hidePoint;
    engine::Ref<engine::Transform> leftPoint;
    engine::Ref<engine::Transform> rightPoint;
    float translateDuration = 2;
    std::map<int, engine::Ref<SetRoom>> spawnedRoom;
    engine::Ref<ModelSetSystem> modelSetSystem;
    std::shared_ptr<ModelSetData> modelSetData;
    std::vector<ShelfKeeperView> shelfKeeperViews;
    ShelfKeeperView activeKeeperView;
    engine::Ref<SetRoom> activeSetRoom;
    engine::Ref<SetRoom> targetSetRoom;
    engine::Tween transitionTweener;
    bool isInTransition = false;

protected:
    void Setup() override {}

private:
    int GetRepeatedId(int id) const;
    const ShelfKeeperView& GetKeeperViewById(int id) const;
    SetRoom* GetSetRoom(int id);
    SetRoom* CreateRoom(int id);
    void UpdateClipParametres();
    void KillTransition();
    void CompleteTransition(int toId);
};
