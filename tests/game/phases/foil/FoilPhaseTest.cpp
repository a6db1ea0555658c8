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
#include "game/core/Database.h"
#include "game/core/DatabaseCollection.h"
#include "game/core/FoilPhaseLinksData.h"
#include "game/core/GameStash.h"
#include "game/core/LevelPhase.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "game/core/StickerSetDatabase.h"
#include "game/phases/assembly/StickerSetData.h"
#include "game/phases/foil/FoilPhase.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/FakeVariantRows.h"
#include "tests/game/support/GameTest.h"

namespace {

using Code::Utility::AddressablesUtility;
using engine::LogLevel;
using gametest::FakeAssets;

// A variant that logs each call as "variant <label>.<call>", so its calls fall in order among
// the dispatcher's own lines; once told to complete it raises its completion on every frame,
// as some variants do.
class FakeFoilVariant : public engine::Behaviour, public IFoilPhase {
public:
    engine::Transform& Transform() override { return transform(); }
    engine::Event<>& OnComplete() override { return onComplete; }
    void Initialize(const LevelPhase& levelPhase) override {
        initializedWith = &levelPhase;
        Note("Initialize");
    }
    void Play() override { Note("Play"); }
    void End() override { Note("End"); }
    void Clear() override { Note("Clear"); }

    std::string label;
    bool completed = false;
    const LevelPhase* initializedWith = nullptr;

protected:
    void OnUpdate() override {
        if (completed) onComplete.Raise();
    }

private:
    void Note(std::string_view call) const { engine::Log::Info("variant " + label + "." + std::string(call)); }

