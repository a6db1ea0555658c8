/*
 * Groups the level and sticker set databases so that both are reached through one object.
 */
#pragma once

#include <memory>

#include "game/core/LevelsDatabase.h"
#include "game/core/StickerSetDatabase.h"

class DatabaseCollection {
public:
    std::shared_ptr<LevelsDatabase> levelDatabase;
    std::shared_ptr<StickerSetDatabase> stickerSetsDatabase;
};
