#include <gtest/gtest.h>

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
#include "game/core/CrashPhaseLinksData.h"
#include "game/phases/crash/CrashPhase.h"
#include "tests/game/phases/crash/CrashVariantFixture.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/FakeVariantRows.h"

namespace {

using Code::Utility::AddressablesUtility;
using engine::LogLevel;
using gametest::FakeAssets;

// A variant that notes each call as "<label>.<call>" and completes on command; it may raise its
// completion again from its End, as a careless variant could.
class FakeCrashVariant : public engine::Behaviour, public ICrashPhase {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    // Called with every call noted, after it is noted.
    static std::function<void(std::string_view)>& Observer() {
        static std::function<void(std::string_view)> observer;
        return observer;
    }

    engine::Transform& Transform() override { return transform(); }
    engine::Event<>& OnComplete() override { return onComplete; }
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

    void Complete() { onComplete.Raise(); }

    std::string label;
    bool completesAgainOnEnd = false;
    const LevelPhase* initializedWith = nullptr;

private:
    void Note(std::string_view call) {
        Journal().push_back(label + "." + std::string(call));
        if (Observer()) Observer()(Journal().back());
    }

    engine::Event<> onComplete;
};

class CrashPhaseTest : public crashtest::CrashVariantFixture,
                       protected gametest::FakeVariantRows<CrashPhase, ICrashPhase, FakeCrashVariant> {
protected:
    CrashPhaseTest() : FakeVariantRows(world) {
        FakeCrashVariant::Journal().clear();
        FakeCrashVariant::Observer() = nullptr;
        phaseData = std::make_shared<Code::Data::CrashPhaseLinksData>();
    }
    ~CrashPhaseTest() override { FakeCrashVariant::Observer() = nullptr; }

    CrashPhase& Dispatcher() { return CreateDispatcher("CrashPhase", phaseData); }
    CrashPhase& Launch() { return FakeVariantRows::Launch(Dispatcher(), record, completions); }

    std::shared_ptr<Code::Data::CrashPhaseLinksData> phaseData;
};

TEST_F(CrashPhaseTest, TheHostedVariantIsTheFirstRowOfTheChosenSetElseOfTheDefaultType) {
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
        {"own row after the default's", true, Roblox, Beach, {{Beach, "beach"}, {Roblox, "roblox"}}, "roblox", ""},
        {"the earlier of two", true, Roblox, Beach, {{Roblox, "roblox 1"}, {Beach, "beach"}, {Roblox, "roblox 2"}}, "roblox 1", ""},
        {"the default overridden", false, Monsters, Halloween, {{Beach, "beach"}, {Halloween, "halloween"}}, "halloween", ""},
        {"a set without a row", true, Swampy, Beach, {{Monsters, "monsters"}, {Beach, "beach"}}, "beach",
         "CrashPhase: no crash phase row for set type Swampy; the Beach row serves instead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStash::set = nullptr;
        if (c.chooseSet) ChooseSet(c.chosen);
        phaseData->crashPhases.clear();
        for (const auto& [type, label] : c.rows) phaseData->crashPhases.push_back(FakeRow(type, label));
        world.ClearLog();
        CrashPhase& dispatcher = Dispatcher();
        dispatcher.defaultSetType = c.defaultSetType;
        dispatcher.Initialize(record);

        ASSERT_EQ(HostedLabel(dispatcher), c.hosted);
        FakeCrashVariant& variant = *Hosted(dispatcher);
        EXPECT_EQ(variant.initializedWith, &record);
        EXPECT_EQ(variant.transform().parent(), &dispatcher.transform());
        EXPECT_EQ(variant.transform().localPosition(), engine::Vector3(1, 2, 3)) << "the template's pose, as local";
        EXPECT_EQ(world.CountLog(LogLevel::Error, "CrashPhase"), c.error.empty() ? 0 : 1);
        if (!c.error.empty()) {
            EXPECT_TRUE(world.HasLog(LogLevel::Error, c.error));
        }
        dispatcher.Clear();
        world.Step();
    }
}

TEST_F(CrashPhaseTest, TheDefaultTypeIsBeach) { EXPECT_EQ(CrashPhase().defaultSetType, Beach); }

TEST_F(CrashPhaseTest, WithoutAUsableRowTheStepSaysSoAndCompletesTheNextFrameOnce) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"no default row", [this] { phaseData->crashPhases = {FakeRow(Monsters, "monsters")}; },
         "no usable crash phase row for set type (none chosen) nor Beach; the crash step is skipped"},
        {"a chosen set and no default row", [this] {
             ChooseSet(Swampy);
             phaseData->crashPhases = {FakeRow(Monsters, "monsters")};
         }, "no usable crash phase row for set type Swampy nor Beach"},
        {"no registry", [this] { phaseData = nullptr; }, "CrashPhase: no crash phase registry"},
        {"a template without a variant", [this] {
             phaseData->crashPhases = {Row(Beach, "bare", []() -> engine::GameObject& { return engine::GameObject::Create("bare"); })};
         }, "CrashPhase: the template 'bare' carries no ICrashPhase"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStash::set = nullptr;
        phaseData = std::make_shared<Code::Data::CrashPhaseLinksData>();
        c.prepare();
        completions = 0;
        world.ClearLog();
        CrashPhase& dispatcher = Launch();
        EXPECT_TRUE(world.HasLog(LogLevel::Error, c.error));
        EXPECT_EQ(dispatcher.activePhase.get(), nullptr);
        EXPECT_EQ(completions, 0) << "not from inside Play";
        world.Step();
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(world.HasLog(LogLevel::Info, "close chunk"));
        world.Step(3);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(dispatcher.transform().childCount(), 0) << "a template without a variant is not kept";
        dispatcher.Clear();
        world.Step();
    }
}

