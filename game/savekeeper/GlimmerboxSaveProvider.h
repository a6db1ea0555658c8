#pragma once

#include "game/savekeeper/SaveProvider.h"

namespace Code::Data {

// The game's own save provider for the studio's save keeper.
class GlimmerboxSaveProvider : public Dorvik::SaveKeeper::PlayerPrefsProvider {};

} // namespace Code::Data
