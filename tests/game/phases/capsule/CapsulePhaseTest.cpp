#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/core/CapsulePhaseLinksData.h"
#include "game/core/LevelData.h"
#include "game/core/LevelPhase.h"
#include "game/core/Runtime.h"
#include "game/phases/capsule/CapsulePhase.h"
#include "tests/game/support/DispatcherTests.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/FakeVariant.h"
#include "tests/game/support/FakeVariantRows.h"
#include "tests/game/support/SpineScene.h"
#include "tests/game/support/TestPhase.h"

namespace {

using engine::LogLevel;
using Calls = std::vector<std::string>;

// A capsule variant that also raises its opening and its refusal of the toy on command.
class FakeCapsuleVariant : public gametest::FakeVariant<ICapsulePhase> {
public:
    engine::Event<>& OnEpicDiscard() override { return onEpicDiscard; }
    engine::Event<>& OnCapsuleOpened() override { return onCapsuleOpened; }

    void Open() { onCapsuleOpened.Raise(); }
    // As the standard variant turns the toy down: opened, then refused in the offer's answer,
    // and its own code goes on after the restart was asked for.
    void OpenAndRefuse() {
        onCapsuleOpened.Raise();
        onEpicDiscard.Raise();
        Note("after the refusal");
    }

private:
    engine::Event<> onEpicDiscard;
    engine::Event<> onCapsuleOpened;
};

struct CapsuleDispatcher : gametest::DispatcherTraits<CapsulePhase, ICapsulePhase, FakeCapsuleVariant,
                                                       Core::Data::CapsulePhaseLinksData, CapsuleLevelPhase> {
    // The chunk closes when the capsule has opened, at End only when nothing was hosted.
    static constexpr gametest::DispatcherWords words = {"CapsulePhase", "capsule", "ICapsulePhase", "capsule chunk start",
                                                        "chunk close", "Capsule", 3, false};
    static constexpr ModelSetType defaultSetType = Beach;
    static std::vector<PhaseTyped<ICapsulePhase>>& Rows(Data& data) { return data.capsulePhases; }

    // What earlier tests' launchers left behind: only dead objects' handlers.
    static void Prepare(gametest::FakeAssets&) { CapsulePhase::OnEpicDiscard.Clear(); }
    static void Tidy() { CapsulePhase::OnEpicDiscard.Clear(); }
    // As a capsule ends its step: opened, then complete.
    static void Finish(Variant& variant) {
        variant.Open();
        variant.Complete();
    }
};

class CapsulePhaseTest : public gametest::DispatcherTest<CapsuleDispatcher> {
protected:
    // Counts the relayed refusals while `owner` lives.
    void CountDiscards(const engine::Object& owner) {
        CapsulePhase::OnEpicDiscard.Add([this] { ++discards; }, &owner);
    }

    int discards = 0;
};

TEST_F(CapsulePhaseTest, TheDefaultTypeIsBeach) { EXPECT_EQ(CapsulePhase().defaultSetType, Beach); }

// The chunk opens after the variant plays and closes the moment the capsule has opened: not at
// the completion, and End only forwards.
TEST_F(CapsulePhaseTest, TheChunkOpensAfterTheVariantPlaysAndClosesWhenTheCapsuleHasOpened) {
    phaseData->capsulePhases = {FakeRow(Beach, "beach")};
    Calls seen;
    FakeCapsuleVariant::Observer() = [&](std::string_view call) {
        seen.push_back(std::string(call) + " started=" + std::to_string(CountAnalytics("trackChunkStarted")) +
                       " completed=" + std::to_string(CountAnalytics("trackChunkCompleted")) +
                       " startLine=" + std::to_string(world.CountLog(LogLevel::Info, "capsule chunk start")) +
                       " closeLine=" + std::to_string(world.CountLog(LogLevel::Info, "chunk close")));
    };
    CapsulePhase& dispatcher = Launch();
    EXPECT_EQ(CountAnalytics("trackChunkStarted"), 1);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "capsule chunk start"), 1);
    EXPECT_EQ(CountAnalytics("trackChunkCompleted"), 0);

    FakeCapsuleVariant& variant = *Hosted(dispatcher);
    variant.Open();
    EXPECT_EQ(CountAnalytics("trackChunkCompleted"), 1);
    variant.Complete();
    EXPECT_EQ(seen, (Calls{
                        "beach.Initialize started=0 completed=0 startLine=0 closeLine=0",
                        "beach.Play started=0 completed=0 startLine=0 closeLine=0",
                        "beach.End started=1 completed=1 startLine=1 closeLine=1",
                    }));
    auto reports = AnalyticsLines();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["event"], "trackChunkStarted");
    EXPECT_EQ(reports[0]["args"], nlohmann::json({{"name", "Capsule"}, {"sequenceNumber", 3}}));
    EXPECT_EQ(reports[1]["event"], "trackChunkCompleted");
}

