/*
 * Checks the wrapper that keeps one typed value under one key of the preference store as JSON with
 * a version and a value. Constructing it reads the key or falls back to the given default;
 * SetValue and Save write the wrapper text, log a line and then call OnChange. Text that can't be
 * read is moved to a numbered key beside the original, so that the next save doesn't destroy it.
 * Several tests open a second store on the same file to see what reached the disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerPrefsData.h"
#include "tests/game/support/GameTest.h"

namespace {

using PlayerPrefsDataTest = gametest::GameTest;

const std::string& version() { return engine::Application::version(); }

TEST_F(PlayerPrefsDataTest, SettingTheValueStoresTheWrapperAndLogsOneSaveLine) {
    PlayerPrefsData<int> level("level", 1);
    level.SetValue(3);

    EXPECT_EQ(Stored("level"), "{\"m_Version\":\"" + version() + "\",\"m_Value\":3}");
    EXPECT_EQ(world.CountLog(engine::LogLevel::Info, "Save:"), 1);
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Info, "Save:  v. " + version() + " level = 3"));
}

TEST_F(PlayerPrefsDataTest, EverySaveReachesTheFileAtOnce) {
    PlayerPrefsData<int> level("level", 1);
    level.SetValue(7);
    // No Save is called on the store before this, so the new store finds the 7 only if SetValue
    // itself brought it to the file.
    engine::PreferenceStore reopened(prefsFile());
    EXPECT_EQ(reopened.GetString("level"), "{\"m_Version\":\"" + version() + "\",\"m_Value\":7}");
}

TEST_F(PlayerPrefsDataTest, AMissingOrEmptyKeyGivesTheDefaultAndWritesNothing) {
    store->SetString("empty", "");
    PlayerPrefsData<int> missing("missing", 5);
    PlayerPrefsData<int> empty("empty", 6);
    EXPECT_EQ(missing.Value(), 5);
    EXPECT_EQ(empty.Value(), 6);
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(world.CountLog(engine::LogLevel::Warning, ""), 0);
}

TEST_F(PlayerPrefsDataTest, AValueWrittenByAnotherVersionIsReadAsItIs) {
    store->SetString("level", "{\"m_Version\":\"0.0.1-old\",\"m_Value\":12}");
    PlayerPrefsData<int> level("level", 1);
    EXPECT_EQ(level.Value(), 12);
    // The old version string is not a reason to refuse or convert the value; it is merely replaced
    // by the current one at the next save.
    level.SetValue(13);
    EXPECT_EQ(Stored("level"), "{\"m_Version\":\"" + version() + "\",\"m_Value\":13}");
}

// Builds the full warning, so tests match its wording and the number of the spare key. For key
// "items" and n = 1 that key is "items.unreadable-1".
std::string KeptAsideWarning(const std::string& key, const std::string& where, int n) {
    return "Saved value \"" + key + "\" could not be read (" + where +
           "); using its default and keeping what was stored as \"" + key + ".unreadable-" + std::to_string(n) + "\"";
}

// Each unreadable text goes to the next free "level.unreadable-<n>"; none is written over,
// neither by the save that follows nor by the next unreadable text.
TEST_F(PlayerPrefsDataTest, AnUnreadableStoredTextGivesTheDefaultSaysWhereAndIsKeptAside) {
    struct Case {
        std::string text;
        std::string where;
    };
    // Positions count from 1: "{" ends after column 1, so the end is reported at column 2. The
    // lone 3 is valid JSON but no wrapper. 4294967296 is 2 to the power of 32, too big for a
    // 32-bit integer, and 3.5 is refused rather than cut to 3. The 100000 brackets balance, so
    // depth is what stops them.
    const Case cases[] = {
        {"{", "it ends too soon at line 1, column 2"},
        {"{\"m_Value\":3}\n}", "syntax error at line 2, column 1"},
        {"3", "expected an object"},
        {"{\"m_Version\":\"1.0\"}", "it has no m_Value"},
        {"{\"m_Value\":\"three\"}", "expected a 32-bit integer"},
        {"{\"m_Value\":3.5}", "expected a 32-bit integer"},
        {"{\"m_Value\":4294967296}", "expected a 32-bit integer"},
        {std::string(100000, '[') + std::string(100000, ']'), "nested deeper than 256 levels"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Spare keys from earlier rounds stay in the store, so the number grows with the loop: the
        // third case, i = 2, must land in "level.unreadable-3".
        const std::string aside = "level.unreadable-" + std::to_string(i + 1);
        world.ClearLog();
        store->SetString("level", c.text);
        PlayerPrefsData<int> level("level", 1);
        EXPECT_EQ(level.Value(), 1) << c.where;
        EXPECT_EQ(world.CountLog(engine::LogLevel::Warning, KeptAsideWarning("level", c.where, int(i) + 1)), 1)
            << (world.log().empty() ? "" : world.log().back().text);
        EXPECT_EQ(Stored(aside), c.text) << c.where;

        // Writes a good value over the key itself, which the next round then spoils again; neither
        // may touch the copies.
        level.SetValue(2);
        EXPECT_EQ(Stored(aside), c.text) << "the save does not touch it: " << c.where;
    }
    engine::PreferenceStore reopened(prefsFile());
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(reopened.GetString("level.unreadable-" + std::to_string(i + 1)), cases[i].text) << cases[i].where;
}

// The file holds ints and floats in tables of their own; a wrapper's key found in one of them is
// as unreadable as a broken text, and is kept aside with its type.
TEST_F(PlayerPrefsDataTest, AValueStoredAsANumberIsKeptAsideAsItIs) {
    store->SetInt("items", 7);
    store->SetFloat("settings", 0.5f);
    PlayerPrefsData<std::vector<PlayerData::NewItem>> items("items", {});
    PlayerPrefsData<PlayerData::Settings> settings("settings", {});
    EXPECT_TRUE(items.Value().empty());
    EXPECT_TRUE(settings.Value().isSoundEnable);
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Warning,
                             KeptAsideWarning("items", "it is stored as an int, not as a text", 1)));
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Warning,
                             KeptAsideWarning("settings", "it is stored as a float, not as a text", 1)));

    items.EditValue().emplace_back("Cat", true, Monsters, 0);
    items.Save();
    settings.Save();
    engine::PreferenceStore reopened(prefsFile());
    // Read back as an int, because the copy keeps the type the value was stored with, while
    // "items" itself now holds text.
    EXPECT_EQ(reopened.GetInt("items.unreadable-1"), 7);
    EXPECT_EQ(reopened.GetFloat("settings.unreadable-1"), 0.5f);
    EXPECT_NE(reopened.GetString("items").find("\"name\":\"Cat\""), std::string::npos);
}

TEST_F(PlayerPrefsDataTest, AnUnreadableValueThatCannotBeKeptAsideIsAnErrorAndStaysWhereItIs) {
    constexpr size_t cap = 256;
    // The size of a file whose only entry has no text, that is, what the file costs around the
    // value. The ones added next need no escaping, so each takes one byte and the file comes to
    // exactly 256. No room is left for a second key.
    const size_t emptyLevel = engine::PreferenceFile::Write({{"level", std::string()}}).size();
    std::string unreadable(cap - emptyLevel, '1');  // fills the file to its cap
    // Turns the digits into an array that is never closed, so reading runs to the end of the text
    // and reports the column just past it.
    unreadable.front() = '[';
    engine::PreferenceStore full(data.path() / "full.json", cap);
    ASSERT_TRUE(full.SetString("level", unreadable));
    engine::PreferenceStore::SetCurrent(&full);

    PlayerPrefsData<int> level("level", 1);
    EXPECT_EQ(level.Value(), 1);
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "Saved value \"level\" could not be read (it ends too soon at line 1, "
                                                      "column " + std::to_string(unreadable.size() + 1) +
                                                      ") nor kept aside; using its default"));
    // With no place for a copy, the original must stay under its key, since it is the only one
    // left.
    EXPECT_EQ(full.GetString("level"), unreadable);
    // The local store is destroyed at the end of this test, so the current one must be set back
    // before that.
    engine::PreferenceStore::SetCurrent(store.get());
}

TEST_F(PlayerPrefsDataTest, AListChangedInPlaceIsSavedOnlyBySave) {
    PlayerPrefsData<std::vector<PlayerData::SavedShelfKeeper>> keepers("shelfKeepers", {});
    keepers.EditValue().emplace_back("Forest");
    EXPECT_FALSE(store->HasKey("shelfKeepers"));
    EXPECT_EQ(world.CountLog(engine::LogLevel::Info, "Save:"), 0);

    keepers.Save();
    EXPECT_EQ(Stored("shelfKeepers"), "{\"m_Version\":\"" + version() + "\",\"m_Value\":[{\"name\":\"Forest\"}]}");
    // A list is logged by its type name and not by its contents, whereas an int is logged by its
    // value.
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Info,
                             "Save:  v. " + version() + " shelfKeepers = List<PlayerData.SavedShelfKeeper>"));
}

// The text is made behind the frame: what lands is the list as it was at the save.
TEST_F(PlayerPrefsDataTest, AListChangedAfterASaveWrittenBehindLandsAsItWasSaved) {
    engine::FileWriter writer;
    store->WriteBehind(&writer);
    PlayerPrefsData<std::vector<PlayerData::SavedShelfKeeper>> keepers("shelfKeepers", {});
    keepers.EditValue().emplace_back("Forest");
    keepers.Save();
    // Comes after the save and is not saved itself, so "Beach" may appear neither in the file nor
    // in the store.
    keepers.EditValue().emplace_back("Beach");
    ASSERT_TRUE(store->Save());
    const std::string saved = "{\"m_Version\":\"" + version() + "\",\"m_Value\":[{\"name\":\"Forest\"}]}";
    EXPECT_EQ(engine::PreferenceStore(prefsFile()).GetString("shelfKeepers"), saved);
    EXPECT_EQ(Stored("shelfKeepers"), saved);
    // The writer was declared in this test and dies with it, while the store belongs to the
    // fixture and lives longer; it has to let go of the writer first.
    store->WriteBehind(nullptr);
}

TEST_F(PlayerPrefsDataTest, DisposeEmptiesTheKeySoTheNextReadGivesTheDefault) {
    PlayerPrefsData<int> level("level", 1);
    level.SetValue(9);
    world.ClearLog();
    level.Dispose();

    // Dispose leaves zero in this object. The default of 1 comes back only when a new object reads
    // the emptied key, as checked below.
    EXPECT_EQ(level.Value(), 0);
    EXPECT_TRUE(store->HasKey("level"));
    EXPECT_EQ(Stored("level"), "");
    EXPECT_EQ(PlayerPrefsData<int>("level", 1).Value(), 1);
    EXPECT_EQ(world.CountLog(engine::LogLevel::Info, "Save:"), 0);
}

TEST_F(PlayerPrefsDataTest, OnChangeHearsTheValueAfterEachSave) {
    PlayerPrefsData<int> level("level", 1);
    std::vector<std::pair<int, std::string>> heard;
    // Notes the stored text at the moment of the call as well, which shows that the write comes
    // before the callback.
    level.OnChange = [&](const int& value) { heard.emplace_back(value, Stored("level")); };
    level.SetValue(2);
    level.Dispose();
    // Stops the test here if the count is wrong, because the next lines index the first entry.
    ASSERT_EQ(heard.size(), 1u) << "Dispose does not call it";
    EXPECT_EQ(heard[0].first, 2);
    EXPECT_NE(heard[0].second.find("\"m_Value\":2"), std::string::npos) << "called after the write";
}

} // namespace
