/*
 * Checks how the saved level number picks a definition from the database, how the upcoming ones
 * are listed, and what comes back when there is nothing to pick. WithLevels fills a database first
 * and only then asks for the system, because the system takes its list at set-up. The created
 * definitions are kept in the fixture, so a result can be turned back into its position.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/Database.h"
#include "game/core/LevelPhase.h"
#include "game/core/LevelsSystem.h"
#include "game/core/PlayerData.h"
#include "tests/game/support/GameTest.h"

namespace {

// The definitions are default objects with equal content, so tests tell them apart by pointer, not
// by what they hold.
class LevelsSystemTest : public gametest::GameTest {
protected:
    // A database of `count` definitions, the system reading it, and the saved level.
    LevelsSystem& WithLevels(int count) {
        auto& database = engine::GameObject::Create("Database").AddComponent<Database>();
        database.databaseCollection = std::make_shared<DatabaseCollection>();
        database.databaseCollection->levelDatabase = std::make_shared<LevelsDatabase>();
        for (int i = 0; i < count; ++i) {
            definitions.push_back(std::make_shared<LevelData>());
            database.databaseCollection->levelDatabase->datas.push_back(definitions.back());
        }
        return *LevelsSystem::Instance();
    }

    // Gives -1 for null as well as for a definition that was not made by this fixture.
    int IndexOf(const std::shared_ptr<LevelData>& level) const {
        for (size_t i = 0; i < definitions.size(); ++i)
            if (definitions[i] == level) return static_cast<int>(i);
        return -1;
    }

    std::vector<std::shared_ptr<LevelData>> definitions;
};

// The index is level - 1 wrapped into the list, so with 4 definitions level 5 gives 4, which wraps
// to 0. Below 1 it wraps from the end: level 0 gives -1 and so 3, level -5 gives -6 and so 2.
TEST_F(LevelsSystemTest, TheSavedLevelSelectsItsDefinitionInACycle) {
    struct Case {
        int count;
        int level;
        int index;
    };
    const Case cases[] = {
        {4, 1, 0}, {4, 2, 1}, {4, 5, 0}, {4, 8, 3}, {5, 6, 0}, {1, 7, 0},
        {4, 0, 3},   // a level of 0 plays the last definition
        {4, -5, 2},  // a hostile save still lands inside the list
        // Float rounding on extreme saves must not leave the list (-1: any index inside it).
        {3, std::numeric_limits<int>::max(), -1}, {3, std::numeric_limits<int>::min(), -1},
    };
    for (const Case& c : cases) {
        // A new system for each list: it takes the list once, when it is set up.
        for (auto* old : engine::FindObjectsOfType<Database>()) engine::Destroy(old->gameObject());
        for (auto* old : engine::FindObjectsOfType<LevelsSystem>()) engine::Destroy(old->gameObject());
        // The step lets the destruction take effect before new objects are made, so that
        // Instance() does not hand back the old system with its old list.
        world.Step();
        // Positions are counted from the front, so definitions left from the previous case would
        // shift them.
        definitions.clear();
        LevelsSystem& system = WithLevels(c.count);
        PlayerData::Instance()->level.SetValue(c.level);
        int index = IndexOf(system.CurrentLevelData());
        if (c.index >= 0) EXPECT_EQ(index, c.index) << c.count << " definitions, level " << c.level;
        else EXPECT_TRUE(index >= 0 && index < c.count) << c.count << " definitions, level " << c.level;
    }
}

// With 3 definitions, level 2 stands at index 1. Four are asked for, one more than exist, so the
// list wraps and its last entry repeats the first.
TEST_F(LevelsSystemTest, FutureLevelsStartAtTheCurrentOrTheNextLevelAndWrap) {
    LevelsSystem& system = WithLevels(3);
    PlayerData::Instance()->level.SetValue(2);

    std::vector<int> withCurrent, withoutCurrent;
    for (auto& level : system.FutureLevels(4, true)) withCurrent.push_back(IndexOf(level));
    for (auto& level : system.FutureLevels(4, false)) withoutCurrent.push_back(IndexOf(level));

    EXPECT_EQ(withCurrent, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(withoutCurrent, (std::vector<int>{2, 0, 1, 2}));
}

TEST_F(LevelsSystemTest, AnEmptyOrMissingLevelDatabaseGivesNoDefinitionAndAnError) {
    LevelsSystem& empty = WithLevels(0);
    EXPECT_EQ(empty.CurrentLevelData(), nullptr);
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "there is no level definition to play"));
}

// Instance() returns a system even when the scene has none, and the error is already logged by the
// time it returns.
TEST_F(LevelsSystemTest, WithoutADatabaseInTheSceneTheSystemReportsItAndStaysEmpty) {
    LevelsSystem* system = LevelsSystem::Instance();
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "LevelsSystem: the database has no level database"));
    EXPECT_TRUE(system->Levels().empty());
    EXPECT_EQ(system->CurrentLevelData(), nullptr);
}

// A system that found nothing at set-up is not stuck with an empty list: Levels() looks at the
// database again, so the collection may arrive later.
TEST_F(LevelsSystemTest, LevelsAreTakenFromTheDatabaseOnceItHasThem) {
    auto& database = engine::GameObject::Create("Database").AddComponent<Database>();
    LevelsSystem* system = LevelsSystem::Instance(); // the collection is still missing
    database.databaseCollection = std::make_shared<DatabaseCollection>();
    database.databaseCollection->levelDatabase = std::make_shared<LevelsDatabase>();
    database.databaseCollection->levelDatabase->datas.push_back(std::make_shared<LevelData>());
    EXPECT_EQ(system->Levels().size(), 1u);
}

// Definitions that say nothing about the widget depend on this default being true.
TEST(LevelPhaseTest, ARecordCountsInTheWidgetUnlessTheDefinitionSaysOtherwise) {
    EXPECT_TRUE(ChoiceLevelPhase().isInWidget);
    EXPECT_TRUE(StickerLevelPhase().isInWidget);
    EXPECT_FALSE(static_cast<bool>(CrashLevelPhase().phase)) << "no template until the definition names one";
}

} // namespace
