#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonSyntaxError.h"

namespace engine {

// Parses asset data. Nesting is capped before the parse, because copying or printing a
// document recurses once per level and a hostile file could nest millions deep.
class JsonReader {
public:
    static constexpr int kMaxDepth = 256;

    // Throws JsonSyntaxError (where it broke, never the text) for text that is not JSON, and a
    // std::runtime_error for text nested too deep.
    static nlohmann::ordered_json Parse(std::string_view text);

    // The deepest nesting of arrays and objects, strings skipped; stops counting past `limit`.
    static int NestingDepth(std::string_view text, int limit);
};

} // namespace engine
