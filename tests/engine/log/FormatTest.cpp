/*
 * Checks indexed placeholder formatting in a lenient and a strict form, and the delivery of log
 * lines to registered sinks. The lenient form leaves a placeholder it cannot fill as written,
 * while the strict one returns no value for the whole pattern.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log/Format.h"
#include "engine/log/Log.h"

using namespace engine;

TEST(Format, IndexedPlaceholdersAsTheGameWritesThem) {
    EXPECT_EQ(Format("[GameInit] {0} [Elapsed: {1}]", "Shaders", 1.5f), "[GameInit] Shaders [Elapsed: 1.5]");
    EXPECT_EQ(Format("Save:  v. {0} {1} = {2}", "0.1.0", "level", 3), "Save:  v. 0.1.0 level = 3");
    EXPECT_EQ(Format("{1}{0}{1}", 'a', "b"), "bab");
    // Doubled braces become single ones, and neither the index past the last argument nor the name
    // is replaced.
    EXPECT_EQ(Format("{{0}} {2} {x}", 1), "{0} {2} {x}");
    EXPECT_EQ(Format("{0}", true), "True");
}

TEST(Format, TheStrictFormGivesNothingForAPatternItsArgumentsDoNotFit) {
    struct Case {
        const char* pattern;
        std::optional<std::string> result;
    };
    const std::vector<std::string> two = {"a", "b"};
    const Case cases[] = {
        {"{0}-{1}", "a-b"},  {"{1}{1}", "bb"},     {"{{0}} {0}", "{0} a"}, {"none", "none"},
        {"{2}", std::nullopt}, {"{x}", std::nullopt}, {"{0", std::nullopt},  {"0}", std::nullopt},
        {"{}", std::nullopt},  {"{-1}", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TryFormatIndexed(c.pattern, two), c.result) << c.pattern;
    EXPECT_EQ(TryFormatIndexed("{0}", {"{1}"}), "{1}") << "arguments are not read as patterns";
}

TEST(Log, SinksSeeEveryLineWithItsLevel) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    int token = Log::AddSink([&](LogLevel level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
    Log::SetStderrEnabled(false);
    Log::Info("one");
    Log::Warning("two");
    Log::Error("three");
    // The sink writes to a local vector by reference, so it must be removed before that vector
    // goes away. The line logged afterwards must not be counted.
    Log::RemoveSink(token);
    Log::Info("after");
    Log::SetStderrEnabled(true);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], std::make_pair(LogLevel::Warning, std::string("two")));
    EXPECT_EQ(lines[2].first, LogLevel::Error);
}
