#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/CapsulePhaseLinksData.h"
#include "game/core/GameStash.h"
#include "game/core/LevelData.h"
#include "game/core/LevelPhase.h"
#include "game/core/Runtime.h"
#include "game/phases/capsule/CapsulePhase.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/FakeVariantRows.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/SpineScene.h"
#include "tests/game/support/TestPhase.h"

namespace {

using Code::Utility::AddressablesUtility;
using engine::LogLevel;
using gametest::FakeAssets;
using Journal = std::vector<std::string>;

// A capsule variant that notes each call as "<label>.<call>" and raises its events on command;
// it may complete again from its End, as a careless variant could.
class FakeCapsuleVariant : public engine::Behaviour, public ICapsulePhase {
public:
    static Journal& Notes() {
        static Journal notes;
        return notes;
    }
    // Called with every call noted, after it is noted.
    static std::function<void(std::string_view)>& Observer() {
        static std::function<void(std::string_view)> observer;
        return observer;
    }

    engine::Transform& Transform() override { return transform(); }
    engine::Event<>& OnComplete() override { return onComplete; }
    engine::Event<>& OnEpicDiscard() override { return onEpicDiscard; }
    engine::Event<>& OnCapsuleOpened() override { return onCapsuleOpened; }
    void Initialize(const LevelPhase& levelPhase) override {
        initializedWith = &levelPhase;
        Note("Initialize");
    }
    void Play() override { Note("Play"); }
    void End() override {
        Note("End");
        if (completesAgainOnEnd) onComplete.Raise();
    }
    void Clear() override { Note("Clear"); }

    void Open() { onCapsuleOpened.Raise(); }
    void Complete() { onComplete.Raise(); }
    // As the standard variant turns the toy down: opened, then refused in the offer's answer,
    // and its own code goes on after the restart was asked for.
    void OpenAndRefuse() {
        onCapsuleOpened.Raise();
        onEpicDiscard.Raise();
        Note("after the refusal");
    }

    std::string label;
    bool completesAgainOnEnd = false;
    const LevelPhase* initializedWith = nullptr;

private:
    void Note(std::string_view call) {
        Notes().push_back(label + "." + std::string(call));
        if (Observer()) Observer()(Notes().back());
    }

