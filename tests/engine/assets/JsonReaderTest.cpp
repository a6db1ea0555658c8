/*
 * Tests the JSON reader's nesting count, its depth cap, its error positions and the values it
 * yields. Most checks are tables of input text with the expected result, and each failure prints
 * the text concerned. Error cases also make sure that no input text leaks into the message.
 */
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
    // In the second case the openers are {, [, { and [, giving 4. In the third, the escaped quote
    // does not end the string, so its braces do not count. In the last, four closers with nothing
    // open must not take the count below zero, or the two openers after them would not reach 2.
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
    // Never closed, so the depth error must come before any complaint about the missing end.
    std::string hostile = std::string(1'000'000, '[');
    try {
        JsonReader::Parse(hostile);
        FAIL() << "no error for a million levels";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "nested deeper than 256 levels");
    }
    auto parsed = JsonReader::Parse(R"({"z": 1, "a": 2})");
    // A sorted object would give "a" first.
    EXPECT_EQ(parsed.begin().key(), "z");
}

// The parser's own messages quote what it was reading, which may be a secret or a forged log line.
TEST(JsonReaderTest, TextThatDoesNotParseIsReportedByLineAndColumnWithoutQuotingIt) {
    struct Case {
        std::string text;
        std::string message;
        int line, column;
    };
    const Case cases[] = {
        {R"({"z": )", "it ends too soon at line 1, column 7", 1, 7},
        {"{\"key\": \"s3cr3t", "it ends too soon at line 1, column 16", 1, 16},
        {"{\"key\": \"s3cr3t\n\"}", "syntax error at line 1, column 16", 1, 16},
        {"{\n  \"key\": s3cr3t }", "syntax error at line 2, column 10", 2, 10},
        {"{\"é\": s3cr3t}", "syntax error at line 1, column 7", 1, 7},  // columns count characters
        {"[1,\r\n 2,\n s3cr3t]", "syntax error at line 3, column 2", 3, 2},
        {"{\"key\": 1e999, \"s3cr3t\": 0}", "a number out of range at line 1, column 13", 1, 13},  // its last digit
        {"[1] s3cr3t", "syntax error at line 1, column 5", 1, 5},
    };
    for (const Case& c : cases) {
        // Handlers are tried in order, so the specific type stands before the general one, which
        // reports any other exception as a failure.
        try {
            JsonReader::Parse(c.text);
            ADD_FAILURE() << "parsed: " << c.text;
        } catch (const JsonSyntaxError& e) {
            EXPECT_EQ(e.what(), c.message) << c.text;
            EXPECT_EQ(std::string(e.what()).find("s3cr3t"), std::string::npos) << c.text;
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_EQ(e.column(), c.column) << c.text;
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.text << " threw another error: " << e.what();
        }
    }
}

TEST(JsonReaderTest, ParsesEveryKindOfValueInOrder) {
    auto parsed = JsonReader::Parse(R"({"n": null, "b": [true, false], "i": -3, "u": 18446744073709551615,
                                        "f": 0.5, "s": "t\u00e9xt", "o": {"e": {}, "a": [[], {"x": 1}]}})");
    EXPECT_EQ(parsed.dump(), "{\"n\":null,\"b\":[true,false],\"i\":-3,\"u\":18446744073709551615,\"f\":0.5,"
                             "\"s\":\"t\xc3\xa9xt\",\"o\":{\"e\":{},\"a\":[[],{\"x\":1}]}}");
    EXPECT_TRUE(parsed["u"].is_number_unsigned());
    EXPECT_TRUE(parsed["i"].is_number_integer());
    // A bare value is accepted at the top level.
    EXPECT_EQ(JsonReader::Parse("7"), 7);
    EXPECT_EQ(JsonReader::Parse(R"({"k": 1, "k": 2})")["k"], 2) << "the last of a repeated key wins";
}

} // namespace