TEST_F(CrashPhaseTest, TheVariantsCompletionReachesTheLevelOnceHoweverOftenItIsRaised) {
    for (bool againOnEnd : {false, true}) {
        SCOPED_TRACE(againOnEnd);
        phaseData->crashPhases = {FakeRow(Beach, "beach")};
        completions = 0;
        CrashPhase& dispatcher = Launch();
        FakeCrashVariant& variant = *Hosted(dispatcher);
        variant.completesAgainOnEnd = againOnEnd;
        variant.Complete();
        EXPECT_EQ(completions, 1);
        variant.Complete();
        world.Step();
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(FakeCrashVariant::Journal().back(), "beach.End");
        dispatcher.Clear();
        world.Step();
        FakeCrashVariant::Journal().clear();
    }
}

TEST_F(CrashPhaseTest, PlayReportsTheChunkAfterPlayingTheVariantAndEndReportsItBeforeEndingIt) {
    phaseData->crashPhases = {FakeRow(Beach, "beach")};
    std::vector<std::string> seen;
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

TEST_F(CrashPhaseTest, ClearTakesTheVariantWithTheDispatcher) {
    phaseData->crashPhases = {FakeRow(Beach, "beach")};
    CrashPhase& dispatcher = Launch();
    engine::Ref<CrashPhase> host = &dispatcher;
    engine::Ref<FakeCrashVariant> variant = Hosted(dispatcher);
    dispatcher.Clear();
    EXPECT_TRUE(variant) << "deferred to the end of the frame";
    world.Step();
    EXPECT_FALSE(host);
    EXPECT_FALSE(variant);
}

TEST_F(CrashPhaseTest, InitializeAsyncBuildsFromTheTemplateOnlyOnceItHasLoaded) {
    phaseData->crashPhases = {Row(Beach, "slow", {}, FakeAssets::Mode::Held)};
    CrashPhase& dispatcher = Dispatcher();
    dispatcher.StartSequence(dispatcher.InitializeAsync(std::make_shared<CrashLevelPhase>()));
    fakes.Step(3);
    EXPECT_EQ(dispatcher.transform().childCount(), 0);
    EXPECT_FALSE(world.HasLog(LogLevel::Warning, "was not preloaded")) << "no blocking load on the spot";

    fakes.Finish("slow");
    // The fake's template holds an empty object: built, found to carry no variant, dropped.
    ASSERT_TRUE(fakes.StepUntil([&] { return world.HasLog(LogLevel::Error, "the template 'slow' carries no ICrashPhase"); }));
    EXPECT_TRUE(AddressablesUtility::IsLoaded(fakes.TemplateReference("slow")));
}

TEST_F(CrashPhaseTest, HidePhasesMakesEveryRowsLaterInstancesStartHidden) {
    phaseData->crashPhases = {FakeRow(Beach, "beach"), FakeRow(Roblox, "roblox")};
    CrashPhase& dispatcher = Dispatcher();
    dispatcher.HidePhases();
    for (const auto& row : phaseData->crashPhases) {
        engine::GameObject& instance = engine::Instantiate(*row.PhaseObject());
        EXPECT_FALSE(instance.activeSelf()) << instance.name();
    }
}

// The standard variant hosted for real, driven as the level launch drives the step.
TEST_F(CrashPhaseTest, WithNoSetTheBeachRowHostsTheStandardVariantWithTheMonstersShellAndCompletesOnce) {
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