    engine::Event<> onComplete;
};

// The foil step as the level finds it: a model-set system whose next level unlocks a Beach set,
// its egg already loaded, a sticker database of one set, and a registry of fake variant rows.
class FoilPhaseTest : public gametest::GameTest,
                      protected gametest::FakeVariantRows<FoilPhase, IFoilPhase, FakeFoilVariant> {
protected:
    FoilPhaseTest() : FakeVariantRows(world) {
        ModelSetSystem& system = BuildModelSetSystem();
        auto nextSet = std::make_shared<ModelSet>();
        nextSet->setType = Beach;
        nextSet->achieveLevel = PlayerData::Instance()->level.Value() + 1;
        // Already in: the preload names the set and has nothing more to do.
        fakes.Add("Egg_Beach", FakeAssets::Mode::Finishes, FakeAssets::Kind::Template);
        nextSet->eggPrefab = fakes.TemplateReference("Egg_Beach");
        AddressablesUtility::PreloadAssetAsync(nextSet->eggPrefab);
        fakes.Step();
        system.modelSetData->modelSetList.push_back(nextSet);

        GameStash::set = nullptr;
        phaseData = std::make_shared<Code::Data::FoilPhaseLinksData>();
    }
    ~FoilPhaseTest() override {
        GameStash::set = nullptr;
        GameStash::stickerSetDatas.clear();
    }

    // Built in one construction scope, so set-up sees every field.
    static ModelSetSystem& BuildModelSetSystem() {
        engine::ConstructionScope scope;
        auto& system = engine::GameObject::Create("ModelSetSystem").AddComponent<ModelSetSystem>();
        system.modelSetData = std::make_shared<ModelSetData>();
        system.stickersCollection = std::make_shared<StickersCollectionData>();
        system.foilPhaseData = std::make_shared<Code::Data::FoilPhaseLinksData>();
        system.crashPhaseData = std::make_shared<Code::Data::CrashPhaseLinksData>();
        system.capsulePhase = std::make_shared<Core::Data::CapsulePhaseLinksData>();
        auto stickers = std::make_shared<StickerSetData>();
        stickers->name = "Sticker set Zoo";
        auto& database = engine::GameObject::Create("Database").AddComponent<Database>();
        database.databaseCollection = std::make_shared<DatabaseCollection>();
        database.databaseCollection->stickerSetsDatabase = std::make_shared<StickerSetDatabase>();
        database.databaseCollection->stickerSetsDatabase->datas = {stickers};
        return system;
    }

    static void ChooseSet(ModelSetType type) {
        GameStash::set = std::make_shared<ModelSet>();
        GameStash::set->setType = type;
    }

    // A template whose root carries no variant.
    PhaseTyped<IFoilPhase> BareRow(ModelSetType type, const std::string& name) {
        return Row(type, name, [name]() -> engine::GameObject& { return engine::GameObject::Create(name); });
    }

    FoilPhase& Dispatcher() { return CreateDispatcher("FoilPhase", phaseData); }
    FoilPhase& Launch() { return FakeVariantRows::Launch(Dispatcher(), record, completions); }

    // For each info line holding one of `fragments`, in log order, the fragment it holds.
    std::vector<std::string> InfoTrace(const std::vector<std::string>& fragments) const {
        std::vector<std::string> trace;
        for (const auto& line : world.log()) {
            if (line.level != LogLevel::Info) continue;
            for (const auto& fragment : fragments)
                if (line.text.find(fragment) != std::string::npos) trace.push_back(fragment);
        }
        return trace;
    }

    std::shared_ptr<Code::Data::FoilPhaseLinksData> phaseData;
    FoilLevelPhase record;
    int completions = 0;
};

TEST_F(FoilPhaseTest, TheHostedVariantIsTheFirstRowOfTheChosenSetElseOfTheDefaultType) {
    struct Case {
        const char* name;
        bool chooseSet;
        ModelSetType chosen;
        std::string hosted;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"a Beach set: the first Beach row", true, Beach, "beach B", ""},
        {"no set: the Ghosts row", false, Monsters, "ghosts A", ""},
        {"a Ghosts set", true, Ghosts, "ghosts A", ""},
        {"a set without a row", true, Swampy, "ghosts A",
         "FoilPhase: no foil phase row for set type Swampy; the Ghosts row serves instead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStash::set = nullptr;
        if (c.chooseSet) ChooseSet(c.chosen);
        phaseData->foilPhases = {FakeRow(Ghosts, "ghosts A"), FakeRow(Beach, "beach B"), FakeRow(Beach, "beach C")};
        world.ClearLog();
        FoilPhase& dispatcher = Dispatcher();
        dispatcher.Initialize(record);

        ASSERT_EQ(HostedLabel(dispatcher), c.hosted);
        FakeFoilVariant& variant = *Hosted(dispatcher);
        EXPECT_EQ(variant.initializedWith, &record);
        EXPECT_EQ(variant.transform().parent(), &dispatcher.transform());
        EXPECT_EQ(variant.transform().localPosition(), engine::Vector3(1, 2, 3)) << "the template's pose, as local";
        EXPECT_EQ(world.CountLog(LogLevel::Error, "FoilPhase: "), c.error.empty() ? 0 : 1);
        if (!c.error.empty()) {
            EXPECT_TRUE(world.HasLog(LogLevel::Error, c.error));
        }
        dispatcher.Clear();
        world.Step();
    }
}

TEST_F(FoilPhaseTest, TheDefaultTypeIsGhosts) { EXPECT_EQ(FoilPhase().defaultSetType, Ghosts); }

TEST_F(FoilPhaseTest, AnUnusableRowOfTheChosenTypeGivesWayToTheDefaultRowNamingTheType) {
    struct Case {
        const char* name;
        std::function<PhaseTyped<IFoilPhase>()> beachRow;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"no IFoilPhase on the root", [this] { return BareRow(Beach, "bare beach"); },
         "FoilPhase: the template 'bare beach' carries no IFoilPhase (set type Beach)"},
        {"a template that failed to load", [this] {
             PhaseTyped<IFoilPhase> row = Row(Beach, "broken beach", {}, FakeAssets::Mode::Fails);
             AddressablesUtility::PreloadAssetAsync(fakes.TemplateReference("broken beach"));
             fakes.Step(2);
             return row;
         }, "FoilPhase: the template of the Beach row did not load"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseSet(Beach);
        phaseData->foilPhases = {c.beachRow(), FakeRow(Ghosts, "ghosts")};
        world.ClearLog();
        FoilPhase& dispatcher = Dispatcher();
        dispatcher.Initialize(record);

        EXPECT_EQ(HostedLabel(dispatcher), "ghosts");
        EXPECT_TRUE(world.HasLog(LogLevel::Error, c.error));
        EXPECT_TRUE(world.HasLog(LogLevel::Error, "FoilPhase: the Beach row is unusable; the Ghosts row serves instead"));
        world.Step();
        EXPECT_EQ(dispatcher.transform().childCount(), 1) << "a template without a variant is not kept";
        dispatcher.Clear();
        world.Step();
    }
}

TEST_F(FoilPhaseTest, WithoutAUsableRowTheStepSaysSoAndCompletesTheNextFrameOnce) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"no default row", [this] { phaseData->foilPhases = {FakeRow(Beach, "beach")}; },
         "FoilPhase: no usable foil phase row for set type (none chosen) nor Ghosts; the foil step is skipped"},
        {"an unusable chosen row and no default row", [this] {
             ChooseSet(Beach);
             phaseData->foilPhases = {BareRow(Beach, "bare beach")};
         }, "FoilPhase: no usable foil phase row for set type Beach nor Ghosts"},
        {"an unusable default row", [this] {
             ChooseSet(Beach);
             phaseData->foilPhases = {BareRow(Beach, "bare beach 2"), BareRow(Ghosts, "bare ghosts")};
         }, "FoilPhase: no usable foil phase row for set type Beach nor Ghosts"},
        {"no registry", [this] { phaseData = nullptr; }, "FoilPhase: no foil phase registry; the foil step is skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStash::set = nullptr;
        phaseData = std::make_shared<Code::Data::FoilPhaseLinksData>();
        c.prepare();
        completions = 0;
        world.ClearLog();
        FoilPhase& dispatcher = Launch();
        EXPECT_TRUE(world.HasLog(LogLevel::Error, c.error));
        EXPECT_EQ(dispatcher.activePhase.get(), nullptr);
        EXPECT_TRUE(world.HasLog(LogLevel::Info, "foil chunk start")) << "the level is still reported";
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

TEST_F(FoilPhaseTest, AVariantCompletingOnEveryFrameAdvancesTheLevelOnce) {
    phaseData->foilPhases = {FakeRow(Ghosts, "ghosts")};
    FoilPhase& dispatcher = Launch();
    Hosted(dispatcher)->completed = true;
    world.Step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "variant ghosts.End"), 1);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "close chunk"), 1);
}

