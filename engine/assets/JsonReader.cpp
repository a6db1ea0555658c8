/*
 * Turns JSON text into an ordered document in two passes. Parse first scans the raw characters
 * with NestingDepth and refuses text that goes too deep, then lets the library's SAX parser drive
 * a DocumentBuilder that fills the document event by event. The builder keeps a stack of open
 * containers, and a syntax error leaves Parse as an exception, so a partly built document is never
 * returned.
 */
#include "engine/assets/JsonReader.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/log/Format.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Builds the document as the library's own parser would, but reports where a parse stopped
// in place of the library's message, which quotes the text.
class DocumentBuilder : public nlohmann::json_sax<Json> {
public:
    DocumentBuilder(Json& root, std::string_view text) : root_(root), text_(text) {}

    bool null() override { return Place(nullptr); }
    bool boolean(bool value) override { return Place(value); }
    bool number_integer(number_integer_t value) override { return Place(value); }
    bool number_unsigned(number_unsigned_t value) override { return Place(value); }
    bool number_float(number_float_t value, const string_t&) override { return Place(value); }
    bool string(string_t& value) override { return Place(std::move(value)); }
    bool binary(binary_t& value) override { return Place(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) override {
        throw JsonSyntaxError(text_, position, error);
    }

private:
    // Puts a value where the parser currently is and returns its address, which Open pushes on the
    // stack. With nothing open the value becomes the root. Only the innermost container grows, and
    // its children are closed by then, so the pointers in open_ survive an array reallocating.
    Json* Insert(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        // A repeated key overwrites the earlier value: {"a":1,"a":2} gives a = 2.
        return &(parent[key_] = std::move(value));
    }
    bool Place(Json value) {
        Insert(std::move(value));
        return true;
    }
    bool Open(Json container) {
        open_.push_back(Insert(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    std::string_view text_;
    std::vector<Json*> open_;  // the containers being filled, innermost last
    string_t key_;
};

} // namespace

// Counts brackets without recursion, so the scan itself can't exhaust the stack. It checks no
// syntax: either closer ends either opener, and the parser reports mismatches later. For
// [[1],{"a":"["}] the result is 2, as the quoted bracket is skipped.
int JsonReader::NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" doesn't end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            // Gives up at limit + 1, which is enough for the caller's comparison.
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
            break;
        case ']':
        case '}':
            if (depth > 0) --depth;
            break;
        default: break;
        }
    }
    return deepest;
}

nlohmann::ordered_json JsonReader::Parse(std::string_view text) {
    if (NestingDepth(text, kMaxDepth) > kMaxDepth)
        throw std::runtime_error(Format("nested deeper than {0} levels", kMaxDepth));
    Json document;
    DocumentBuilder builder(document, text);
    // The result is ignored because no handler returns false; parse_error throws instead.
    Json::sax_parse(text.begin(), text.end(), &builder);
    return document;
}

} // namespace engine