    engine::Event<> onComplete;
    engine::Event<> onEpicDiscard;
    engine::Event<> onCapsuleOpened;
};

class CapsulePhaseTest : public gametest::GameTest,
                         protected gametest::FakeVariantRows<CapsulePhase, ICapsulePhase, FakeCapsuleVariant> {
protected:
    CapsulePhaseTest() : FakeVariantRows(world) {
        FakeCapsuleVariant::Notes().clear();
        FakeCapsuleVariant::Observer() = nullptr;
        // What earlier tests' launchers left behind: only dead objects' handlers.
        CapsulePhase::OnEpicDiscard.Clear();
        GameStash::set = nullptr;
        phaseData = std::make_shared<Core::Data::CapsulePhaseLinksData>();
    }
    ~CapsulePhaseTest() override {
        FakeCapsuleVariant::Observer() = nullptr;
        CapsulePhase::OnEpicDiscard.Clear();
        GameStash::set = nullptr;
    }

    static void ChooseSet(ModelSetType type) {
        GameStash::set = std::make_shared<ModelSet>();
        GameStash::set->setType = type;
    }
    PhaseTyped<ICapsulePhase> BareRow(ModelSetType type, const std::string& name) {
        return Row(type, name, [name]() -> engine::GameObject& { return engine::GameObject::Create(name); });
    }

    CapsulePhase& Dispatcher() { return CreateDispatcher("CapsulePhase", phaseData); }
    CapsulePhase& Launch() { return FakeVariantRows::Launch(Dispatcher(), record, completions); }

    // Counts the relayed refusals while `owner` lives.
    void CountDiscards(const engine::Object& owner) {
        CapsulePhase::OnEpicDiscard.Add([this] { ++discards; }, &owner);
    }

    std::shared_ptr<Core::Data::CapsulePhaseLinksData> phaseData;
    CapsuleLevelPhase record;
    int completions = 0;
    int discards = 0;
};

TEST_F(CapsulePhaseTest, TheHostedVariantIsTheFirstRowOfTheChosenSetElseOfTheDefaultType) {
    struct Case {
        const char* name;
        bool chooseSet;
        ModelSetType chosen;
        ModelSetType defaultSetType;
        std::vector<std::pair<ModelSetType, std::string>> rows;
        std::string hosted;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"no set: Beach", false, Monsters, Beach, {{Monsters, "monsters"}, {Beach, "beach"}}, "beach", ""},
        {"no set: the earlier Beach row", false, Monsters, Beach, {{Beach, "beach 1"}, {Beach, "beach 2"}}, "beach 1", ""},
        {"the set's own row, not the default's", true, Roblox, Beach, {{Beach, "beach"}, {Roblox, "roblox"}}, "roblox", ""},
        {"the earlier of two", true, Roblox, Beach, {{Roblox, "roblox 1"}, {Beach, "beach"}, {Roblox, "roblox 2"}}, "roblox 1", ""},
        {"the default overridden", false, Monsters, Halloween, {{Beach, "beach"}, {Halloween, "halloween"}}, "halloween", ""},
        {"a set without a row", true, Swampy, Beach, {{Monsters, "monsters"}, {Beach, "beach"}}, "beach",
         "CapsulePhase: no capsule phase row for set type Swampy; the Beach row serves instead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStash::set = nullptr;
        if (c.chooseSet) ChooseSet(c.chosen);
        phaseData->capsulePhases.clear();
        for (const auto& [type, label] : c.rows) phaseData->capsulePhases.push_back(FakeRow(type, label));
        world.ClearLog();
        CapsulePhase& dispatcher = Dispatcher();
        dispatcher.defaultSetType = c.defaultSetType;
        dispatcher.Initialize(record);

        ASSERT_EQ(HostedLabel(dispatcher), c.hosted);
        FakeCapsuleVariant& variant = *Hosted(dispatcher);
        EXPECT_EQ(variant.initializedWith, &record);
        EXPECT_EQ(variant.transform().parent(), &dispatcher.transform());
        EXPECT_EQ(variant.transform().localPosition(), engine::Vector3(1, 2, 3)) << "the template's pose, as local";
        EXPECT_EQ(world.CountLog(LogLevel::Error, "CapsulePhase"), c.error.empty() ? 0 : 1);
        if (!c.error.empty()) {
            EXPECT_TRUE(world.HasLog(LogLevel::Error, c.error));
        }
        dispatcher.Clear();
        world.Step();
    }
}

TEST_F(CapsulePhaseTest, TheDefaultTypeIsBeach) { EXPECT_EQ(CapsulePhase().defaultSetType, Beach); }

// Nothing to open: the step says so, completes a frame later whatever the frame time, and its
// chunk is closed as it ends, so the report stays paired.
TEST_F(CapsulePhaseTest, WithoutAUsableRowTheStepSaysSoAndCompletesTheNextFrameOnce) {
    struct Case {
        const char* name;
        double frameTime;
        std::function<void()> prepare;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"no default row", 1.0 / 60, [this] { phaseData->capsulePhases = {FakeRow(Monsters, "monsters")}; },
         "CapsulePhase: no usable capsule phase row for set type (none chosen) nor Beach; the capsule step is skipped"},
        {"a chosen set and no default row", 0.05, [this] {
             ChooseSet(Swampy);
             phaseData->capsulePhases = {FakeRow(Monsters, "monsters")};
         }, "CapsulePhase: no usable capsule phase row for set type Swampy nor Beach"},
        {"no registry", 1.0 / 30, [this] { phaseData = nullptr; }, "CapsulePhase: no capsule phase registry"},
        {"a template without a variant", 0.1, [this] { phaseData->capsulePhases = {BareRow(Beach, "bare")}; },
         "CapsulePhase: the template 'bare' carries no ICapsulePhase"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.SetFrameTime(c.frameTime);
        GameStash::set = nullptr;
        phaseData = std::make_shared<Core::Data::CapsulePhaseLinksData>();
        c.prepare();
        completions = 0;
        world.ClearLog();
        const size_t reportsBefore = AnalyticsLines().size();
        CapsulePhase& dispatcher = Launch();
        EXPECT_TRUE(world.HasLog(LogLevel::Error, c.error));
        EXPECT_EQ(dispatcher.activePhase.get(), nullptr);
        EXPECT_EQ(completions, 0) << "not from inside Play";
        world.Step();
        EXPECT_EQ(completions, 1);
        world.Step(3);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(world.CountLog(LogLevel::Info, "capsule chunk start"), 1);
        EXPECT_EQ(world.CountLog(LogLevel::Info, "chunk close"), 1);
        auto reports = AnalyticsLines();
        ASSERT_EQ(reports.size(), reportsBefore + 2);
        EXPECT_EQ(reports[reportsBefore]["args"], nlohmann::json({{"name", "Capsule"}, {"sequenceNumber", 3}}));
        EXPECT_EQ(reports[reportsBefore + 1]["event"], "trackChunkCompleted");
        EXPECT_EQ(dispatcher.transform().childCount(), 0) << "a template without a variant is not kept";
        dispatcher.Clear();
        world.Step();
    }
}

// The chunk opens after the variant plays and closes the moment the capsule has opened: not at
// the completion, and End only forwards.
TEST_F(CapsulePhaseTest, TheChunkOpensAfterTheVariantPlaysAndClosesWhenTheCapsuleHasOpened) {
    phaseData->capsulePhases = {FakeRow(Beach, "beach")};
    Journal seen;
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
    EXPECT_EQ(seen, (Journal{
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
        EXPECT_EQ(FakeCapsuleVariant::Notes().back(), "beach.End");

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
        FakeCapsuleVariant::Notes().clear();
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
    EXPECT_EQ(FakeCapsuleVariant::Notes().back(), "beach.after the refusal");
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

// The level ends and clears the step from inside the relayed completion, as it does after the
// last phase: the variant's code after its raise still runs on live objects.
TEST_F(CapsulePhaseTest, ClearingTheStepFromInsideItsCompletionTakesTheVariantWithIt) {
    phaseData->capsulePhases = {FakeRow(Beach, "beach")};
    CapsulePhase& dispatcher = Dispatcher();
    dispatcher.Initialize(record);
    dispatcher.OnComplete().Add([this, &dispatcher] {
        ++completions;
        dispatcher.End();
        dispatcher.Clear();
    });
    dispatcher.Play();
    engine::Ref<CapsulePhase> host = &dispatcher;
    engine::Ref<FakeCapsuleVariant> variant = Hosted(dispatcher);
    variant->completesAgainOnEnd = true;
    variant->Open();
    variant->Complete();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(variant) << "deferred to the end of the frame";
    world.Step();
    EXPECT_FALSE(host);
    EXPECT_FALSE(variant);
    EXPECT_EQ(FakeCapsuleVariant::Notes(), (Journal{"beach.Initialize", "beach.Play", "beach.End"}));
}

TEST_F(CapsulePhaseTest, InitializeAsyncBuildsFromTheTemplateOnlyOnceItHasLoaded) {
    phaseData->capsulePhases = {Row(Beach, "slow", {}, FakeAssets::Mode::Held)};
    CapsulePhase& dispatcher = Dispatcher();
    dispatcher.StartSequence(dispatcher.InitializeAsync(std::make_shared<CapsuleLevelPhase>()));
    fakes.Step(3);
    EXPECT_EQ(dispatcher.transform().childCount(), 0);
    EXPECT_FALSE(world.HasLog(LogLevel::Warning, "was not preloaded")) << "no blocking load on the spot";

    fakes.Finish("slow");
    // The fake's template holds an empty object: built, found to carry no variant, dropped.
    ASSERT_TRUE(fakes.StepUntil([&] { return world.HasLog(LogLevel::Error, "the template 'slow' carries no ICapsulePhase"); }));
    EXPECT_TRUE(AddressablesUtility::IsLoaded(fakes.TemplateReference("slow")));
}

// Built after a load, the variant is heard as after Initialize: a refusal that went unheard
// would leave the level waiting for ever.
TEST_F(CapsulePhaseTest, AVariantBuiltByInitializeAsyncIsHeardOnAllThreeEvents) {
    engine::GameObject& listener = engine::GameObject::Create("listener");
    CountDiscards(listener);
    phaseData->capsulePhases = {FakeRow(Beach, "beach")};
    CapsulePhase& dispatcher = Dispatcher();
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

TEST_F(CapsulePhaseTest, HidePhasesMakesEveryRowsLaterInstancesStartHidden) {
    phaseData->capsulePhases = {FakeRow(Beach, "beach"), FakeRow(Roblox, "roblox")};
    Dispatcher().HidePhases();
    for (const auto& row : phaseData->capsulePhases) {
        engine::GameObject& instance = engine::Instantiate(*row.PhaseObject());
        EXPECT_FALSE(instance.activeSelf()) << instance.name();
    }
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
    EXPECT_EQ(FakeCapsuleVariant::Notes().back(), "beach.after the refusal");
    EXPECT_EQ(gametest::TestPhase::Journal(), (Journal{"A.Clear"}));
    world.Step();
    EXPECT_FALSE(host);
    EXPECT_FALSE(variant);
    EXPECT_EQ(gametest::TestPhase::Journal(), (Journal{"A.Clear", "A.Initialize", "A.Play", "A.End"}));
    EXPECT_EQ(std::count(FakeCapsuleVariant::Notes().begin(), FakeCapsuleVariant::Notes().end(), "beach.End"), 0)
        << "cleared without End";
    world.Step();
    ASSERT_NE(engine::FindObjectOfType<CapsulePhase>(), nullptr) << "the capsule step is played again";

    Journal chunks;
    for (const auto& line : AnalyticsLines()) {
        const std::string event = line["event"].get<std::string>();
        if (event == "trackChunkCompleted") chunks.push_back("completed");
        if (event == "trackChunkStarted") chunks.push_back("started " + line["args"]["name"].get<std::string>());
    }
    EXPECT_EQ(chunks, (Journal{"started Capsule", "completed", "started Capsule"}));
}

} // namespace