// The level's handler may end and clear the step from inside the relay, while the variant goes
// on raising its completion in the same frame.
TEST_F(FoilPhaseTest, ClearingTheStepFromInsideItsCompletionTakesTheVariantWithIt) {
    phaseData->foilPhases = {FakeRow(Ghosts, "ghosts")};
    FoilPhase& dispatcher = Dispatcher();
    dispatcher.Initialize(record);
    dispatcher.OnComplete().Add([this, &dispatcher] {
        ++completions;
        dispatcher.End();
        dispatcher.Clear();
    });
    dispatcher.Play();
    engine::Ref<FoilPhase> host = &dispatcher;
    engine::Ref<FakeFoilVariant> variant = Hosted(dispatcher);
    variant->completed = true;
    world.Step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(host);
    EXPECT_FALSE(variant);
}

TEST_F(FoilPhaseTest, PlayAndEndReportAroundTheVariantInTheirOrder) {
    ChooseSet(Ghosts);
    PlayerData::Instance()->globalLevel.SetValue(7);
    phaseData->foilPhases = {FakeRow(Ghosts, "ghosts")};
    world.ClearLog();
    FoilPhase& dispatcher = Launch();
    Hosted(dispatcher)->completed = true;
    world.Step();

    const std::vector<std::string> order = {
        "variant ghosts.Initialize",
        "Preloading egg Beach",
        "variant ghosts.Play",
        R"("event":"trackLevelStarted")",
        "level started Ghosts, 7",
        R"("event":"trackChunkStarted")",
        "foil chunk start",
        "Moravel: banner shown",
        "Sticker set Zoo",
        R"("event":"trackChunkCompleted")",
        "close chunk",
        "variant ghosts.End",
    };
    EXPECT_EQ(InfoTrace(order), order);
    ASSERT_EQ(GameStash::stickerSetDatas.size(), 1u) << "the level's sticker sets start loading at End";

    auto analytics = AnalyticsLines();
    ASSERT_EQ(analytics.size(), 3u);
    EXPECT_EQ(analytics[0]["args"], nlohmann::json({{"tag", "Ghosts"}, {"level", 7}}));
    EXPECT_EQ(analytics[1]["args"], nlohmann::json({{"name", "Foil"}, {"sequenceNumber", 1}}));
    EXPECT_EQ(analytics[2]["event"], "trackChunkCompleted");
}

