/*
 * Turns a string into a flat list of characters, each carrying the colour, size and font style in
 * force where it stands. Parse walks the bytes once: at a '<' it lets ApplyTag try to change the
 * running style, and whatever ApplyTag refuses goes through DecodeUtf8 as ordinary text. The style
 * lives in stacks whose first entry is the caller's own style and is never popped, so there is a
 * current value at every point. Malformed input never fails the parse; it shows up in the output
 * instead.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace engine {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;
// Deeper nesting than this is read but no longer changes the style.
constexpr size_t kMaxDepth = 32;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts a value with or without double quotes. #FF8000 gives the bytes 255, 128, 0, and alpha
// stays 255 unless two more digits follow. Names are matched exactly, so "Red" is not found.
std::optional<Color> ParseColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') {
        std::string_view digits = value.substr(1);
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        std::array<uint8_t, 4> bytes = {0, 0, 0, 255};
        for (size_t i = 0; i < digits.size(); i += 2) {
            int high = HexDigit(digits[i]), low = HexDigit(digits[i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            bytes[i / 2] = static_cast<uint8_t>(high * 16 + low);
        }
        return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr std::array<Named, 13> kNames = {{
        {"black", Color::black()}, {"blue", Color::blue()}, {"cyan", {0, 1, 1, 1}}, {"gray", Color::gray()},
        {"grey", Color::gray()}, {"green", Color::green()}, {"magenta", {1, 0, 1, 1}}, {"orange", {1, 0.65f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}}, {"red", Color::red()}, {"white", Color::white()},
        {"yellow", Color::yellow()}, {"brown", {0.65f, 0.16f, 0.16f, 1}},
    }};
    for (const Named& named : kNames)
        if (named.name == value) return named.color;
    return std::nullopt;
}

std::optional<float> ParseSize(std::string_view value) {
    // The whole value must be a number from 1 to 1000. Empty text, "12px" and an overflowing
    // number all give nullopt, which leaves the tag visible in the text.
    int size = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size() || size <= 0 || size > 1000) return std::nullopt;
    return static_cast<float>(size);
}

// The last entry of each vector is the current value. Bold and italic need no values, so a nesting
// count is enough.
struct Styles {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
};

// Applies the tag at the start of `tag` ("<...>"); false when it is not one this reads.
bool ApplyTag(std::string_view tag, Styles& styles) {
    // Drops the first and last character, so the tag must hold at least "<>", which Parse ensures.
    std::string_view body = tag.substr(1, tag.size() - 2);
    bool closing = !body.empty() && body[0] == '/';
    if (closing) body = body.substr(1);
    size_t equals = body.find('=');
    std::string_view name = body.substr(0, equals);
    std::string_view value = equals == std::string_view::npos ? std::string_view() : body.substr(equals + 1);
    auto pop = [](auto& stack) {
        // Keeps the bottom entry, because Parse calls back() without checking for an empty stack.
        if (stack.size() > 1) stack.pop_back();
    };
    if (name == "br") return !closing && equals == std::string_view::npos;
    if (name == "b" || name == "i") {
        if (equals != std::string_view::npos) return false;
        int& depth = name == "b" ? styles.bold : styles.italic;
        // Stopping at zero keeps a stray closing tag from cancelling the next opening one.
        depth = closing ? std::max(depth - 1, 0) : depth + 1;
        return true;
    }
    if (name == "color") {
        if (closing) {
            pop(styles.colors);
            return equals == std::string_view::npos;
        }
        auto color = ParseColor(value);
        // Refused before the stack is touched, so a bad value leaves the style as it was.
        if (!color) return false;
        if (styles.colors.size() < kMaxDepth) styles.colors.push_back(*color);
        return true;
    }
    if (name == "size") {
        if (closing) {
            pop(styles.sizes);
            return equals == std::string_view::npos;
        }
        auto size = ParseSize(value);
        if (!size) return false;
        if (styles.sizes.size() < kMaxDepth) styles.sizes.push_back(*size);
        return true;
    }
    return false;
}

} // namespace

// Needs `at` inside the text. It moves on by at least one byte even for invalid input, which is
// what lets Parse's loop end.
uint32_t RichText::DecodeUtf8(std::string_view text, size_t& at) {
    auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    uint8_t lead = byte(at++);
    if (lead < 0x80) return lead;
    // A continuation byte in lead position, C0 and C1 (which could only start overlong forms) and
    // F5 upwards give -1.
    int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (extra < 0) return kReplacement;
    // The mask keeps the lead's payload: five bits for one extra byte, four for two, three for
    // three. E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
    uint32_t codepoint = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call reads it as a lead
        // of its own and no valid character after a truncated one is lost.
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return kReplacement;
        codepoint = (codepoint << 6) | (byte(at++) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (codepoint < kMinimum[extra] || (codepoint >= 0xD800 && codepoint <= 0xDFFF) || codepoint > 0x10FFFF)
        return kReplacement;
    return codepoint;
}

void RichText::Parse(std::string_view text, bool richText, Color color, FontStyle style, float size,
                     std::vector<StyledChar>& out) {
    out.clear();
    Styles styles;
    styles.colors.push_back(color);
    styles.sizes.push_back(size);
    size_t at = 0;
    while (at < text.size()) {
        if (richText && text[at] == '<') {
            size_t close = text.find('>', at);
            size_t nextOpen = text.find('<', at + 1);
            // Another '<' before the '>' means this one is plain text: in "a < b <b>" the first is
            // shown and the second opens the tag. With no further '<', nextOpen is npos, the
            // largest value, and the test still holds.
            if (close != std::string_view::npos && close < nextOpen) {
                std::string_view tag = text.substr(at, close - at + 1);
                if (ApplyTag(tag, styles)) {
                    if (tag == "<br>") out.push_back({'\n', styles.colors.back(), style, styles.sizes.back()});
                    at = close + 1;
                    continue;
                }
            }
        }
        uint32_t codepoint = DecodeUtf8(text, at);
        // Dropping carriage returns makes "\r\n" a single line break.
        if (codepoint == '\r') continue;
        FontStyle charStyle = styles.bold > 0 ? FontStyle::Bold : style;
        out.push_back({codepoint, styles.colors.back(), charStyle, styles.sizes.back()});
    }
}

} // namespace engine
