/*
 * Loads the level and sticker databases through DatabaseFiles::Load and checks both the records
 * and the errors logged on the way. One fixture reads the shipped data; the other writes a small
 * catalogue with its levels and stickers into a temporary folder and points the read-only data
 * path there. The parameterised cases overwrite one of those files before loading, then check
 * which error is logged and how much of the rest survives. The order is fixed: register templates
 * and loaders, put the files in place, then load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "content/scene/DatabaseFiles.h"
#include "content/templates/ContentTemplates.h"
#include "engine/storage/DataPaths.h"
#include "game/core/DataAssetLoaders.h"
#include "game/core/LevelPhase.h"
#include "tests/game/support/GameTest.h"

namespace {

// Registers the same templates and loaders as the fixture below but leaves the data path alone, so
// the load reads the data the base fixture runs with.
class ShippedDatabasesTest : public gametest::GameTest {
protected:
    ShippedDatabasesTest() {
        ContentTemplates::Register();
        DataAssetLoaders::Register();
    }
};

// Every level: the choice, then the steps its chosen set's variants play, the capsule's among
// them through its dispatcher. The widget shows all but the choice.
TEST_F(ShippedDatabasesTest, HoldFourLevelsOfSevenSteps) {
    auto collection = DatabaseFiles::Load();
    const auto& levels = collection->levelDatabase->Datas();
    // Fatal like the step count below, since the checks that follow index straight into the lists.
    ASSERT_EQ(levels.size(), 4u);
    for (size_t level = 0; level < levels.size(); ++level) {
        // Adds the level's number, counted from 1, to each failure reported inside the loop.
        SCOPED_TRACE(level + 1);
        const auto& phases = levels[level]->LevelPhases();
        ASSERT_EQ(phases.size(), 7u);
        EXPECT_EQ(phases[0]->phase.name, "ChoicePhase");
        // The template's name and the record's class come from separate fields of the data, so
        // each is checked on its own: the cast gives null when the record was built as another
        // kind.
        EXPECT_NE(dynamic_cast<const ChoiceLevelPhase*>(phases[0].get()), nullptr);
        EXPECT_FALSE(phases[0]->isInWidget);
        EXPECT_EQ(phases[1]->phase.name, "FoilPhase");
        EXPECT_NE(dynamic_cast<const FoilLevelPhase*>(phases[1].get()), nullptr);
        EXPECT_EQ(phases[2]->phase.name, "CrashPhase");
        EXPECT_NE(dynamic_cast<const CrashLevelPhase*>(phases[2].get()), nullptr);
        EXPECT_EQ(phases[3]->phase.name, "CapsulePhase");
        EXPECT_NE(dynamic_cast<const CapsuleLevelPhase*>(phases[3].get()), nullptr);
        EXPECT_EQ(phases[4]->phase.name, "LinkPhase");
        EXPECT_NE(dynamic_cast<const LinkLevelPhase*>(phases[4].get()), nullptr);
        EXPECT_EQ(phases[5]->phase.name, "StickerPhase");
        EXPECT_NE(dynamic_cast<const StickerLevelPhase*>(phases[5].get()), nullptr);
        EXPECT_EQ(phases[6]->phase.name, "LocationPhase");
        // Starts at 1 to leave out the choice, which was just checked to be hidden.
        for (size_t step = 1; step < phases.size(); ++step) EXPECT_TRUE(phases[step]->isInWidget) << step;
    }
    // The streamed text is evaluated only on failure, so front() is not reached with an empty log.
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, "")) << world.log().front().text;
}

// A data folder of its own, so each case can spoil one file.
class DatabaseFilesTest : public gametest::GameTest {
public:
    // Made-up ids that join the files together: the catalogue maps each to a location, the
    // database lists name the levels and the sticker set, and both levels name the same phase
    // template.
    static constexpr const char* kLevel = "11111111111111111111111111111111";
    static constexpr const char* kLevel2 = "22222222222222222222222222222222";
    static constexpr const char* kStickers = "33333333333333333333333333333333";
    static constexpr const char* kPhase = "44444444444444444444444444444444";
    static constexpr const char* kUnknown = "55555555555555555555555555555555";

    // Lays down a complete, valid data set. Tests that need a broken one overwrite a file
    // afterwards, so each case differs from this state in a single place.
    DatabaseFilesTest() {
        ContentTemplates::Register();
        DataAssetLoaders::Register();
        engine::DataPaths::SetReadOnlyDataPath(folder.path());
        // For the json and stickerSetData entries the location is a file in this folder; for the
        // template it is a registered template's name.
        Write("catalog.json", std::string(R"({"assets": [)") +
                                  R"({"guid": "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "name": "LevelsDatabase", "type": "json", "location": "levels.json"},)" +
                                  R"({"guid": "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "name": "StickerSetDatabase", "type": "json", "location": "stickers.json"},)" +
                                  R"({"guid": ")" + kLevel + R"(", "name": "Level1", "type": "json", "location": "level1.json"},)" +
                                  R"({"guid": ")" + kLevel2 + R"(", "name": "Level2", "type": "json", "location": "level2.json"},)" +
                                  R"({"guid": ")" + kStickers + R"(", "name": "Stars", "type": "stickerSetData", "location": "stars.json"},)" +
                                  R"({"guid": ")" + kPhase + R"(", "name": "Phase", "type": "template", "location": "FinishShine"})" +
                                  "]}");
        // The order here is the order expected from Datas(): kLevel first, then kLevel2.
        Write("levels.json", std::string(R"({"datas": [{"guid": ")") + kLevel + R"("}, {"guid": ")" + kLevel2 + R"("}]})");
        // The two levels get different record kinds, so a test can tell from the class which file
        // a record came from.
        Write("level1.json", Level("CrashLevelPhase", kPhase));
        Write("level2.json", Level("LinkLevelPhase", kPhase));
        Write("stickers.json", std::string(R"({"datas": [{"guid": ")") + kStickers + R"("}]})");
        // The sprite's id has no catalogue entry, yet the set is still expected to load with its
        // one sticker and without an error.
        Write("stars.json", R"({"stickerInfos": [{"sprite": {"guid": "cccccccccccccccccccccccccccccccc"}}]})");
    }

    // Builds a level with a single record. The widget argument is pasted in as raw JSON, so false
    // becomes a boolean while "yes" with its quotes becomes a string, which is how the wrong-type
    // case is made. It is static and public because the parameter table calls it without a
    // fixture.
    static std::string Level(const std::string& kind, const std::string& phase, const std::string& widget = "false") {
        return R"({"levelPhases": [{"kind": ")" + kind + R"(", "phase": {"guid": ")" + phase + R"("}, "isInWidget": )" + widget + "}]}";
    }

    // Opening the stream truncates the file, so a second write replaces the first. The temporary
    // stream closes at the end of the statement, which flushes the text before a load can read it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder.path() / name) << text; }

    // Being a member, it exists before the constructor's body uses its path, and it lives as long
    // as the fixture.
    gametest::TempFolder folder;
};

TEST_F(DatabaseFilesTest, ReadsEveryListedLevelWithItsTemplateAndEveryStickerSet) {
    auto collection = DatabaseFiles::Load();
    const auto& levels = collection->levelDatabase->Datas();
    ASSERT_EQ(levels.size(), 2u);
    // Looks at the second level, whose kind differs from the first, so loading the first file
    // twice would be noticed.
    const auto& record = *levels[1]->LevelPhases().at(0);
    EXPECT_NE(dynamic_cast<const LinkLevelPhase*>(&record), nullptr);
    // The name comes from the template's catalogue location, not from the entry's own name, Phase.
    EXPECT_EQ(record.phase.name, "FinishShine");
    EXPECT_FALSE(record.isInWidget);
    ASSERT_EQ(collection->stickerSetsDatabase->Datas().size(), 1u);
    EXPECT_EQ(collection->stickerSetsDatabase->Datas()[0]->stickerInfos.size(), 1u);
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, ""));
}

// One broken file and what must follow from it.
struct SpoiltFile {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char* what;
    const char* file;
    std::string text;
    // The error that names it, what is left of the levels and of the first level's record.
    const char* error;
    // How many levels remain in the database; with 0 the record check is skipped.
    size_t levels;
    // Refers to the first level that remains, which is the second file's when the first was
    // dropped.
    bool recordHasTemplate;
};

class SpoiltFileTest : public DatabaseFilesTest, public ::testing::WithParamInterface<SpoiltFile> {};

// The fixture's constructor has already written the valid set, so this write spoils exactly one
// file, and it has to come before the load.
TEST_P(SpoiltFileTest, IsNamedAndCostsOnlyItself) {
    const SpoiltFile& spoilt = GetParam();
    Write(spoilt.file, spoilt.text);
    auto collection = DatabaseFiles::Load();
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, spoilt.error));
    const auto& levels = collection->levelDatabase->Datas();
    ASSERT_EQ(levels.size(), spoilt.levels);
    if (!levels.empty()) {
        // When level1.json is lost, index 0 is level 2, whose template must be intact. When both
        // levels stay, it is the spoilt level itself, which must have kept its record and
        // template.
        EXPECT_EQ(static_cast<bool>(levels[0]->LevelPhases().at(0)->phase), spoilt.recordHasTemplate);
    }
    // The sticker sets do not suffer for a spoilt level.
    EXPECT_EQ(collection->stickerSetsDatabase->Datas().size(), 1u);
}

// The id without a catalogue entry comes first, so the surviving level proves that reading goes on
// past a failed entry.
const std::string kUnlisted = std::string(R"({"datas": [{"guid": "55555555555555555555555555555555"}, {"guid": "11111111111111111111111111111111"}]})");

// The cases fall into three depths. A broken database list leaves no levels. A level that cannot
// be found or parsed, or whose record has no template, is dropped alone: two listed, one left. A
// wrong kind or a wrongly typed field costs just that value, so both levels stay: with
// BossLevelPhase the error names the kind, yet the record still has its template.
INSTANTIATE_TEST_SUITE_P(
    Files, SpoiltFileTest,
    ::testing::Values(
        SpoiltFile{"DatabaseNotJson", "levels.json", "{\"datas\": [", "Database \"LevelsDatabase\" did not load; it is empty", 0, false},
        SpoiltFile{"DatabaseNotAList", "levels.json", R"({"datas": 7})", "Data asset \"LevelsDatabase\": datas: expected an array", 0,
                   false},
        SpoiltFile{"LevelNotCatalogued", "levels.json", kUnlisted,
                   "Database \"LevelsDatabase\": datas[0] (55555555555555555555555555555555) did not load; it is left out", 1, true},
        SpoiltFile{"LevelNotJson", "level1.json", "[[[",
                   "Database \"LevelsDatabase\": datas[0] (11111111111111111111111111111111) did not load", 1, true},
        SpoiltFile{"UnknownRecordKind", "level1.json", DatabaseFilesTest::Level("BossLevelPhase", "44444444444444444444444444444444"),
                   "Level \"Level1\": levelPhases[0].kind \"BossLevelPhase\" is not a kind of level phase", 2, true},
        SpoiltFile{"TemplateNotCatalogued", "level1.json", DatabaseFilesTest::Level("CrashLevelPhase", "55555555555555555555555555555555"),
                   "Level \"Level1\": levelPhases[0] has no phase template; the level is left out", 1, true},
        SpoiltFile{"FieldOfTheWrongType", "level1.json",
                   DatabaseFilesTest::Level("CrashLevelPhase", "44444444444444444444444444444444", "\"yes\""),
                   "Data asset \"Level1\": levelPhases[0].isInWidget", 2, true}),
    [](const ::testing::TestParamInfo<SpoiltFile>& info) { return std::string(info.param.what); });

} // namespace