TEST_F(FoilPhaseTest, WithoutAChosenSetTheLevelStartIsReportedUnderTheDefaultType) {
    PlayerData::Instance()->globalLevel.SetValue(2);
    phaseData->foilPhases = {FakeRow(Ghosts, "ghosts"), FakeRow(Halloween, "halloween")};
    FoilPhase& dispatcher = Dispatcher();
    dispatcher.defaultSetType = Halloween;
    dispatcher.Initialize(record);
    dispatcher.Play();
    EXPECT_EQ(HostedLabel(dispatcher), "halloween");
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "level started Halloween, 2"));
    auto analytics = AnalyticsLines();
    ASSERT_FALSE(analytics.empty());
    EXPECT_EQ(analytics[0]["args"], nlohmann::json({{"tag", "Halloween"}, {"level", 2}}));
}

TEST_F(FoilPhaseTest, PlayAsksForTheBannerFromTheThirdLevelOn) {
    struct Case {
        int level;
        bool banner;
    };
    for (const Case& c : std::vector<Case>{{2, false}, {3, true}}) {
        SCOPED_TRACE(c.level);
        PlayerData::Instance()->globalLevel.SetValue(c.level);
        phaseData->foilPhases = {FakeRow(Ghosts, "ghosts")};
        world.ClearLog();
        FoilPhase& dispatcher = Launch();
        EXPECT_EQ(world.HasLog(LogLevel::Info, "Moravel: banner shown"), c.banner);
        dispatcher.Clear();
        world.Step();
    }
}

TEST_F(FoilPhaseTest, InitializeAsyncBuildsOnlyOnceTheTemplateHasLoadedAndPreloadsNoNextEgg) {
    phaseData->foilPhases = {Row(Ghosts, "slow", {}, FakeAssets::Mode::Held)};
    FoilPhase& dispatcher = Dispatcher();
    dispatcher.StartSequence(dispatcher.InitializeAsync(std::make_shared<FoilLevelPhase>()));
    fakes.Step(3);
    EXPECT_EQ(dispatcher.transform().childCount(), 0);
    EXPECT_FALSE(world.HasLog(LogLevel::Warning, "was not preloaded")) << "no blocking load on the spot";

    fakes.Finish("slow");
    // The fake's template holds an empty object: built, found to carry no variant, dropped.
    ASSERT_TRUE(fakes.StepUntil([&] { return world.HasLog(LogLevel::Error, "the template 'slow' carries no IFoilPhase"); }));
    EXPECT_FALSE(world.HasLog(LogLevel::Info, "Preloading egg"));
}

} // namespace
