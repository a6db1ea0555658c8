/*
 * Keeps one table of key names, indexed by the enum's value, and reads it both ways: directly for
 * key to name, by a linear search for name to key.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// Entries follow the order of KeyCode's enumerators; a key inserted there needs its name at the
// same place here, or later names shift.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "none",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "space", "escape", "return", "backspace",
    "up", "down", "left", "right",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "backquote",
};

// Only a is lowered, so b must already be lower case, as the table's names are.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

} // namespace

std::string_view KeyCodeName(KeyCode key) {
    int index = static_cast<int>(key);
    return index >= 0 && index < kKeyCodeCount ? kNames[index] : kNames[0];
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (int i = 1; i < kKeyCodeCount; ++i)
        if (EqualsIgnoringCase(name, kNames[i])) return static_cast<KeyCode>(i);
    return std::nullopt;
}

} // namespace engine
