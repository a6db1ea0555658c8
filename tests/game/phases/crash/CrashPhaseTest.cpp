/*
 * Checks how the crash dispatcher picks, hosts and finishes a variant, first with recording fakes
 * and then with the real standard variant run through world time. A test fills phaseData with rows
 * and then calls Launch, which creates the dispatcher from that data and counts its completions.
 * The fakes report through a journal and an observer that are static, so the fixture resets them
 * rather than relying on a fresh object. The typed suite at the end runs the shared dispatcher
 * tests against the traits given here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/core/CrashPhaseLinksData.h"
#include "game/phases/crash/CrashPhase.h"
#include "tests/game/phases/crash/CrashVariantFixture.h"
#include "tests/game/support/DispatcherTests.h"
#include "tests/game/support/FakeVariant.h"
#include "tests/game/support/FakeVariantRows.h"

namespace {

using engine::LogLevel;
using FakeCrashVariant = gametest::FakeVariant<ICrashPhase>;

// Tells the shared typed tests what to expect of this dispatcher: its log and analytics words, the
// type it falls back to, and where its rows sit in the phase data.
struct CrashDispatcher : gametest::DispatcherTraits<CrashPhase, ICrashPhase, FakeCrashVariant,
                                                     Code::Data::CrashPhaseLinksData, CrashLevelPhase> {
    static constexpr gametest::DispatcherWords words = {"CrashPhase", "crash", "ICrashPhase", "chocolate chunk start",
                                                        "close chunk", "Chocolate", 2, true};
    static constexpr ModelSetType defaultSetType = Beach;
    static std::vector<PhaseTyped<ICrashPhase>>& Rows(Data& data) { return data.crashPhases; }
};

class CrashPhaseTest : public crashtest::CrashVariantFixture,
                       protected gametest::FakeVariantRows<CrashPhase, ICrashPhase, FakeCrashVariant> {
protected:
    // CrashVariantFixture comes first among the bases, so world already exists when
    // FakeVariantRows receives it.
    CrashPhaseTest() : FakeVariantRows(world) {
        FakeCrashVariant::Journal().clear();
        FakeCrashVariant::Observer() = nullptr;
        phaseData = std::make_shared<Code::Data::CrashPhaseLinksData>();
    }
    // A test's observer captures locals by reference, so it must not stay installed once the test
    // body has returned.
    ~CrashPhaseTest() override { FakeCrashVariant::Observer() = nullptr; }

    CrashPhase& Launch() { return FakeVariantRows::Launch(CreateDispatcher("CrashPhase", phaseData), record, completions); }

    std::shared_ptr<Code::Data::CrashPhaseLinksData> phaseData;
};

TEST_F(CrashPhaseTest, TheDefaultTypeIsBeach) { EXPECT_EQ(CrashPhase().defaultSetType, Beach); }

TEST_F(CrashPhaseTest, PlayReportsTheChunkAfterPlayingTheVariantAndEndReportsItBeforeEndingIt) {
    phaseData->crashPhases = {FakeRow(Beach, "beach")};
    std::vector<std::string> seen;
    // Each fake call is stored with the counts at that moment, which turns the order of reports
    // and variant calls into strings that can be compared.
    FakeCrashVariant::Observer() = [&](std::string_view call) {
        seen.push_back(std::string(call) + " started=" + std::to_string(CountAnalytics("trackChunkStarted")) +
                       " completed=" + std::to_string(CountAnalytics("trackChunkCompleted")) +
                       " startLine=" + std::to_string(world.CountLog(LogLevel::Info, "chocolate chunk start")) +
                       " closeLine=" + std::to_string(world.CountLog(LogLevel::Info, "close chunk")));
    };
    CrashPhase& dispatcher = Launch();
    EXPECT_EQ(CountAnalytics("trackChunkStarted"), 1);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "chocolate chunk start"), 1);
    Hosted(dispatcher)->Complete();
    // Zeros at Play mean the start is reported only after the variant's Play was called; ones at
    // End mean the completion was reported before it.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "beach.Initialize started=0 completed=0 startLine=0 closeLine=0",
                        "beach.Play started=0 completed=0 startLine=0 closeLine=0",
                        "beach.End started=1 completed=1 startLine=1 closeLine=1",
                    }));
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["args"], nlohmann::json({{"name", "Chocolate"}, {"sequenceNumber", 2}}));
    EXPECT_EQ(lines[1]["event"], "trackChunkCompleted");
}

// The standard variant hosted for real, driven as the level launch drives the step.
TEST_F(CrashPhaseTest, WithNoSetTheBeachRowHostsTheStandardVariantWithTheMonstersShellAndCompletesOnce) {
    // Monsters is listed first, so hosting the second row shows that the type decides and not the
    // position.
    phaseData->crashPhases = {
        FakeRow(Monsters, "monsters"),
        Row(Beach, "standard", [this]() -> engine::GameObject& {
            return VariantTemplate({ShellRow(Beach, "BeachShell"), ShellRow(Monsters, "MonstersShell")}).build();
        }),
    };
    CrashPhase& dispatcher = Launch();
    auto* variant = dynamic_cast<StandartCrashPhase*>(dispatcher.activePhase.get());
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(ShellName(*variant), "MonstersShell");
    EXPECT_TRUE(variant->gameObject().activeInHierarchy());

    world.StepSeconds(0.6);
    BreakShell(*variant);
    world.StepSeconds(1.4);
    // The completion falls between 1.4 s and 1.6 s after the shell breaks; the steps on either
    // side of this check bracket it.
    EXPECT_EQ(completions, 0);
    world.StepSeconds(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(variant->gameObject().activeSelf()) << "ended from inside the completion";
    EXPECT_EQ(CountAnalytics("trackChunkCompleted"), 1);
    for (const auto& part : variant->chocolateEgg->EggParts()) EXPECT_FALSE(part->gameObject().activeSelf());
    world.StepSeconds(2);
    EXPECT_EQ(completions, 1);
}

} // namespace

namespace gametest {
// The macro uses names generated next to DispatcherTest, so it has to stand in the same namespace
// as that suite.
INSTANTIATE_TYPED_TEST_SUITE_P(CrashPhase, DispatcherTest, CrashDispatcher);
} // namespace gametest
