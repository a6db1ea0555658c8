#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Parses asset data. Nesting is capped before the parse, because copying or printing a
// document recurses once per level and a hostile file could nest millions deep.
class JsonReader {
public:
    static constexpr int kMaxDepth = 256;

    // Throws a std::exception with the reason: too deep, or the parser's message.
    static nlohmann::ordered_json Parse(std::string_view text);

    // The deepest nesting of arrays and objects, strings skipped; stops counting past `limit`.
    static int NestingDepth(std::string_view text, int limit);
};

} // namespace engine
