/*
 * Writes the sticker count as compact JSON: 3 gives {"stickers":3}.
 */
#include "game/collection/FinishData.h"

#include <nlohmann/json.hpp>

std::string FinishData::ToJson() const { return nlohmann::ordered_json{{"stickers", stickers}}.dump(); }
