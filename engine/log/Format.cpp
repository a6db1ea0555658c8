/*
 * Turns floating-point numbers into text and fills numbered placeholders. Both formatting
 * functions share Compose, a single pass over the pattern that differs only in what a stray brace
 * does: it is copied, or the whole result is none.
 */
#include "engine/log/Format.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Shortest text that reads back as the same value, as game logs print numbers.
template <typename T>
std::string ShortestText(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // The shortest form of a double needs at most 24 characters, so the buffer always suffices.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string ToText(float value) { return ShortestText(value); }
std::string ToText(double value) { return ShortestText(value); }

namespace {

// Fills the placeholders; a brace that is no placeholder stays as written, or, when strict,
// gives none.
std::optional<std::string> Compose(std::string_view pattern, const std::vector<std::string>& args, bool strict) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        // Doubled braces are taken before placeholders, so "{{0}}" gives "{0}" whatever the
        // arguments.
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = pattern.find('}', i);
            size_t index = 0;
            auto digits = pattern.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // Parsing must use up all the text between the braces: "{0}" passes, while "{0:N2}"
            // and "{}" do not.
            if (close != std::string_view::npos && ec == std::errc() && end == digits.data() + digits.size() &&
                index < args.size()) {
                // Inserted text is not scanned again, so braces inside an argument stay as they
                // are.
                out += args[index];
                i = close;
                continue;
            }
        }
        if (strict && (c == '{' || c == '}')) return std::nullopt;
        out += c;
    }
    return out;
}

} // namespace

std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args) {
    // Compose gives none only when strict, so there is a value here.
    return *Compose(pattern, args, false);
}

std::optional<std::string> TryFormatIndexed(std::string_view pattern, const std::vector<std::string>& args) {
    return Compose(pattern, args, true);
}

} // namespace engine
