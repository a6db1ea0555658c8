/*
 * Exercises the list of toy sets: its order, the level at which each set is reached, the copies
 * added for long-running players, and the saving or clearing of progress. A test fills the data
 * member, sets remote values and saved items, calls one operation and reads the list back as
 * types, levels or shelf ids. Order matters, since the level list is built once and kept, so
 * remote values that shape it have to be set before its first use. The remote switch in GameStash
 * is a process-wide static, which the fixture turns back on when it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/GameStash.h"
#include "game/core/ModelSetData.h"
#include "game/core/PlayerData.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/QvManager.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/GameTest.h"

using engine::LogLevel;
using gametest::FakeAssets;

namespace {

// The order in which the default remote flow names its sets; it is the expected result, so it has
// to follow any change to that flow.
const ModelSetType kTwentyTagged[] = {Heroes, Mages,  Christmas, Halloween, Blocks,  Hipsters, Birthday,
                                      Bandits, Plants, Woody,    Similar,   Cubes,   Ghosts,   Monsters,
                                      Swampy, Dragons, Robots,   Fighters,  Spirits, Eyeballs};

class ModelSetDataTest : public gametest::GameTest {
protected:
    ~ModelSetDataTest() override { GameStash::useRemote = true; }

    // Each call starts from default settings, so a second call drops what an earlier one changed
    // instead of adding to it.
    void Remote(const std::function<void(MoravelGameConfig&)>& change) {
        PublisherSettings settings;
        change(settings.gameConfig);
        MoravelInternal::QvManager::Instance().Configure(settings);
    }

    // Sets of these types, without toys, in this order.
    void Sets(std::initializer_list<ModelSetType> types) {
        for (ModelSetType type : types) {
            auto set = std::make_shared<ModelSet>();
            set->setType = type;
            data.modelSetList.push_back(set);
        }
    }

    std::vector<ModelSetType> Types() const {
        std::vector<ModelSetType> types;
        for (const auto& set : data.modelSetList) types.push_back(set->setType);
        return types;
    }
    std::vector<int> Levels() const {
        std::vector<int> levels;
        for (const auto& set : data.modelSetList) levels.push_back(set->achieveLevel);
        return levels;
    }
    // The asset's own sets have shelf id 0; copies carry the number of the pass that added them,
    // counted from 1.
    std::vector<int> ShelfIds() const {
        std::vector<int> ids;
        for (const auto& set : data.modelSetList) ids.push_back(set->shelfId);
        return ids;
    }

    // Replaces the saved items with this many entries of the same toy. The extension goes by how
    // many items there are, so their content does not matter there.
    void SaveItems(int count) {
        auto& items = PlayerData::Instance()->items;
        items.EditValue().assign(count, PlayerData::NewItem("toy", true, Monsters, 0));
        items.Save();
    }

    ModelSetData data;
};

TEST_F(ModelSetDataTest, AchieveLevelsGoOnByTheRemoteStep) {
    data.achieveLevels = {1, 5, 9};
    const auto& list = data.AchiveLevelList();
    // The 3 given levels are followed by 300 generated ones, each a step of 4 above the last: 9,
    // 13, 17 and so on up to 9 + 1200 = 1209.
    ASSERT_EQ(list.size(), 303u);
    EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + 6), (std::vector<int>{1, 5, 9, 13, 17, 21}));
    EXPECT_EQ(list.back(), 9 + 300 * 4);

    // Built once: a later remote value changes nothing until the list is cleared.
    Remote([](MoravelGameConfig& config) { config.achieveLevelStep = 10; });
    EXPECT_EQ(data.AchiveLevelList()[3], 13);
    data.ClearAchieveLevelList();
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "AchiveList cleared."));
    // Built anew with a step of 10, the first generated level is 9 + 10 = 19.
    EXPECT_EQ(data.AchiveLevelList()[3], 19);
}

// Past the given levels, index i gets 50 * (i / 10) + 1 + 4 * (i % 10) in whole numbers. Index 10
// gives 51, index 19 gives 87, and index 20 starts the next block at 101 instead of going on to
// 91.
TEST_F(ModelSetDataTest, WithTheFullKeeperRuleEachBlockOfTenStartsAfterAMultipleOfFifty) {
    Remote([](MoravelGameConfig& config) { config.completeFullKeeper = 1; });
    data.achieveLevels = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
    const auto& list = data.AchiveLevelList();
    ASSERT_EQ(list.size(), 310u);
    EXPECT_EQ(std::vector<int>(list.begin() + 10, list.begin() + 21),
              (std::vector<int>{51, 55, 59, 63, 67, 71, 75, 79, 83, 87, 101}));
    // Index 29 is the last of its block: 101 + 9 * 4 = 137.
    EXPECT_EQ(list[29], 137);
    EXPECT_EQ(list[300], 50 * 30 + 1);
}

// An empty list is reported but treated as if it held a single 1, so the list is never empty and
// callers can read its front.
TEST_F(ModelSetDataTest, EmptyAchieveLevelsStartAtOne) {
    const auto& list = data.AchiveLevelList();
    EXPECT_EQ(list.front(), 1);
    EXPECT_EQ(list[1], 5);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "achieveLevels is empty"));
}

TEST_F(ModelSetDataTest, TheDefaultFlowPutsItsTwentySetsFirstInTagOrder) {
    data.achieveLevels = {1, 5, 9};
    // The tagged sets are given in reverse, with the three untagged ones at the start, in the
    // middle and at the end, so the sort has to move nearly everything while Aliens, Pets and Toys
    // keep their order among themselves.
    Sets({Aliens, Eyeballs, Spirits, Fighters, Robots, Dragons, Swampy, Monsters, Ghosts, Cubes, Pets, Similar, Woody,
          Plants, Bandits, Birthday, Hipsters, Blocks, Halloween, Christmas, Mages, Heroes, Toys});
    data.SortFromConfig();

    std::vector<ModelSetType> expected(std::begin(kTwentyTagged), std::end(kTwentyTagged));
    expected.insert(expected.end(), {Aliens, Pets, Toys});
    EXPECT_EQ(Types(), expected);
    // Levels belong to positions, not to sets: they are handed out again after the sorting, so a
    // moved set takes the level of its new place.
    std::vector<int> levels;
    for (int i = 0; i < 23; ++i) levels.push_back(data.AchiveLevelList()[i]);
    EXPECT_EQ(Levels(), levels);
}

TEST_F(ModelSetDataTest, ATagTakesTheFirstSetCarryingItAndAnUnknownOneUsesNoLevel) {
    data.achieveLevels = {1, 5, 9};
    // Commas and spaces both separate tags, and the empty pieces between them are ignored. Three
    // tags remain: xyz, mon and hal.
    Remote([](MoravelGameConfig& config) { config.eggFlow1 = "xyz,, mon  hal"; });
    Sets({Beach, MonstersAsPokeball, Halloween, Monsters});
    data.SortFromConfig();
    // Both monster sets answer to mon, and the one earlier in the list wins. Plain Monsters is
    // then left among the untagged sets, behind Beach.
    EXPECT_EQ(Types(), (std::vector<ModelSetType>{MonstersAsPokeball, Halloween, Beach, Monsters}));
    EXPECT_EQ(Levels(), (std::vector<int>{1, 5, 9, 13}));
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "no set carries the eggFlow1 tags xyz; skipped"));
}

// The flow names hal three times. The first use places the set; the two repeats each give a
// warning and take neither a place nor a level.
TEST_F(ModelSetDataTest, ARepeatedTagKeepsItsSetOnceAndNoSetIsLeftOut) {
    data.achieveLevels = {1, 5, 9};
    Remote([](MoravelGameConfig& config) { config.eggFlow1 = "hal, mon, hal, hal"; });
    Sets({Monsters, Beach, Halloween, Robots});
    data.SortFromConfig();
    EXPECT_EQ(Types(), (std::vector<ModelSetType>{Halloween, Monsters, Beach, Robots}));
    EXPECT_EQ(Levels(), (std::vector<int>{1, 5, 9, 13}));
    EXPECT_EQ(world.CountLog(LogLevel::Warning, "eggFlow1 names \"hal\" more than once"), 2);
}

TEST_F(ModelSetDataTest, ReskinSetsHaveTagsOfTheirOwn) {
    data.achieveLevels = {1, 5};
    Remote([](MoravelGameConfig& config) { config.eggFlow1 = "mon_r, mon"; });
    Sets({Monsters, MonstersReskin});
    // Sets() leaves the reskin flag at its default, so it is turned on here. The tag with the _r
    // ending then finds this set and the plain tag finds the other, though the plain set stands
    // first in the list.
    data.modelSetList[1]->isReskin = true;
    data.SortFromConfig();
    EXPECT_EQ(Types(), (std::vector<ModelSetType>{MonstersReskin, Monsters}));
}

// Levels are 9, 1, 9, 1. An unstable sort could swap Beach with Halloween or Robots with Monsters.
TEST_F(ModelSetDataTest, SortingByAchieveLevelKeepsTheOrderOfEqualLevels) {
    Sets({Beach, Robots, Halloween, Monsters});
    for (int i = 0; i < 4; ++i) data.modelSetList[i]->achieveLevel = std::vector<int>{9, 1, 9, 1}[i];
    data.SortByAchiveLevel();
    EXPECT_EQ(Types(), (std::vector<ModelSetType>{Robots, Monsters, Beach, Halloween}));
}

// One pass is added for each full 50 items, so 49 give none and 200 give four. Pass p takes
// combination (p - 1) modulo 3, and its copies get shelf id p. A range names its first set and the
// one after its last, so {0, 2} copies sets 0 and 1.
TEST_F(ModelSetDataTest, EveryModelsToOpenKeeperItemsAddAPassOfCopiesFromTheCombinationsInTurn) {
    struct Case {
        int items;
        std::vector<int> shelfIds;
    };
    // Combinations: 0 copies sets 0-1, 1 copies set 2, 2 copies sets 1-2.
    const Case cases[] = {
        {49, {0, 0, 0}},
        {50, {0, 0, 0, 1, 1}},
        {200, {0, 0, 0, 1, 1, 2, 3, 3, 4, 4}},
    };
    for (const Case& c : cases) {
        // A fresh asset for each case, so no copies or cached levels carry over from the one
        // before.
        ModelSetData asset;
        asset.achieveLevels = {1, 5, 9};
        asset.shelfCombinations = {ShelfCombination{{{0, 2}}}, ShelfCombination{{{2, 3}}}, ShelfCombination{{{1, 3}}}};
        for (ModelSetType type : {Heroes, Mages, Christmas}) {
            auto set = std::make_shared<ModelSet>();
            set->setType = type;
            asset.modelSetList.push_back(set);
        }
        SaveItems(c.items);
        asset.UpdateForRandomFlow();

        std::vector<int> ids, levels;
        for (const auto& set : asset.modelSetList) {
            ids.push_back(set->shelfId);
            levels.push_back(set->achieveLevel);
        }
        EXPECT_EQ(ids, c.shelfIds) << c.items << " items";
        std::vector<int> expected;
        // The given levels 1, 5, 9 already rise by the default step of 4, so one formula covers
        // the asset's sets and the copies alike.
        for (size_t i = 0; i < ids.size(); ++i) expected.push_back(1 + 4 * static_cast<int>(i));
        EXPECT_EQ(levels, expected) << c.items << " items";
        if (c.items == 200) {
            // The fourth pass takes the first combination again.
            EXPECT_EQ(asset.modelSetList[8]->setType, Heroes);
            EXPECT_EQ(asset.modelSetList[9]->setType, Mages);
            EXPECT_EQ(asset.modelSetList[8]->modelInfos, asset.modelSetList[0]->modelInfos);
        }
    }
}

TEST_F(ModelSetDataTest, TheExtensionStartsFromTheAssetsOwnSetsEachTime) {
    data.achieveLevels = {1, 5, 9};
    data.shelfCombinations = {ShelfCombination{{{0, 2}}}};
    Sets({Heroes, Mages, Christmas});
    // 100 items make two passes of two copies each, so the list goes from 3 sets to 7.
    SaveItems(100);
    data.UpdateForRandomFlow();
    auto firstTypes = Types();
    auto firstLevels = Levels();
    // Holding this pointer keeps the first copy alive, so a new copy cannot be given the same
    // address and the last check means what it says.
    auto firstCopy = data.modelSetList[3];

    // Were the second run to start from the 7 sets now in the list, it would add 4 more. It has to
    // drop the earlier copies first.
    data.UpdateForRandomFlow();
    EXPECT_EQ(Types(), firstTypes);
    EXPECT_EQ(Levels(), firstLevels);
    EXPECT_EQ(ShelfIds(), (std::vector<int>{0, 0, 0, 1, 1, 2, 2}));
    EXPECT_NE(data.modelSetList[3], firstCopy);  // new copies
}

// 50 items are enough for one pass, so it is the switch, and then the missing combination, that
// holds the extension back.
TEST_F(ModelSetDataTest, TheExtensionDoesNothingWithoutRemoteDataOrACombination) {
    data.achieveLevels = {1, 5, 9};
    Sets({Heroes, Mages});
    SaveItems(50);

    GameStash::useRemote = false;
    data.shelfCombinations = {ShelfCombination{{{0, 2}}}};
    data.UpdateForRandomFlow();
    EXPECT_EQ(data.modelSetList.size(), 2u);

    GameStash::useRemote = true;
    data.shelfCombinations.clear();
    data.UpdateForRandomFlow();
    EXPECT_EQ(data.modelSetList.size(), 2u);
    // Still the default zeros: when the extension gives up, it does not hand out achieve levels
    // either.
    EXPECT_EQ(Levels(), (std::vector<int>{0, 0}));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "there is no shelf combination; the set list stays as it is"));
}

TEST_F(ModelSetDataTest, RangesOutsideTheListCopyWhatThereIs) {
    data.achieveLevels = {1};
    // A range skips as many sets as its first number and takes the difference. {1, 9} skips one
    // and takes the two that are left; {-3, 1} skips none and takes up to 4, so all three; {2, 1}
    // takes none; {7, 9} skips past the end.
    data.shelfCombinations = {ShelfCombination{{{1, 9}, {-3, 1}, {2, 1}, {7, 9}}}};
    Sets({Heroes, Mages, Christmas});
    SaveItems(50);
    data.UpdateForRandomFlow();
    // A range from before the first set skips none; an empty or reversed one copies nothing.
    EXPECT_EQ(Types(), (std::vector<ModelSetType>{Heroes, Mages, Christmas, Mages, Christmas, Heroes, Mages, Christmas}));
}

// With one item to a pass, 60 items give 60 passes of 6 copies. The last prepared level, at index
// 302, is 1209; from index 303 on the levels are worked out by the same step of 4, giving 1213
// next.
TEST_F(ModelSetDataTest, AListLongerThanItsAchieveLevelsGetsLevelsByTheSameRule) {
    data.achieveLevels = {1, 5, 9};
    data.shelfCombinations = {ShelfCombination{{{0, 6}}}};
    data.modelsToOpenKeeper = 1;
    Sets({Heroes, Mages, Christmas, Halloween, Blocks, Hipsters});
    SaveItems(60);  // 6 + 360 sets, more than the 303 levels
    data.UpdateForRandomFlow();
    ASSERT_EQ(data.modelSetList.size(), 366u);
    EXPECT_EQ(data.modelSetList[302]->achieveLevel, 1209);
    EXPECT_EQ(data.modelSetList[303]->achieveLevel, 1213);
    EXPECT_EQ(data.modelSetList[365]->achieveLevel, 1 + 365 * 4);
}

TEST_F(ModelSetDataTest, ClearingSavedDataStartsTheCollectionOverButKeepsTheGlobalLevel) {
    PlayerData* player = PlayerData::Instance();
    SaveItems(7);
    player->savedStickers.EditValue().resize(3);
    player->savedStickers.Save();
    player->level.SetValue(12);
    player->globalLevel.SetValue(40);
    // The saves made while preparing are dropped, so the log holds just those made by the
    // clearing.
    world.ClearLog();

    data.ClearSavedData();
    EXPECT_TRUE(player->items.Value().empty());
    EXPECT_TRUE(player->savedStickers.Value().empty());
    EXPECT_EQ(player->level.Value(), 1);
    EXPECT_EQ(player->globalLevel.Value(), 40);
    std::vector<std::string> saves;  // "key = value", in order
    for (const auto& line : world.log()) {
        if (!line.text.starts_with("Save:  v. ")) continue;
        // The prefix is 10 characters long and the version follows it; cutting after the next
        // space leaves "key = value" whatever the version is.
        std::string afterVersion = line.text.substr(line.text.find(' ', 10) + 1);
        saves.push_back(afterVersion);
    }
    // The exact sequence is pinned, including the two saves of the level.
    EXPECT_EQ(saves, (std::vector<std::string>{"items = List<PlayerData.NewItem>",
                                               "savedStickers = List<PlayerData.SavedSticker>", "level = 1",
                                               "level = 1"}));
    // The global level is stored under the key "levelPhase" and must still hold 40 there, not just
    // in memory.
    EXPECT_NE(Stored("levelPhase").find("\"m_Value\":40"), std::string::npos);
}

// Adds five sets of two toys each, Toy1 to Toy10, given in the default flow's order so that
// sorting leaves them in place. Sorting hands them levels 1, 5, 9, 13 and, one step past the given
// list, 17.
class CompleteShelvesTest : public ModelSetDataTest {
protected:
    CompleteShelvesTest() {
        data.achieveLevels = {1, 5, 9, 13};
        int toy = 0;
        for (ModelSetType type : {Heroes, Mages, Christmas, Halloween, Blocks}) {
            auto set = std::make_shared<ModelSet>();
            set->setType = type;
            for (int i = 0; i < 2; ++i) {
                std::string name = "Toy" + std::to_string(++toy);
                fakes.Add(name, FakeAssets::Mode::Finishes, FakeAssets::Kind::Template);
                auto model = std::make_shared<ModelInfo>();
                // The item saved for a toy takes its name from this reference, which is what the
                // tests compare.
                model->prefab = fakes.TemplateReference(name);
                set->modelInfos.push_back(model);
            }
            data.modelSetList.push_back(set);
        }
        data.SortFromConfig();
    }

    FakeAssets fakes{world};
};

// Position 3 means that sets 0 to 2 are collected, two toys each, while set 3 itself stays open.
// Both levels go to that set's own level, 13.
TEST_F(CompleteShelvesTest, TheSetsBeforeTheTargetAreCollectedAndBothLevelsGoToIt) {
    data.CompleteShelves(3);
    const auto& items = PlayerData::Instance()->items.Value();
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Toy1", "Toy2", "Toy3", "Toy4", "Toy5", "Toy6"}));
    EXPECT_EQ(items[4].setType, Christmas);
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 13);
    EXPECT_EQ(PlayerData::Instance()->globalLevel.Value(), 13);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(data.modelSetList[i]->IsAllModelsAreGetted());
    EXPECT_FALSE(data.IsAllModelsAreGetted());
}

// Set 2 is followed by a set at level 13, so the levels go to 13 - 5 = 8. The sets got their
// levels in the fixture's constructor, before the rule was switched on, so they still rise by 4.
TEST_F(CompleteShelvesTest, WithTheFullKeeperRuleTheLevelsGoFiveBeforeTheFollowingSet) {
    Remote([](MoravelGameConfig& config) { config.completeFullKeeper = 1; });
    data.CompleteShelves(2);
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 13 - 5);
    EXPECT_EQ(PlayerData::Instance()->globalLevel.Value(), 8);
    data.CompleteShelves(0);  // 5 - 5 would be no level at all
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 1);
    data.CompleteShelves(4);  // the last set has none following
    // With no following set to count back from, the last set's own level is used as it is.
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 17);
}

// Position 5 is one past the end of five sets and -1 lies before the first. Both must be turned
// down before the saved items or the level are touched.
TEST_F(CompleteShelvesTest, APositionWithoutASetChangesNothing) {
    SaveItems(2);
    PlayerData::Instance()->level.SetValue(7);
    data.CompleteShelves(5);
    data.CompleteShelves(-1);
    EXPECT_EQ(PlayerData::Instance()->items.Value().size(), 2u);
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 7);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "CompleteShelves(5) names no set (the list holds 5); nothing changes"));
}

// Four items make a pass here. The second call leaves 4 saved items, not 8 + 4, so completing
// shelves replaces the collection, and the extension shrinks to match it.
TEST_F(CompleteShelvesTest, InEndlessModeTheExtensionIsBuiltAgainFromTheCollectedItems) {
    Remote([](MoravelGameConfig& config) { config.endlessGame = 1; });
    data.modelsToOpenKeeper = 4;
    data.shelfCombinations = {ShelfCombination{{{0, 1}}}};
    data.CompleteShelves(4);  // 8 items: two passes
    EXPECT_EQ(ShelfIds(), (std::vector<int>{0, 0, 0, 0, 0, 1, 2}));
    data.CompleteShelves(2);  // 4 items: one pass, the earlier copies gone
    EXPECT_EQ(ShelfIds(), (std::vector<int>{0, 0, 0, 0, 0, 1}));
}

// With two Beach sets the earlier one is returned; a type that no set has gives null and an error
// naming the type.
TEST_F(ModelSetDataTest, TheFirstSetOfATypeIsFound) {
    Sets({Beach, Robots, Beach});
    EXPECT_EQ(data.GetModelSetOfType(Beach), data.modelSetList[0]);
    EXPECT_EQ(data.GetModelSetOfType(Pets), nullptr);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "no set is of type Pets"));
}

} // namespace
