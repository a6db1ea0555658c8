/*
 * Escapes text by hand for a tinyxml2 document and reads it back. The document from
 * NewWritingDocument has entity processing off, so what Escaped produces is printed as it stands;
 * with it on, each '&' written here would be escaped a second time.
 */
#include "game/core/SaveXml.h"

#include <tinyxml2.h>

#include <algorithm>

#include "engine/log/Format.h"
#include "game/core/SaveValueType.h"

namespace {

// A carriage return, code 13, becomes "&#13;".
std::string CharacterReference(char c) { return engine::Format("&#{0};", static_cast<int>(c)); }

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\0': throw SaveValueError("a text holds a NUL character, which XML cannot hold");
        default:
            // The cast keeps UTF-8 bytes above 0x7f, negative where char is signed, from counting
            // as control characters.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t')
                out += CharacterReference(c);
            else
                out += c;
        }
    }
    return out;
}

} // namespace

std::unique_ptr<tinyxml2::XMLDocument> SaveXml::NewWritingDocument() {
    return std::make_unique<tinyxml2::XMLDocument>(false, tinyxml2::PRESERVE_WHITESPACE);
}

void SaveXml::SetText(tinyxml2::XMLElement& element, std::string_view text) {
    // The element stays without a text node, which Text reads back as empty.
    if (text.empty()) return;
    // The reader drops a text of blanks alone; one blank given by its code keeps it.
    bool blank = std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    // Only the first character needs the code: two spaces become "&#32; ".
    std::string escaped = blank ? CharacterReference(text[0]) + Escaped(text.substr(1)) : Escaped(text);
    element.SetText(escaped.c_str());
}

void SaveXml::SetAttribute(tinyxml2::XMLElement& element, const char* name, std::string_view text) {
    element.SetAttribute(name, Escaped(text).c_str());
}

std::string SaveXml::Text(const tinyxml2::XMLElement& element) {
    const char* text = element.GetText();
    return text ? text : "";
}

std::string SaveXml::Quoted(std::string_view text) {
    constexpr size_t kLongest = 60;
    std::string out = "\"";
    for (char c : text.substr(0, kLongest)) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    // 60 bytes are shown whole; 61 lose the last one and gain the dots.
    out += text.size() > kLongest ? "...\"" : "\"";
    return out;
}
