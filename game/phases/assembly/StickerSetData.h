#pragma once

#include "game/core/IDatabaseStorable.h"

// One sticker set. Declared here for the sticker-set database and the per-level state; its
// stickers come with the sticker phase.
class StickerSetData : public IDatabaseStorable {};
