/*
 * Checks how InputScript turns text into timed input events, how it reports faulty scripts and how
 * a script file is installed into a scene. Parse works on a string and Load on a file; both return
 * a result with either events or an error text. Install goes on to hand a good script to the
 * scene's ScriptedInput, which feeds it to the InputSystem as frames pass. Points in a script
 * count y from the top, while events count it from the bottom, so expected values depend on the
 * screen height set by the fixture.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/InputScript.h"
#include "engine/log/Format.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/support/World.h"

using namespace engine;
using engine::testing::Describe;

namespace {

// Flattens each event to "time event @line", such as "0.5 PointerDown -1 270,480 @3", so that one
// comparison covers times, order, flipped points and source lines.
std::vector<std::string> Described(const InputScript::Result& script) {
    std::vector<std::string> lines;
    for (const ScriptedEvent& event : script.events)
        lines.push_back(ToText(event.time) + " " + Describe(event.ToRawEvent()) + " @" + std::to_string(event.line));
    return lines;
}

// A script file under the test temp dir, removed afterwards.
class ScriptFile {
public:
    // The process id keeps test processes that run side by side apart, and the counter does so for
    // files made within one process.
    explicit ScriptFile(const std::string& text)
        : path_(std::filesystem::path(::testing::TempDir()) /
                ("input-script-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++) + ".txt")) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a test loads it. Binary mode writes the text byte for byte.
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~ScriptFile() { std::filesystem::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

class InputScriptTest : public ::testing::Test {
protected:
    // The height is what y is flipped against: a script y of 100 becomes 960 - 100 = 860.
    InputScriptTest() { Screen::SetSize(540, 960); }
};

TEST_F(InputScriptTest, ReadsEveryVerbAndFlipsPointsToTheBottomLeft) {
    // Also covers a leading tab, a CRLF line end, a trailing comment and a key name in capitals.
    // The last line moves the mouse after its release, which is allowed because the mouse can
    // hover.
    auto script = InputScript::Parse(
        "# header comment\n"
        "\n"
        "0.50 down -1 270 480   # trailing comment\n"
        "\t0.60  move -1 300 100\r\n"
        "0.70 up -1 300 100\n"
        "1.00 key space\n"
        "1.10 keyup SPACE\n"
        "1.20 key f12\n"
        "1.30 keyup f12\n"
        "1.40 move -1 0 0\n",
        "all.txt");
    ASSERT_TRUE(script.ok()) << script.error;
    std::vector<std::string> expected = {
        "0.5 PointerDown -1 270,480 @3", "0.6 PointerMove -1 300,860 @4", "0.7 PointerUp -1 300,860 @5",
        "1 KeyDown space @6",            "1.1 KeyUp space @7",             "1.2 KeyDown f12 @8",
        "1.3 KeyUp f12 @9",              "1.4 PointerMove -1 0,960 @10",
    };
    EXPECT_EQ(Described(script), expected);
}

TEST_F(InputScriptTest, ADragExpandsToAPressEvenMovesAndARelease) {
    auto script = InputScript::Parse("1.0 drag 2 100 100 200 300 0.5 4\n", "drag.txt");
    ASSERT_TRUE(script.ok()) << script.error;
    // Four steps over 0.5 s give a move every 0.125 s. Each goes 25 right and 50 down in the
    // script, which is -50 after the flip. The last move reaches the end point at 1.5, and the
    // release follows at the same time.
    std::vector<std::string> expected = {
        "1 PointerDown 2 100,860 @1",     "1.125 PointerMove 2 125,810 @1", "1.25 PointerMove 2 150,760 @1",
        "1.375 PointerMove 2 175,710 @1", "1.5 PointerMove 2 200,660 @1",   "1.5 PointerUp 2 200,660 @1",
    };
    EXPECT_EQ(Described(script), expected);
}

TEST_F(InputScriptTest, OverlappingDragsOfTwoFingersInterleaveByTime) {
    auto script = InputScript::Parse(
        "0 drag 0 0 0 0 20 1 2\n"
        "0 drag 1 10 0 10 20 1 2\n",
        "two.txt");
    ASSERT_TRUE(script.ok()) << script.error;
    // Events of equal time keep the order of their lines, and within a line the order of the drag.
    // At time 1 finger 0 therefore makes its last move and lifts before finger 1 does; a sort that
    // shuffled equal times could put a release before its move.
    std::vector<std::string> expected = {
        "0 PointerDown 0 0,960 @1",    "0 PointerDown 1 10,960 @2",   "0.5 PointerMove 0 0,950 @1",
        "0.5 PointerMove 1 10,950 @2", "1 PointerMove 0 0,940 @1",    "1 PointerUp 0 0,940 @1",
        "1 PointerMove 1 10,940 @2",   "1 PointerUp 1 10,940 @2",
    };
    EXPECT_EQ(Described(script), expected);
}

TEST_F(InputScriptTest, ABadLineNamesFileAndLineAndNothingIsKept) {
    struct Case {
        const char* line;
        const char* error;
    };
    static const std::string kLongLine(100, 'q');
    const Case cases[] = {
        {"0.5 prss -1 1 1", "bad.txt:3: unknown verb 'prss'"},
        {"0.5", "bad.txt:3: missing verb after the time"},
        {"soon down -1 1 1", "bad.txt:3: time 'soon' is not a number"},
        {"nan down -1 1 1", "bad.txt:3: time 'nan' is not a number"},
        {"inf down -1 1 1", "bad.txt:3: time 'inf' is not a number"},
        {"1e999 down -1 1 1", "bad.txt:3: time '1e999' is not a number"},
        {"-1 down -1 1 1", "bad.txt:3: time '-1' is out of range (0 to 86400)"},
        {"1e7 down -1 1 1", "bad.txt:3: time '1e7' is out of range (0 to 86400)"},
        {"0.5 down -1 1", "bad.txt:3: missing <y> in 'down <id> <x> <y>'"},
        {"0.5 down", "bad.txt:3: missing <id> in 'down <id> <x> <y>'"},
        {"0.5 up -1 1 1 1", "bad.txt:3: unexpected '1' after 'up <id> <x> <y>'"},
        {"0.5 down 10 1 1", "bad.txt:3: pointer id '10' is neither the mouse (-1) nor a finger 0-9"},
        {"0.5 down -2 1 1", "bad.txt:3: pointer id '-2' is neither"},
        {"0.5 down 1.5 1 1", "bad.txt:3: pointer id '1.5' is neither"},
        {"0.5 down 99999999999999999999 1 1", "bad.txt:3: pointer id '99999999999999999999' is neither"},
        {"0.5 down -1 x 1", "bad.txt:3: <x> 'x' is not a number"},
        {"0.5 move -1 1 1e300", "bad.txt:3: <y> '1e300' is out of range (-100000 to 100000)"},
        {"0.5 move -1 1 NaN", "bad.txt:3: <y> 'NaN' is not a number"},
        {"0.5 key capslock", "bad.txt:3: unknown key 'capslock'"},
        {"0.5 key none", "bad.txt:3: unknown key 'none'"},
        {"0.5 keyup", "bad.txt:3: missing <name> in 'keyup <name>'"},
        {"0.5 drag 0 1 1 2 2 0 5", "bad.txt:3: <seconds> '0' must be above 0"},
        {"0.5 drag 0 1 1 2 2 1 0", "bad.txt:3: <steps> '0' is not a whole number from 1 to 1000"},
        {"0.5 drag 0 1 1 2 2 1 1001", "bad.txt:3: <steps> '1001' is not a whole number from 1 to 1000"},
        {"0.5 drag 0 1 1 2 2 1 2.5", "bad.txt:3: <steps> '2.5' is not a whole number"},
        {"0.5 drag 0 1 1 2 2 1", "bad.txt:3: missing <steps> in 'drag <id> <x0> <y0> <x1> <y1> <seconds> <steps>'"},
        {"0.5 drag 0 1 zz 2 2 1 1", "bad.txt:3: <y0> 'zz' is not a number"},
        {"0.5 up 0 1 1", "bad.txt:3: pointer 0 is not down"},
        {"0.5 move 0 1 1", "bad.txt:3: pointer 0 is not down"},
        {"0.5 up -1 1 1", "bad.txt:3: pointer -1 is not down"},
        {"0.05 down 1 1 1", "bad.txt:3: pointer 1 is already down"},  // sorted before line 2's down
        {"0.5 keyup a", "bad.txt:3: key 'a' is not down"},
        {kLongLine.c_str(), "bad.txt:3: time 'qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq...' is not a number"},
        {"0.5 \x01\xff", "bad.txt:3: unknown verb '?" "?'"},
    };
    for (const Case& c : cases) {
        // The tested line is always the third, hence ":3:" in each error. The lines around it are
        // valid by themselves and hold pointer 1 down from 0 to 1 s, which the "already down" case
        // needs.
        std::string text = std::string("0 down 1 5 5\n0.1 move 1 6 6 # fine so far\n") + c.line + "\n1 up 1 6 6\n";
        auto script = InputScript::Parse(text, "bad.txt");
        EXPECT_EQ(script.error.substr(0, std::string(c.error).size()), c.error) << "line: " << c.line;
        // The valid lines before the bad one must not leave events behind, or half a script could
        // be played.
        EXPECT_TRUE(script.events.empty()) << c.line;
    }
}

TEST_F(InputScriptTest, ALaterErrorFoundAfterSortingNamesItsOwnLine) {
    auto script = InputScript::Parse("2 up 0 1 1\n1 down 0 1 1\n1.5 key a\n3 up 0 1 1\n", "order.txt");
    EXPECT_EQ(script.error, "order.txt:4: pointer 0 is not down");
}

TEST_F(InputScriptTest, HugeScriptsAreRefusedWithoutRunningAnything) {
    // One byte over the limit, and all blank lines, so nothing but the size can be refused.
    std::string oversized(InputScript::kMaxBytes + 1, '\n');
    EXPECT_EQ(InputScript::Parse(oversized, "big.txt").error, "big.txt: larger than the limit of 4194304 bytes");

    std::string manyDrags;
    for (int i = 0; i < 101; ++i) manyDrags += std::to_string(i * 2) + " drag 0 1 1 2 2 1 1000\n";
    auto script = InputScript::Parse(manyDrags, "many.txt");
    EXPECT_EQ(script.error, "many.txt:100: more than 100000 events");
    EXPECT_TRUE(script.events.empty());
}

TEST_F(InputScriptTest, AnEmptyScriptIsFineAndHasNoEvents) {
    auto script = InputScript::Parse("# nothing yet\n\n   \n", "empty.txt");
    EXPECT_TRUE(script.ok());
    EXPECT_TRUE(script.events.empty());
}

TEST_F(InputScriptTest, LoadNamesTheFileInItsErrors) {
    ScriptFile file("0 down -1 1 1\n0.1 prss\n");
    auto script = InputScript::Load(file.path());
    EXPECT_EQ(script.error, file.path() + ":2: unknown verb 'prss'");

    auto missing = InputScript::Load("/nonexistent/input.txt");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("/nonexistent/input.txt"), std::string::npos) << missing.error;
}

TEST_F(InputScriptTest, LoadRefusesAFileOverTheLimit) {
    // The content is one long comment and would parse without error, so only the size can make
    // Load fail.
    ScriptFile file(std::string(InputScript::kMaxBytes + 10, '#'));
    auto script = InputScript::Load(file.path());
    EXPECT_FALSE(script.ok());
    EXPECT_NE(script.error.find("over the limit"), std::string::npos) << script.error;
}

TEST_F(InputScriptTest, InstallPlaysAGoodScriptAndRefusesABadOne) {
    engine::testing::World world;
    // The first line is valid and the second isn't, so this also shows that Install doesn't play
    // the good part of a bad script.
    ScriptFile bad("0 down -1 1 1\n0.5 up 3 1 1\n");
    EXPECT_FALSE(InputScript::Install(world.scene(), bad.path()));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, bad.path() + ":2: pointer 3 is not down"));
    // FindSystem returns null when the scene has no such system: the refused script hasn't added a
    // ScriptedInput.
    EXPECT_EQ(world.scene().FindSystem<ScriptedInput>(), nullptr);

    ScriptFile good("0 down -1 10 20\n0.1 up -1 10 20\n");
    ASSERT_TRUE(InputScript::Install(world.scene(), good.path()));
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "2 events"));
    engine::testing::RecordingRouter router;
    world.scene().System<InputSystem>().AddRouter(&router);
    // At 60 frames a second, with the first frame at time 0, the release at 0.1 s comes in frame
    // 7.
    world.Step(7);
    using T = PointerEventType;
    EXPECT_EQ(router.types, (std::vector<T>{T::Enter, T::Down, T::Up, T::Click}));
    // The script's y of 20 has become 960 - 20 = 940. The first 25 characters end after the delta.
    EXPECT_EQ(router.seen[1].substr(0, 25), "1 Down -1 at 10,940 d 0,0");
    // The router is declared after the world and so is destroyed before it; it has to be
    // unregistered while it still exists.
    world.scene().System<InputSystem>().RemoveRouter(&router);
}

} // namespace
