/*
 * Copies the matching records out of the player data in one pass, so a caller can change the
 * result without touching the save; no match gives an empty list.
 */
#include "game/collection/SavedStickersOf.h"

#include "engine/log/Log.h"

std::vector<PlayerData::SavedSticker> SavedStickersOf(const std::string& modelName, std::optional<int> shelfId) {
    std::vector<PlayerData::SavedSticker> records;
    for (const PlayerData::SavedSticker& saved : PlayerData::Instance()->savedStickers.Value())
        if (saved.modelName == modelName && (!shelfId || saved.shelfId == *shelfId)) records.push_back(saved);
    if (records.empty()) engine::Log::Warning("There is no saved stickers for " + modelName + " model.");
    return records;
}
