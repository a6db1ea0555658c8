#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetType.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/location/Location.h"
#include "game/phases/assembly/StickerSetData.h"

// What the phases of a level hand on to one another, and the debug switches. Nothing resets
// it: every value lasts for the process until it is written again.
class GameStash {
public:
    static inline engine::Ref<engine::GameObject> eggFromChoice;
    static inline std::shared_ptr<ModelSet> set;
    static inline std::shared_ptr<ModelSet> newSet;
    static inline engine::Ref<LinkModel> linkModel;
    static inline ModelSetType newSetType = Unknown;
    static inline engine::Ref<Location> location;
    static inline int stickersUsed = 0;
    static inline std::vector<std::shared_ptr<StickerSetData>> stickerSetDatas;
    static inline bool useRemote = true;
    static inline bool showRealModelOnShelves = false;
    static inline bool showCompleteEnvironmentOnShelves = false;
    static inline bool spawnCompleteFXAfterEveryModel = false;
    static inline bool isAdsOff = false;
    static inline bool useEpicStickers = true;
    static inline bool useGreen = false;
    static inline bool disableUI = false;
};
