/*
 * Checks what reaches the log's outputs: control characters arrive escaped both at a sink and on
 * stderr, and repeated errors are folded into one line per kind. The escape test runs once per
 * table entry, comparing the sink's bare text with the prefixed stderr line. The folding test
 * watches a sink while a reporter collects entries and again after the reporter is destroyed.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/RepeatedErrors.h"

using namespace engine;

namespace {

struct EscapeCase {
    const char* label;
    std::string written;
    std::string shown;
    // GoogleTest finds this overload by argument lookup and prints the label when a case fails,
    // instead of the raw strings with their control bytes.
    friend void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.label; }
};

class LogEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

// Outside text (keys, names, bytes quoted by a parser) must not forge lines or reach the
// terminal as escapes, whichever sink shows it.
TEST_P(LogEscapeTest, ControlCharactersReachEverySinkEscaped) {
    const EscapeCase& c = GetParam();
    std::vector<std::string> seen;
    int token = Log::AddSink([&](LogLevel, std::string_view text) { seen.emplace_back(text); });
    ::testing::internal::CaptureStderr();
    Log::Warning(c.written);
    std::string stderrText = ::testing::internal::GetCapturedStderr();
    Log::RemoveSink(token);

    EXPECT_EQ(seen, std::vector<std::string>{c.shown});
    // Stderr adds the level prefix and one real newline of its own; any newline inside the message
    // must already be a visible backslash and n.
    EXPECT_EQ(stderrText, "[Warning] " + c.shown + "\n");
}

// The NUL case passes its length of 4 because a plain C string would end at the NUL. The C1
// literal is split since a hex escape would otherwise swallow the digits 31. Labels become test
// names, so they may hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogEscapeTest,
    ::testing::Values(
        EscapeCase{"NewlineForgingALine", "key \"a\nError: forged\" is unknown", "key \"a\\nError: forged\" is unknown"},
        EscapeCase{"CarriageReturnAndTab", "a\rb\tc", "a\\rb\\tc"},
        EscapeCase{"TerminalEscape", "\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        EscapeCase{"NulAndDelete", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
        EscapeCase{"C1ControlInUtf8", "\xc2\x9b" "31m", "\\u009b31m"},
        EscapeCase{"BytesThatAreNotUtf8", "\x9b\xff.\xc0\xaf.\xed\xa0\x80.\xe6\x97",
                   "\\x9b\\xff.\\xc0\\xaf.\\xed\\xa0\\x80.\\xe6\\x97"},
        EscapeCase{"Utf8TextStaysAsWritten", "Caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\xa5\x9a \xc2\xa0", "Caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\xa5\x9a \xc2\xa0"},
        EscapeCase{"BackslashesStayAsWritten", "C:\\eggs\\n", "C:\\eggs\\n"}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.label); });

TEST(RepeatedErrors, EachKindIsLoggedOnceAtTheEndWithItsCountInTheOrderItFirstCame) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    int token = Log::AddSink([&](LogLevel level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
    Log::SetStderrEnabled(false);
    int messagesMade = 0;
    {
        // Lives in its own scope because the summary lines are written when it is destroyed; the
        // sink has to stay registered until then.
        RepeatedErrors report(LogLevel::Warning);
        for (int entry = 0; entry < 5; ++entry) {
            std::string_view kind = entry % 2 == 0 ? "even {0}" : "odd {0}";
            report.Add(kind, [&] {
                ++messagesMade;
                return "entry " + std::to_string(entry);
            });
        }
        report.Add("once", [] { return std::string("lonely"); });
        EXPECT_TRUE(lines.empty()) << "nothing is logged while the file is read";
    }
    Log::SetStderrEnabled(true);
    Log::RemoveSink(token);

    // Entries 0, 2, 4 share one kind and 1, 3 the other, yet the message callback runs just for
    // the first of each. The rest are counted without building text.
    EXPECT_EQ(messagesMade, 2);
    using Line = std::pair<LogLevel, std::string>;
    EXPECT_EQ(lines, (std::vector<Line>{{LogLevel::Warning, "entry 0 (and 2 more like it)"},
                                        {LogLevel::Warning, "entry 1 (and 1 more like it)"},
                                        {LogLevel::Warning, "lonely"}}));
}

} // namespace
