#include "engine/assets/JsonReader.h"

#include <stdexcept>

#include "engine/log/Format.h"

namespace engine {

int JsonReader::NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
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
    return nlohmann::ordered_json::parse(text.begin(), text.end());
}

} // namespace engine
