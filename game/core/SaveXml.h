#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

// Text in and out of the save file's elements, so that every text reads back byte for byte: the
// writing document leaves escaping to SetText, which also escapes what XML would otherwise change
// or drop (a carriage return, control characters, a text of blanks alone).
class SaveXml {
public:
    // A document to build a file in; only SetText may put text into it.
    static std::unique_ptr<tinyxml2::XMLDocument> NewWritingDocument();
    // Throws SaveValueError for a NUL character, which XML cannot hold.
    static void SetText(tinyxml2::XMLElement& element, std::string_view text);
    static void SetAttribute(tinyxml2::XMLElement& element, const char* name, std::string_view text);
    // The element's text; empty when it has none.
    static std::string Text(const tinyxml2::XMLElement& element);
    // A text from the file, fit for a message: quoted, control characters shown as '?', and cut
    // short when long.
    static std::string Quoted(std::string_view text);
};
