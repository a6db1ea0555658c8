#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<std::string, int, float>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// The text of a preference file: one JSON object with the members "floats", "ints" and
// "strings", each an object from key to value, a key in one member only:
//   {"floats": {"volume": 0.5, "odd": "NaN"}, "ints": {"level": 3}, "strings": {"name": "Ann"}}
// Ints are 32-bit; non-finite floats are the strings "NaN", "Infinity" and "-Infinity", as
// JSON has no such numbers.
class PreferenceFile {
public:
    static std::string Write(const PreferenceValues& values);
    // A bound Write's text never exceeds, cheap to take: for a size check without the text.
    static size_t MostBytes(const PreferenceValues& values);
    // False, with `why` set, unless the text has exactly the shape above; `values` is then
    // unspecified. Reads without building a document, so hostile nesting costs nothing.
    static bool Read(std::string_view text, PreferenceValues& values, std::string& why);
    // Keys and strings must be UTF-8 for the file to hold them.
    static bool CanHold(std::string_view text);
};

} // namespace engine
