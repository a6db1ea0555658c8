#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/PlayerData.h"

// The saved stickers of one toy, in saved order: by its asset name and, when given, its shelf
// id. A toy with none logs the warning the shelves and rooms share.
std::vector<PlayerData::SavedSticker> SavedStickersOf(const std::string& modelName, std::optional<int> shelfId = {});
