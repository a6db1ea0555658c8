#include "engine/storage/JsonSyntaxError.h"

#include <algorithm>

#include "engine/log/Format.h"

namespace engine {
namespace {

constexpr int kNumberOutOfRange = 406;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

// Line and column (both from 1) of the byte at `index`; an index past the end is the place
// just after the last character.
std::pair<int, int> PlaceOf(std::string_view text, size_t index) {
    std::string_view before = text.substr(0, std::min(index, text.size()));
    size_t lineStart = before.rfind('\n');
    lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    int line = 1 + static_cast<int>(std::ranges::count(before, '\n'));
    auto characters = std::ranges::count_if(before.substr(lineStart), [](char c) { return !IsContinuationByte(c); });
    int column = 1 + static_cast<int>(characters);
    return {line, column};
}

// The parser's position counts the bytes read, the one it stopped at included.
std::string_view Reason(std::string_view text, size_t position, const nlohmann::json::exception& error) {
    if (error.id == kNumberOutOfRange) return "a number out of range";
    return position > text.size() ? "it ends too soon" : "syntax error";
}

} // namespace

JsonSyntaxError::JsonSyntaxError(std::string_view text, size_t position, const nlohmann::json::exception& error)
    : JsonSyntaxError(Reason(text, position, error), PlaceOf(text, position == 0 ? 0 : position - 1)) {}

JsonSyntaxError::JsonSyntaxError(std::string_view reason, std::pair<int, int> place)
    : std::runtime_error(Format("{0} at line {1}, column {2}", reason, place.first, place.second)),
      line_(place.first),
      column_(place.second) {}

} // namespace engine
