#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

// Where a JSON text stopped parsing, and never a byte of the text itself: the parser's own
// messages quote what it was reading, which may be a secret or a forged log line.
// what() reads like "syntax error at line 2, column 11"; columns count characters.
class JsonSyntaxError : public std::runtime_error {
public:
    // `position` and `error` as a SAX parser's parse_error receives them.
    JsonSyntaxError(std::string_view text, size_t position, const nlohmann::json::exception& error);

    int line() const { return line_; }
    int column() const { return column_; }

private:
    JsonSyntaxError(std::string_view reason, std::pair<int, int> place);

    int line_;
    int column_;
};

} // namespace engine
