/*
 * Keeps the sticker sets in a public vector, which Datas exposes by reference without copying.
 */
#pragma once

#include "game/core/GenericDatabase.h"
#include "game/phases/assembly/StickerSetData.h"

class StickerSetDatabase : public GenericDatabase<StickerSetData> {
public:
    const std::vector<std::shared_ptr<StickerSetData>>& Datas() const override { return datas; }

    std::vector<std::shared_ptr<StickerSetData>> datas;
};
