#pragma once

#include <memory>

#include "game/core/DatabaseCollection.h"

// The Database's collection as the main scene holds it: the level definitions and the sticker
// sets that the database files of the data folder list. Files:
//   "LevelsDatabase", "StickerSetDatabase": {"datas": [{"guid": "..."}, ...]}
//   a level definition: {"levelPhases": [{"kind": "CrashLevelPhase", "phase": {"guid": "..."},
//                         "isInWidget": true}, ...]}, "phase" naming an object template
//   a sticker set: a "stickerSetData" asset.
class DatabaseFiles {
public:
    static constexpr const char* kLevelsDatabase = "LevelsDatabase";
    static constexpr const char* kStickerSetDatabase = "StickerSetDatabase";

    // Loads them now, as the scene is built. What cannot be read is logged, naming the file and
    // the entry, and left out; a database that cannot be read at all is empty.
    static std::shared_ptr<DatabaseCollection> Load();
};
