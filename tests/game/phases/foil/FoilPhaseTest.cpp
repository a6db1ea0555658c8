/*
 * Exercises the foil step's dispatcher against a fake variant: which row it hosts, what it reports
 * around that variant and when it preloads the next egg. FoilDispatcher holds the set-up and the
 * expected words that the shared typed DispatcherTest suite takes as its parameter, and the same
 * suite's fixture is the base of FoilPhaseTest, which adds the cases peculiar to foil. Most checks
 * read the world's log, so tests fill the level data first, launch the dispatcher, step frames and
 * then compare log lines and analytics. Player data and the stash are reached through statics, so
 * leftovers there would show in later tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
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
#include "tests/game/support/DispatcherTests.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/FakeVariant.h"
#include "tests/game/support/FakeVariantRows.h"

namespace {

using Code::Utility::AddressablesUtility;
using engine::LogLevel;
using gametest::FakeAssets;
using FakeFoilVariant = gametest::FakeVariant<IFoilPhase>;

// The foil step as the level finds it: a model-set system whose next level unlocks a Beach set,
// its egg already loaded, and a sticker database of one set.
struct FoilDispatcher : gametest::DispatcherTraits<FoilPhase, IFoilPhase, FakeFoilVariant,
                                                    Code::Data::FoilPhaseLinksData, FoilLevelPhase> {
    static constexpr gametest::DispatcherWords words = {"FoilPhase", "foil", "IFoilPhase", "foil chunk start",
                                                        "close chunk", "Foil", 1, true};
    static constexpr ModelSetType defaultSetType = Ghosts;
    static std::vector<PhaseTyped<IFoilPhase>>& Rows(Data& data) { return data.foilPhases; }

    static std::vector<std::string> launchReports() {
        return {"trackLevelStarted", "trackChunkStarted", "trackChunkCompleted"};
    }
    // Gives the launch a next set to find: its achieveLevel is one above the player's current
    // level, so a player at level 4 gets a Beach set unlocking at 5. The ordering test's
    // "Preloading egg Beach" line depends on this set.
    static void Prepare(FakeAssets& fakes) {
        ModelSetSystem& system = BuildModelSetSystem();
        auto nextSet = std::make_shared<ModelSet>();
        nextSet->setType = Beach;
        nextSet->achieveLevel = PlayerData::Instance()->level.Value() + 1;
        // Already in: the preload names the set and has nothing more to do.
        fakes.Add("Egg_Beach", FakeAssets::Mode::Finishes, FakeAssets::Kind::Template);
        nextSet->eggPrefab = fakes.TemplateReference("Egg_Beach");
        AddressablesUtility::PreloadAssetAsync(nextSet->eggPrefab);
        // One frame lets the requested load finish before the set joins the list, so a launch
        // meets an egg that is already in.
        fakes.Step();
        system.modelSetData->modelSetList.push_back(nextSet);
    }
    // The stash is static and outlives a test. The ordering test expects exactly one sticker set
    // in it, which entries left by an earlier test would break.
    static void Tidy() { GameStash::stickerSetDatas.clear(); }

    // Built in one construction scope, so set-up sees every field.
    static ModelSetSystem& BuildModelSetSystem() {
        engine::ConstructionScope scope;
        auto& system = gametest::CreateModelSetSystem();
        auto stickers = std::make_shared<StickerSetData>();
        stickers->name = "Sticker set Zoo";
        auto& database = engine::GameObject::Create("Database").AddComponent<Database>();
        database.databaseCollection = std::make_shared<DatabaseCollection>();
        database.databaseCollection->stickerSetsDatabase = std::make_shared<StickerSetDatabase>();
        // The collection holds a single set, whose name is the text the ordering test looks for
        // once the chunk has started.
        database.databaseCollection->stickerSetsDatabase->datas = {stickers};
        return system;
    }
};

class FoilPhaseTest : public gametest::DispatcherTest<FoilDispatcher> {
protected:
    // For each info line holding one of `fragments`, in log order, the fragment it holds.
    std::vector<std::string> InfoTrace(const std::vector<std::string>& fragments) const {
        std::vector<std::string> trace;
        for (const auto& line : world.log()) {
            if (line.level != LogLevel::Info) continue;
            // There is no break after a match: a line holding two fragments adds both, in the
            // order of `fragments`, and a line logged twice adds its fragment twice. Comparing the
            // trace with the expected list therefore catches repeats as well as wrong order.
            for (const auto& fragment : fragments)
                if (line.text.find(fragment) != std::string::npos) trace.push_back(fragment);
        }
        return trace;
    }
};

TEST_F(FoilPhaseTest, TheDefaultTypeIsGhosts) { EXPECT_EQ(FoilPhase().defaultSetType, Ghosts); }

TEST_F(FoilPhaseTest, PlayAndEndReportAroundTheVariantInTheirOrder) {
    ChooseSet(Ghosts);
    // Level 7 has to come back in both the log line and the analytics arguments. It is also past
    // the banner's starting level of 3, so the banner line belongs in the expected order.
    PlayerData::Instance()->globalLevel.SetValue(7);
    phaseData->foilPhases = {FakeRow(Ghosts, "ghosts")};
    // Lines logged during set-up would otherwise enter the trace.
    world.ClearLog();
    FoilPhase& dispatcher = Launch();
    // With the fake completing on each frame, the single step below is enough to carry the phase
    // from Play to End.
    Hosted(dispatcher)->completesEveryFrame = true;
    world.Step();

    // The list is both the filter and the expected result, so unrelated info lines may come
    // between these without failing the test.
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
    // A fatal check, because the lines below index the first three entries.
    ASSERT_EQ(analytics.size(), 3u);
    EXPECT_EQ(analytics[0]["args"], nlohmann::json({{"tag", "Ghosts"}, {"level", 7}}));
    EXPECT_EQ(analytics[1]["args"], nlohmann::json({{"name", "Foil"}, {"sequenceNumber", 1}}));
    EXPECT_EQ(analytics[2]["event"], "trackChunkCompleted");
}

TEST_F(FoilPhaseTest, WithoutAChosenSetTheLevelStartIsReportedUnderTheDefaultType) {
    PlayerData::Instance()->globalLevel.SetValue(2);
    // No set is chosen here. Ghosts is both the first row and the built-in default, so only a
    // dispatcher that follows the changed defaultSetType ends up with the "halloween" label.
    phaseData->foilPhases = {FakeRow(Ghosts, "ghosts"), FakeRow(Halloween, "halloween")};
    FoilPhase& dispatcher = CreateDispatcher();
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
    // The two levels on either side of the boundary: 2 must stay silent and 3 must ask.
    for (const Case& c : std::vector<Case>{{2, false}, {3, true}}) {
        SCOPED_TRACE(c.level);
        PlayerData::Instance()->globalLevel.SetValue(c.level);
        phaseData->foilPhases = {FakeRow(Ghosts, "ghosts")};
        // Cleared per case, so the banner check sees only the launch of this level.
        world.ClearLog();
        FoilPhase& dispatcher = Launch();
        EXPECT_EQ(world.HasLog(LogLevel::Info, "Moravel: banner shown"), c.banner);
        dispatcher.Clear();
        world.Step();
    }
}

// Only the launch's Initialize preloads the next egg.
TEST_F(FoilPhaseTest, InitializeAsyncPreloadsNoNextEgg) {
    phaseData->foilPhases = {FakeRow(Ghosts, "ghosts")};
    FoilPhase& dispatcher = CreateDispatcher();
    dispatcher.StartSequence(dispatcher.InitializeAsync(std::make_shared<FoilLevelPhase>()));
    // The asynchronous path runs as a sequence over frames, so the variant is not there right
    // after the start and has to be waited for.
    ASSERT_TRUE(fakes.StepUntil([&] { return dispatcher.activePhase.get() != nullptr; }));
    EXPECT_EQ(HostedLabel(dispatcher), "ghosts");
    // A few more frames, so that a preload begun late would also be in the log before its absence
    // is checked.
    fakes.Step(3);
    EXPECT_FALSE(world.HasLog(LogLevel::Info, "Preloading egg"));
}

} // namespace

namespace gametest {
// The instantiation stands in gametest because googletest looks up the names it generated for a
// typed suite in the namespace where the suite was registered.
INSTANTIATE_TYPED_TEST_SUITE_P(FoilPhase, DispatcherTest, FoilDispatcher);
} // namespace gametest
