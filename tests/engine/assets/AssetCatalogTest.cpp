/*
 * Checks how an asset catalogue is filled from JSON text, from a file and by calls in code, and
 * how its entries are then found by GUID or by name. Most tests fill a local AssetCatalog and
 * compare the captured log with expected messages, so the wording of a message is part of what
 * they pin down. The LogCapture has to exist before the load whose messages it counts. A bad entry
 * is dropped while the load still succeeds, whereas a text of the wrong shape fails as a whole.
 * The last two tests go through the asset system, with and without a catalog.json in its data
 * folder.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/log/Format.h"
#include "tests/engine/assets/AssetTestSupport.h"

using namespace engine;
using engine::testing::AssetWorldTest;
using engine::testing::LogCapture;
using engine::testing::TempFolder;
using engine::testing::TextAsset;

namespace {

// One well-formed entry with no comma after it, so that a test can splice it into an array of its
// own. Tests that write the same digits in capitals with hyphens rely on both forms naming this
// entry.
constexpr const char* kLevels = R"({"guid": "8c1e5a0f4b2d4e6f9a7b3c5d1e2f4a6b", "name": "Levels", "type": "json", "location": "levels/levels.json"})";

TEST(AssetCatalogTest, FindsEntriesByGuidInEitherFormAndByName) {
    AssetCatalog catalog;
    ASSERT_TRUE(catalog.LoadText(std::string(R"({"assets": [)") + kLevels + "]}", "test"));
    // The entry was loaded in the compact lower-case form and is asked for in capitals with
    // hyphens. The match shows that the GUID is normalised before the lookup, and the stored copy
    // reads back compact.
    const AssetEntry* byGuid = catalog.FindByGuid("8C1E5A0F-4B2D-4E6F-9A7B-3C5D1E2F4A6B");
    ASSERT_NE(byGuid, nullptr);
    EXPECT_EQ(byGuid->guid, "8c1e5a0f4b2d4e6f9a7b3c5d1e2f4a6b");
    EXPECT_EQ(byGuid->name, "Levels");
    EXPECT_EQ(byGuid->type, "json");
    EXPECT_EQ(byGuid->location, "levels/levels.json");
    // Comparing pointers shows that both lookups end at the same stored entry, not at two equal
    // copies.
    EXPECT_EQ(catalog.FindByName("Levels"), byGuid);
    // Names match by exact case, and FindByGuid does not fall back to names. Find, below, is the
    // lookup that accepts either kind of key.
    EXPECT_EQ(catalog.FindByName("levels"), nullptr);
    EXPECT_EQ(catalog.FindByGuid("Levels"), nullptr);

    std::string error;
    // One error string is passed through two successful lookups and must still be empty after
    // them. Only the failed lookup fills it, quoting the key as it was asked for.
    EXPECT_EQ(catalog.Find("8c1e5a0f4b2d4e6f9a7b3c5d1e2f4a6b", error), byGuid);
    EXPECT_EQ(catalog.Find("Levels", error), byGuid);
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(catalog.Find("Nope", error), nullptr);
    EXPECT_EQ(error, "no asset named or with the GUID \"Nope\" is in the catalogue");
}

// A catalogue with one bad entry between two good ones: the log names the entry and why.
struct BadEntryCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores, as GoogleTest requires.
    const char* label;
    // Raw JSON pasted between two commas, so it must be exactly one array element. It need not be
    // an object: the first case is a bare string.
    const char* entry;
    // What follows "entry 1" in the message, which is why these texts begin with a space.
    const char* logged;
    // GoogleTest finds this by argument-dependent lookup and prints the label in place of the raw
    // bytes of the struct.
    friend void PrintTo(const BadEntryCase& c, std::ostream* out) { *out << c.label; }
};

class CatalogBadEntryTest : public ::testing::TestWithParam<BadEntryCase> {};

TEST_P(CatalogBadEntryTest, ReportsWhichEntryAndWhyAndKeepsTheGoodOnes) {
    const BadEntryCase& c = GetParam();
    // The bad entry sits between Levels, entry 0, and Crate, entry 2. Entries are counted from
    // zero, so the message has to say "entry 1", and finding Crate proves that reading went on
    // past the bad one.
    std::string text = std::string(R"({"assets": [)") + kLevels + "," + c.entry +
                       R"(, {"guid": "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9", "name": "Crate", "type": "template", "location": "Crate"}]})";
    AssetCatalog catalog;
    LogCapture log;
    EXPECT_TRUE(catalog.LoadText(text, "data/catalog.json"));
    EXPECT_EQ(catalog.size(), 2u);
    EXPECT_NE(catalog.FindByName("Levels"), nullptr);
    EXPECT_NE(catalog.FindByName("Crate"), nullptr);
    auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], std::string("Asset catalogue data/catalog.json: entry 1") + c.logged);
}

// The name stands in brackets once it could be read as a string; "NotAnObject" and "NumberName"
// have none to show. "DuplicateGuid" repeats the GUID of Levels in the other form: the clash is
// found all the same, and the message quotes the GUID as the entry wrote it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogBadEntryTest,
    ::testing::Values(
        BadEntryCase{"NotAnObject", R"("Levels")", " skipped: it is not an object"},
        BadEntryCase{"NoGuid", R"({"name": "A", "type": "json", "location": "a.json"})",
                     " (\"A\") skipped: it has no \"guid\""},
        BadEntryCase{"BadGuid", R"({"guid": "12345", "name": "A", "type": "json", "location": "a.json"})",
                     " (\"A\") skipped: \"12345\" is not an asset GUID"},
        BadEntryCase{"NumberName", R"({"guid": "11111111111111111111111111111111", "name": 7, "type": "json", "location": "a.json"})",
                     " skipped: its \"name\" is not a string"},
        BadEntryCase{"EmptyType", R"({"guid": "11111111111111111111111111111111", "name": "A", "type": "", "location": "a.json"})",
                     " (\"A\") skipped: its type is empty"},
        BadEntryCase{"EscapingLocation", R"({"guid": "11111111111111111111111111111111", "name": "A", "type": "json", "location": "../../etc/passwd"})",
                     " (\"A\") skipped: location \"../../etc/passwd\" leaves the data folder"},
        BadEntryCase{"AbsoluteLocation", R"({"guid": "11111111111111111111111111111111", "name": "A", "type": "json", "location": "/etc/passwd"})",
                     " (\"A\") skipped: location \"/etc/passwd\" leaves the data folder"},
        BadEntryCase{"DuplicateGuid", R"({"guid": "8C1E5A0F-4B2D-4E6F-9A7B-3C5D1E2F4A6B", "name": "A", "type": "json", "location": "a.json"})",
                     " (\"A\") skipped: GUID 8C1E5A0F-4B2D-4E6F-9A7B-3C5D1E2F4A6B is already \"Levels\""},
        BadEntryCase{"DuplicateName", R"({"guid": "11111111111111111111111111111111", "name": "Levels", "type": "json", "location": "a.json"})",
                     " (\"Levels\") skipped: the name \"Levels\" is already taken"}),
    [](const ::testing::TestParamInfo<BadEntryCase>& info) { return std::string(info.param.label); });

// Many bad entries of a few kinds among good ones: a line per kind, naming its first entry,
// with how many more there were.
TEST(AssetCatalogTest, ARepeatedFaultIsReportedOnceWithHowManyMoreLikeIt) {
    // Each round adds five bad entries of five kinds, 200000 in all. The first round takes entries
    // 1 to 5 after Levels at 0, which gives the numbers expected below.
    constexpr int kRepeats = 40000;
    std::string text = std::string(R"({"assets": [)") + kLevels;
    for (int i = 0; i < kRepeats; ++i) {
        // Room for 32 hex digits and the terminating null. Counting from 1 makes the GUIDs differ
        // in every round, so the only thing wrong with these entries is the name that Levels
        // already has.
        char guid[33];
        std::snprintf(guid, sizeof guid, "%032x", i + 1);
        text += R"(, 1, {}, {"guid": "x"})";
        // The GUID and name change with every round, yet a single line is expected for all of
        // them: repeats are grouped by the kind of problem, not by the text of the message.
        text += Format(R"(, {"guid": "bad{0}", "name": "B{0}", "type": "json", "location": "b.json"})", i);
        text += Format(R"(, {"guid": "{0}", "name": "Levels", "type": "json", "location": "c.json"})", guid);
    }
    text += R"(, {"guid": "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9", "name": "Crate", "type": "template", "location": "Crate"}]})";
    AssetCatalog catalog;
    LogCapture log;
    EXPECT_TRUE(catalog.LoadText(text, "big.json"));
    EXPECT_EQ(catalog.size(), 2u);
    EXPECT_NE(catalog.FindByName("Crate"), nullptr);
    // The first entry of a kind is named in the line itself, so the rest number 40000 - 1 = 39999.
    std::string more = Format(" (and {0} more like it)", kRepeats - 1);
    std::string skipped = "Asset catalogue big.json: entry ";
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{
                  skipped + "1 skipped: it is not an object" + more,
                  skipped + "2 skipped: it has no \"guid\"" + more,
                  skipped + "3 skipped: it has no \"name\"" + more,
                  skipped + "4 (\"B0\") skipped: \"bad0\" is not an asset GUID" + more,
                  skipped + "5 (\"Levels\") skipped: the name \"Levels\" is already taken" + more,
              }));
}

TEST(AssetCatalogTest, TextThatIsNotACatalogueIsAnErrorAndAddsNothing) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // The first text is 12 characters long, so the parser runs out of input at column 13. The
    // others are valid JSON, but lack an "assets" member that is an array.
    const Case cases[] = {
        {R"({"assets": [)", "Asset catalogue bad is not valid JSON: it ends too soon at line 1, column 13"},
        {R"([])", "Asset catalogue bad is not an object with an \"assets\" array"},
        {R"({"assets": {}})", "Asset catalogue bad is not an object with an \"assets\" array"},
        {R"({"entries": []})", "Asset catalogue bad is not an object with an \"assets\" array"},
    };
    for (const Case& c : cases) {
        AssetCatalog catalog;
        // Made anew for every case, so the count of one error below belongs to this text alone.
        LogCapture log;
        EXPECT_FALSE(catalog.LoadText(c.text, "bad")) << c.text;
        EXPECT_EQ(catalog.size(), 0u);
        auto errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.text;
        // rfind with position 0 can match only at the start, so this tests a prefix and leaves the
        // message free to go on with further detail.
        EXPECT_EQ(errors[0].rfind(c.logged, 0), 0u) << errors[0];
    }
}

TEST(AssetCatalogTest, FilesThatAreMissingUnreadableOrTooLarge) {
    TempFolder folder;
    AssetCatalog catalog;
    LogCapture log;
    // A missing file makes the load return false but is logged as a warning, not an error. The
    // same capture stays open for the second load, so the single error found later must come from
    // the large file.
    EXPECT_FALSE(catalog.LoadFile(folder / "catalog.json"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // One byte past the limit is enough to be refused. The message checked is about size, although
    // a file of blanks is not valid JSON either.
    engine::testing::WriteWholeFile(folder / "huge.json", std::string(AssetCatalog::kMaxFileBytes + 1, ' '));
    EXPECT_FALSE(catalog.LoadFile(folder / "huge.json"));
    auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("over the limit"), std::string::npos) << errors[0];
    EXPECT_EQ(catalog.size(), 0u);
}

TEST(AssetCatalogTest, RegisterFromCodeChecksLikeTheFile) {
    AssetCatalog catalog;
    LogCapture log;
    EXPECT_TRUE(catalog.Register("8c1e5a0f4b2d4e6f9a7b3c5d1e2f4a6b", "Levels", "json", "levels.json"));
    EXPECT_FALSE(catalog.Register("8c1e5a0f-4b2d-4e6f-9a7b-3c5d1e2f4a6b", "Again", "json", "again.json"));
    EXPECT_FALSE(catalog.Register("11111111111111111111111111111111", "Levels", "json", "again.json"));
    // The path goes down one folder and up two, so it ends above the data folder even though it
    // does not begin with "..".
    EXPECT_FALSE(catalog.Register("11111111111111111111111111111111", "Sneaky", "json", "a/../../b.json"));
    EXPECT_FALSE(catalog.Register("00000000000000000000000000000000", "Zero", "json", "zero.json"));
    EXPECT_EQ(catalog.size(), 1u);
    auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 4u);
    // Refusals are logged in the order of the calls. The GUID is quoted with its hyphens, as
    // passed in, though it clashed with the compact form registered first.
    EXPECT_EQ(errors[0], "Cannot register asset \"Again\": GUID 8c1e5a0f-4b2d-4e6f-9a7b-3c5d1e2f4a6b is already \"Levels\"");
    EXPECT_EQ(errors[3], "Cannot register asset \"Zero\": \"00000000000000000000000000000000\" is not an asset GUID");
}

class CatalogFileTest : public AssetWorldTest {};

TEST_F(CatalogFileTest, TheSystemReadsTheCatalogueInTheDataFolder) {
    WriteData("catalog.json", std::string(R"({"assets": [)") + kLevels +
                                  R"(, {"guid": "bad", "name": "Broken", "type": "json", "location": "x.json"}]})");
    // The location in the catalogue is relative to the data folder, so the asset's file goes to
    // that same path under it.
    WriteData("levels/levels.json", R"({"count": 2})");
    assets().SetLockstep(true);
    EXPECT_TRUE(world().HasLog(LogLevel::Error, "entry 1 (\"Broken\") skipped: \"bad\" is not an asset GUID"));

    auto levels = assets().LoadAsync<nlohmann::ordered_json>(AssetReference("8c1e5a0f4b2d4e6f9a7b3c5d1e2f4a6b"));
    world().Step();
    ASSERT_EQ(levels.status(), AssetStatus::Succeeded) << levels.error();
    EXPECT_EQ((*levels.result())["count"], 2);
}

TEST_F(CatalogFileTest, NoCatalogueInTheDataFolderIsAWarning) {
    // Called for its effect alone: the warning is looked for straight after, with no load and no
    // frame step in between.
    assets();
    EXPECT_TRUE(world().HasLog(LogLevel::Warning, "No asset catalogue at " + (data_.path() / "catalog.json").string()));
    EXPECT_FALSE(world().HasLog(LogLevel::Error, ""));
}

} // namespace
