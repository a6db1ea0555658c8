#include <gtest/gtest.h>

#include <string>

#include "engine/assets/JsonReader.h"

using namespace engine;

namespace {

TEST(JsonReaderTest, NestingDepthSkipsBracketsInsideStrings) {
    struct Case {
        std::string text;
        int depth;
    };
    const Case cases[] = {
        {"1", 0},
        {R"({"a": [1, {"b": []}]})", 4},
        {R"(["[[[[", "\"{{{"])", 1},
        {R"({"a\\": ["x"]})", 2},  // an escaped backslash ends before the quote
        {"]]]][[", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonReader::NestingDepth(c.text, 100), c.depth) << c.text;
}

TEST(JsonReaderTest, RefusesNestingPastTheCapAndKeepsMemberOrder) {
    std::string atCap = std::string(JsonReader::kMaxDepth, '[') + std::string(JsonReader::kMaxDepth, ']');
    EXPECT_NO_THROW(JsonReader::Parse(atCap));
    std::string hostile = std::string(1'000'000, '[');
    try {
        JsonReader::Parse(hostile);
        FAIL() << "no error for a million levels";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "nested deeper than 256 levels");
    }
    auto parsed = JsonReader::Parse(R"({"z": 1, "a": 2})");
    EXPECT_EQ(parsed.begin().key(), "z");
    EXPECT_THROW(JsonReader::Parse(R"({"z": )"), nlohmann::json::parse_error);
}

} // namespace
