#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string ToText(float value);
std::string ToText(double value);
inline std::string ToText(const std::string& value) { return value; }
inline std::string ToText(std::string_view value) { return std::string(value); }
inline std::string ToText(const char* value) { return value ? value : ""; }
inline std::string ToText(bool value) { return value ? "True" : "False"; }
template <typename T>
std::string ToText(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args);
// The composite format taken strictly, for patterns that are data: none when a placeholder
// names no argument or a brace is neither a placeholder nor doubled.
std::optional<std::string> TryFormatIndexed(std::string_view pattern, const std::vector<std::string>& args);

// Fills "{0}", "{1}"... placeholders, as the game's texts are written; "{{" and "}}" are braces.
// A placeholder without an argument stays as written.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatIndexed(pattern, {ToText(args)...});
}

} // namespace engine
