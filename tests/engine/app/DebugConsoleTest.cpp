/*
 * Tests the debug console as a listener on the log: constructing one starts the capture, Log calls
 * fill its ring of lines, and ForEachLine or ShownText reads them back. The World in most tests
 * supplies the frame clock and keeps a log record of its own to compare with. Further tests cover
 * the filters, which affect what is shown and not what is kept, the visibility event, and a
 * console without graphics. A console must exist before the lines it is to catch are logged.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <imgui.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/DebugConsole.h"
#include "engine/time/Time.h"
#include "tests/support/World.h"

using engine::ConsoleLine;
using engine::DebugConsole;
using engine::Log;
using engine::LogLevel;
using engine::Time;

namespace {

// Copies the lines out, so a test can go on logging or clear the console and still compare what it
// read. With shownOnly the filters apply; without it every kept line is returned.
std::vector<ConsoleLine> Lines(const DebugConsole& console, bool shownOnly = false) {
    std::vector<ConsoleLine> lines;
    console.ForEachLine([&lines](const ConsoleLine& line) { lines.push_back(line); }, shownOnly);
    return lines;
}

std::vector<std::string> Texts(const DebugConsole& console, bool shownOnly = false) {
    std::vector<std::string> texts;
    for (auto& line : Lines(console, shownOnly)) texts.push_back(line.text);
    return texts;
}

using Texts_ = std::vector<std::string>;

TEST(DebugConsoleCapture, KeepsEveryLevelInOrderWithFrameAndRealtime) {
    engine::testing::World world;
    DebugConsole console(10);
    world.Step(3);
    // Frame and time are read right before the first two lines, with no step in between, so both
    // lines must carry this same frame.
    long long firstFrame = Time::frameCount();
    double firstTime = Time::realtimeSinceStartupAsDouble();
    Log::Info("loading");
    Log::Warning("slow load");
    world.Step(2);
    Log::Error("load failed");

    auto lines = Lines(console);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, "loading");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "slow load");
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[2].text, "load failed");
    EXPECT_EQ(lines[0].frame, firstFrame);
    EXPECT_EQ(lines[1].frame, firstFrame);
    EXPECT_EQ(lines[2].frame, firstFrame + 2);
    EXPECT_DOUBLE_EQ(lines[0].realtime, firstTime);
    // Two steps of 1/60 second lie between the first line and the last, about 0.0333 seconds; the
    // tolerance allows for rounding in the sum.
    EXPECT_NEAR(lines[2].realtime - firstTime, 2.0 / 60.0, 1e-9);
}

TEST(DebugConsoleCapture, RingDropsTheOldestPastItsCapacity) {
    engine::testing::World world;
    DebugConsole console(3);
    // Five lines into room for three: "1" and "2" fall out, which makes the dropped count 2. The
    // "6" below then pushes out "3".
    for (const char* text : {"1", "2", "3", "4", "5"}) Log::Info(text);
    EXPECT_EQ(Texts(console), (Texts_{"3", "4", "5"}));
    EXPECT_EQ(console.droppedCount(), 2u);
    Log::Warning("6");
    EXPECT_EQ(Texts(console), (Texts_{"4", "5", "6"}));
    EXPECT_EQ(Lines(console)[2].level, LogLevel::Warning);

    console.Clear();
    EXPECT_EQ(console.lineCount(), 0u);
    EXPECT_EQ(console.droppedCount(), 0u);
    // Two lines after the clear, fewer than the capacity, show that a ring which had already
    // wrapped starts afresh and brings back no old line.
    Log::Info("7");
    Log::Info("8");
    EXPECT_EQ(Texts(console), (Texts_{"7", "8"}));
}

// A slot that once held a long line does not keep its buffer for the short lines after it.
TEST(DebugConsoleCapture, ARingSlotLetsGoOfALongLinesBuffer) {
    engine::testing::World world;
    // With room for two, the third line reuses the slot that held the 4000 characters. Assigning a
    // short text to that string would usually keep its large buffer, which the capacity check
    // below would catch.
    DebugConsole console(2);
    Log::Info(std::string(4000, 'x'));
    Log::Info("short");
    Log::Info("short again");
    EXPECT_EQ(Texts(console), (Texts_{"short", "short again"}));
    console.ForEachLine([](const ConsoleLine& line) { EXPECT_LT(line.text.capacity(), 1000u) << line.text; });
}

// Three lines try the limit: one of exactly the limit stays whole, one of single-byte letters is
// cut to the limit with its dots included, and one of two-byte letters must not be cut through the
// middle of a letter.
TEST(DebugConsoleCapture, CutsHugeLinesAtACharacterBoundary) {
    engine::testing::World world;
    DebugConsole console(4);
    const size_t limit = DebugConsole::kMaxLineBytes;
    std::string exact(limit, 'x');
    std::string ascii(limit * 3, 'y');
    std::string accents;
    while (accents.size() < limit + 10) accents += "\xC3\xA9"; // é, two bytes
    Log::Info(exact);
    Log::Info(ascii);
    Log::Info(accents);

    auto texts = Texts(console);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], exact);
    EXPECT_EQ(texts[1], std::string(limit - 3, 'y') + "...");
    const std::string& cut = texts[2];
    ASSERT_LE(cut.size(), limit);
    ASSERT_EQ(cut.substr(cut.size() - 3), "...");
    std::string kept = cut.substr(0, cut.size() - 3);
    // The text holds nothing but two-byte characters, so an odd length would mean that half a
    // character was kept.
    EXPECT_EQ(kept.size() % 2, 0u) << "cut inside a character";
    EXPECT_EQ(kept, accents.substr(0, kept.size()));
    // The dots take 3 bytes of the limit. If the cut then falls inside a character, one more byte
    // goes, so at least limit - 4 bytes of text remain.
    EXPECT_GE(kept.size(), limit - 4);
}

TEST(DebugConsoleCapture, LinesFromOtherThreadsAreKeptWhole) {
    engine::testing::World world;
    DebugConsole console(100);
    // Four threads with 500 lines each give 2000 lines; the ring keeps 100, so 1900 must be
    // counted as dropped.
    constexpr int kThreads = 4, kLinesEach = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLinesEach; ++i) Log::Info("worker " + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    for (auto& thread : threads) thread.join();

    auto lines = Lines(console);
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(console.droppedCount(), static_cast<size_t>(kThreads * kLinesEach - 100));
    std::vector<int> last(kThreads, -1);
    for (auto& line : lines) {
        int t = -1, i = -1;
        // Both numbers must be read back, which a line mixed from two threads' texts would be
        // likely to fail.
        ASSERT_EQ(std::sscanf(line.text.c_str(), "worker %d line %d", &t, &i), 2) << line.text;
        ASSERT_TRUE(t >= 0 && t < kThreads);
        EXPECT_GT(i, last[t]) << "a thread's lines out of order";
        last[t] = i;
        // The frame clock is the main thread's.
        EXPECT_EQ(line.frame, -1);
    }
    for (int t = 0; t < kThreads; ++t) Log::Info("main " + std::to_string(t));
    // A line logged on the main thread has a real frame number again, unlike the workers' -1.
    EXPECT_GE(Lines(console).back().frame, 0);
}

TEST(DebugConsoleCapture, StopsListeningWhenDestroyed) {
    engine::testing::World world;
    {
        DebugConsole gone(4);
        Log::Info("seen");
        EXPECT_EQ(gone.lineCount(), 1u);
    }
    // Would write into the destroyed console if its sink were still there.
    Log::Info("after");
    // The world's own record shows that the line really was logged after the console had gone.
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "after"));
}

TEST(DebugConsoleCapture, TheProcessConsoleKeepsLines) {
    engine::testing::World world;
    Log::Warning("process console marker");
    // This console is shared by the whole process and may hold lines of earlier tests, so the test
    // looks at the last line and not at the count.
    auto lines = Lines(DebugConsole::Instance());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "process console marker");
    EXPECT_EQ(lines.back().level, LogLevel::Warning);
}

// The three flags say which levels are shown, `text` is the text filter, and `shown` lists the
// lines that must remain, in order.
struct FilterCase {
    std::string name;
    bool info, warning, error;
    std::string text;
    Texts_ shown;
};

// GoogleTest finds this by its name and prints the case's name instead of the bytes of the struct.
void PrintTo(const FilterCase& filter, std::ostream* out) { *out << filter.name; }

class DebugConsoleFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(DebugConsoleFilter, SelectsLines) {
    engine::testing::World world;
    DebugConsole console;
    Log::Info("Loading level 3");
    Log::Warning("Missing sticker art");
    Log::Error("Level data broken");
    Log::Info("Saved");
    const FilterCase& c = GetParam();
    // The filters are set after the lines were logged, so they must work on lines already kept and
    // not just on new ones.
    console.SetLevelShown(LogLevel::Info, c.info);
    console.SetLevelShown(LogLevel::Warning, c.warning);
    console.SetLevelShown(LogLevel::Error, c.error);
    console.SetTextFilter(c.text);
    EXPECT_EQ(Texts(console, true), c.shown);
    // Filters only hide: every line is still kept.
    EXPECT_EQ(Texts(console).size(), 4u);
}

// Level and text must both match: "level" with only Info shown leaves "Loading level 3" and drops
// the error that also contains the word. Text matches anywhere and in any case, so "ick" finds
// "sticker". The names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DebugConsoleFilter,
    ::testing::Values(
        FilterCase{"All", true, true, true, "", {"Loading level 3", "Missing sticker art", "Level data broken", "Saved"}},
        FilterCase{"NoInfo", false, true, true, "", {"Missing sticker art", "Level data broken"}},
        FilterCase{"ErrorsOnly", false, false, true, "", {"Level data broken"}},
        FilterCase{"NoLevels", false, false, false, "", {}},
        FilterCase{"TextIgnoresCase", true, true, true, "LEVEL", {"Loading level 3", "Level data broken"}},
        FilterCase{"TextAndLevel", true, false, false, "level", {"Loading level 3"}},
        FilterCase{"TextInsideAWord", true, true, true, "ick", {"Missing sticker art"}},
        FilterCase{"TextLongerThanLines", true, true, true, "Missing sticker art and more", {}},
        FilterCase{"NoMatch", true, true, true, "zzz", {}}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

TEST(DebugConsoleFilter, ShownTextListsTheShownLinesWithStamps) {
    engine::testing::World world;
    DebugConsole console;
    world.Step(2);
    Log::Info("hidden by the filter");
    Log::Warning("Missing sticker art");
    world.Step(1);
    Log::Error("Sticker art broken");
    // A line from another thread has no frame or time of its own, so its two stamps are printed as
    // dashes.
    std::thread([] { Log::Error("art worker failed"); }).join();
    console.SetTextFilter("art");

    // Reads all lines, hidden ones included, so index 0 is the line that the filter hides and the
    // stamps come from 1 and 2.
    auto lines = Lines(console);
    char expected[256];
    std::snprintf(expected, sizeof expected, "%lld %.3f Warning: Missing sticker art\n%lld %.3f Error: Sticker art broken\n- - Error: art worker failed\n",
                  lines[1].frame, lines[1].realtime, lines[2].frame, lines[2].realtime);
    EXPECT_EQ(console.ShownText(), expected);
    console.SetTextFilter("nothing");
    EXPECT_EQ(console.ShownText(), "");
}

TEST(DebugConsoleVisibility, EventFiresOncePerRealChange) {
    DebugConsole console;
    std::vector<bool> changes;
    console.OnVisibilityChanged.Add([&changes](bool visible) { changes.push_back(visible); });
    EXPECT_FALSE(console.IsVisible());
    // The console starts hidden, so hiding it is no change and must not raise the event.
    console.Hide();
    EXPECT_TRUE(changes.empty());
    console.Show();
    console.Show();
    EXPECT_TRUE(console.IsVisible());
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    console.Hide();
    console.Hide();
    EXPECT_FALSE(console.IsVisible());
    console.Show();
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

TEST(DebugConsoleVisibility, HandlersSeeTheNewState) {
    DebugConsole console;
    std::vector<bool> seen;
    // The handler asks the console itself and ignores its argument, so the state must be changed
    // before the event is raised.
    console.OnVisibilityChanged.Add([&](bool) { seen.push_back(console.IsVisible()); });
    console.Show();
    console.Hide();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(DebugConsoleHeadless, KeepsStateAndDrawsNothing) {
    engine::testing::World world;
    DebugConsole console;
    console.Show();
    Log::Error("still kept");
    console.DrawOverlay();
    console.DrawOverlay();
    // InitGraphics was never called, so drawing must return without creating an ImGui context,
    // while the console stays visible and goes on keeping lines.
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr) << "no ImGui without graphics";
    EXPECT_TRUE(console.IsVisible());
    EXPECT_EQ(Texts(console), (Texts_{"still kept"}));

    // Nothing is drawn, so nothing is taken from the game.
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    // The point lies in the bottom half of a 540x960 window, where a drawn console would take the
    // press.
    press.button.x = 270;
    press.button.y = 900;
    EXPECT_FALSE(console.ProcessEvent(press));
}

TEST(DebugConsoleHeadless, GraphicsWithoutAWindowFailLoudly) {
    engine::testing::World world;
    DebugConsole console;
    // Without a window and a GL context the set-up returns false and logs an error. Showing,
    // drawing and shutting down must then still work with nothing set up.
    EXPECT_FALSE(console.InitGraphics(nullptr, nullptr));
    EXPECT_FALSE(console.hasGraphics());
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Debug console: no overlay (no window or GL context)"));
    console.Show();
    console.DrawOverlay();
    console.ShutdownGraphics();
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
}

} // namespace
