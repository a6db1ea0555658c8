#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Font.h"

namespace engine {

// One character of a text with the style its tags give it. A line break is codepoint '\n'.
struct StyledChar {
    uint32_t codepoint;
    Color color;
    FontStyle style;
    float size;
};

// Turns UTF-8 text into styled characters. With rich text on, these tags are understood:
// <br> (a line break), <b>...</b>, <i>...</i> (read but drawn upright), <color=#RRGGBB>,
// <color=#RRGGBBAA> or <color=name>...</color>, <size=N>...</size>. Anything else that looks
// like a tag, an unknown name or a malformed value, is shown as written. A closing tag with
// nothing open is dropped. Invalid UTF-8 shows as U+FFFD.
class RichText {
public:
    static void Parse(std::string_view text, bool richText, Color color, FontStyle style, float size,
                      std::vector<StyledChar>& out);
    // The next codepoint at `at`, which moves past it.
    static uint32_t DecodeUtf8(std::string_view text, size_t& at);
};

} // namespace engine