// Once relayed, the variant is heard no more: neither a second completion (also one raised from
// its End inside the relay), nor a late opening or refusal.
TEST_F(CapsulePhaseTest, TheCompletionIsRelayedOnceAndThenTheVariantIsNoLongerHeard) {
    for (bool againOnEnd : {false, true}) {
        SCOPED_TRACE(againOnEnd);
        engine::GameObject& listener = engine::GameObject::Create("listener");
        CountDiscards(listener);
        phaseData->capsulePhases = {FakeRow(Beach, "beach")};
        completions = 0;
        discards = 0;
        CapsulePhase& dispatcher = Launch();
        FakeCapsuleVariant& variant = *Hosted(dispatcher);
        variant.completesAgainOnEnd = againOnEnd;
        variant.Open();
        variant.Complete();
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(FakeCapsuleVariant::Journal().back(), "beach.End");

        const int closed = CountAnalytics("trackChunkCompleted");
        variant.Complete();
        variant.OpenAndRefuse();
        world.Step();
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(discards, 0);
        EXPECT_EQ(CountAnalytics("trackChunkCompleted"), closed);
        dispatcher.Clear();
        engine::Destroy(listener);
        world.Step();
        FakeCapsuleVariant::Journal().clear();
    }
}

TEST_F(CapsulePhaseTest, EachRefusalOfTheVariantIsRelayedOnceToEveryListener) {
    engine::GameObject& listener = engine::GameObject::Create("listener");
    CountDiscards(listener);
    int second = 0;
    CapsulePhase::OnEpicDiscard.Add([&second] { ++second; }, &listener);
    phaseData->capsulePhases = {FakeRow(Beach, "beach")};
    CapsulePhase& dispatcher = Launch();
    Hosted(dispatcher)->OpenAndRefuse();
    EXPECT_EQ(discards, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(completions, 0) << "a refusal is no completion";
    EXPECT_EQ(FakeCapsuleVariant::Journal().back(), "beach.after the refusal");
}

TEST_F(CapsulePhaseTest, ARefusalWithNothingListeningChangesNothing) {
    ASSERT_TRUE(CapsulePhase::OnEpicDiscard.empty());
    phaseData->capsulePhases = {FakeRow(Beach, "beach")};
    CapsulePhase& dispatcher = Launch();
    engine::Ref<CapsulePhase> host = &dispatcher;
    engine::Ref<FakeCapsuleVariant> variant = Hosted(dispatcher);
    world.ClearLog();
    variant->OpenAndRefuse();
    world.Step(2);
    EXPECT_TRUE(host);
    EXPECT_TRUE(variant);
    EXPECT_TRUE(variant->gameObject().activeInHierarchy());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(world.CountLog(LogLevel::Error, ""), 0);
    EXPECT_EQ(world.CountLog(LogLevel::Warning, ""), 0);
    // Still hosted as before: the step can go on to its completion.
    variant->Complete();
    EXPECT_EQ(completions, 1);
}

// Built after a load, the variant is heard as after Initialize: a refusal that went unheard
// would leave the level waiting for ever.
TEST_F(CapsulePhaseTest, AVariantBuiltByInitializeAsyncIsHeardOnAllThreeEvents) {
    engine::GameObject& listener = engine::GameObject::Create("listener");
    CountDiscards(listener);
    phaseData->capsulePhases = {FakeRow(Beach, "beach")};
    CapsulePhase& dispatcher = CreateDispatcher();
    dispatcher.OnComplete().Add([this] { ++completions; });
    dispatcher.StartSequence(dispatcher.InitializeAsync(std::make_shared<CapsuleLevelPhase>()));
    ASSERT_TRUE(fakes.StepUntil([&] { return dispatcher.activePhase.get() != nullptr; }));
    EXPECT_EQ(HostedLabel(dispatcher), "beach");

    Hosted(dispatcher)->OpenAndRefuse();
    EXPECT_EQ(world.CountLog(LogLevel::Info, "chunk close"), 1);
    EXPECT_EQ(discards, 1);
    Hosted(dispatcher)->Complete();
    EXPECT_EQ(completions, 1);
}

// The level road for real: a phase before the capsule step and one after it. Turning the toy
// down after the opening closes the chunk, clears the level from inside the variant's raise
// and starts it again a frame later.
TEST_F(CapsulePhaseTest, ARefusedToyRestartsTheLevelAfterTheChunkWasClosed) {
    phaseData->capsulePhases = {FakeRow(Beach, "beach")};
    auto level = gametest::MakeLevel({{"A", true, gametest::TestPhase::Completion::DuringPlay}, {"Capsule"}, {"B"}});
    level->levelPhases[1]->phase = {"Capsule", [data = phaseData]() -> engine::GameObject& {
                                        engine::GameObject& root = engine::GameObject::Create("Capsule");
                                        root.AddComponent<CapsulePhase>().phaseData = data;
                                        return root;
                                    }};
    gametest::BuildSpineScene({level});
    Runtime::Instance()->StartGame();
    world.Step();
    auto* dispatcher = engine::FindObjectOfType<CapsulePhase>();
    ASSERT_NE(dispatcher, nullptr);
    engine::Ref<CapsulePhase> host = dispatcher;
    engine::Ref<FakeCapsuleVariant> variant = Hosted(*dispatcher);
    ASSERT_TRUE(variant);
    gametest::TestPhase::Journal().clear();

    variant->OpenAndRefuse();
    EXPECT_EQ(FakeCapsuleVariant::Journal().back(), "beach.after the refusal");
    EXPECT_EQ(gametest::TestPhase::Journal(), (Calls{"A.Clear"}));
    world.Step();
    EXPECT_FALSE(host);
    EXPECT_FALSE(variant);
    EXPECT_EQ(gametest::TestPhase::Journal(), (Calls{"A.Clear", "A.Initialize", "A.Play", "A.End"}));
    EXPECT_EQ(std::count(FakeCapsuleVariant::Journal().begin(), FakeCapsuleVariant::Journal().end(), "beach.End"), 0)
        << "cleared without End";
    world.Step();
    ASSERT_NE(engine::FindObjectOfType<CapsulePhase>(), nullptr) << "the capsule step is played again";

    Calls chunks;
    for (const auto& line : AnalyticsLines()) {
        const std::string event = line["event"].get<std::string>();
        if (event == "trackChunkCompleted") chunks.push_back("completed");
        if (event == "trackChunkStarted") chunks.push_back("started " + line["args"]["name"].get<std::string>());
    }
    EXPECT_EQ(chunks, (Calls{"started Capsule", "completed", "started Capsule"}));
}

} // namespace

namespace gametest {
INSTANTIATE_TYPED_TEST_SUITE_P(CapsulePhase, DispatcherTest, CapsuleDispatcher);
} // namespace gametest
