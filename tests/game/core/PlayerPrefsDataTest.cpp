#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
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
    level.SetValue(13);
    EXPECT_EQ(Stored("level"), "{\"m_Version\":\"" + version() + "\",\"m_Value\":13}");
}

TEST_F(PlayerPrefsDataTest, AnUnreadableStoredTextGivesTheDefaultWithAWarning) {
    const std::string cases[] = {
        "{",                                  // not JSON
        "3",                                  // not the wrapper
        "{\"m_Version\":\"1.0\"}",            // no value
        "{\"m_Value\":\"three\"}",            // a text for an int
        "{\"m_Value\":3.5}",                  // not an integer
        "{\"m_Value\":4294967296}",           // beyond 32 bits
        std::string(100000, '[') + std::string(100000, ']'), // nested beyond reason
    };
    for (const std::string& text : cases) {
        world.ClearLog();
        store->SetString("level", text);
        PlayerPrefsData<int> level("level", 1);
        EXPECT_EQ(level.Value(), 1) << text.substr(0, 40);
        EXPECT_EQ(world.CountLog(engine::LogLevel::Warning, "Saved value \"level\" could not be read"), 1)
            << text.substr(0, 40);
    }
}

TEST_F(PlayerPrefsDataTest, AListChangedInPlaceIsSavedOnlyBySave) {
    PlayerPrefsData<std::vector<PlayerData::SavedShelfKeeper>> keepers("shelfKeepers", {});
    keepers.EditValue().emplace_back("Forest");
    EXPECT_FALSE(store->HasKey("shelfKeepers"));
    EXPECT_EQ(world.CountLog(engine::LogLevel::Info, "Save:"), 0);

    keepers.Save();
    EXPECT_EQ(Stored("shelfKeepers"), "{\"m_Version\":\"" + version() + "\",\"m_Value\":[{\"name\":\"Forest\"}]}");
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Info,
                             "Save:  v. " + version() + " shelfKeepers = List<PlayerData.SavedShelfKeeper>"));
}

TEST_F(PlayerPrefsDataTest, DisposeEmptiesTheKeySoTheNextReadGivesTheDefault) {
    PlayerPrefsData<int> level("level", 1);
    level.SetValue(9);
    world.ClearLog();
    level.Dispose();

    EXPECT_EQ(level.Value(), 0);
    EXPECT_TRUE(store->HasKey("level"));
    EXPECT_EQ(Stored("level"), "");
    EXPECT_EQ(PlayerPrefsData<int>("level", 1).Value(), 1);
    EXPECT_EQ(world.CountLog(engine::LogLevel::Info, "Save:"), 0);
}

TEST_F(PlayerPrefsDataTest, OnChangeHearsTheValueAfterEachSave) {
    PlayerPrefsData<int> level("level", 1);
    std::vector<std::pair<int, std::string>> heard;
    level.OnChange = [&](const int& value) { heard.emplace_back(value, Stored("level")); };
    level.SetValue(2);
    level.Dispose();
    ASSERT_EQ(heard.size(), 1u) << "Dispose does not call it";
    EXPECT_EQ(heard[0].first, 2);
    EXPECT_NE(heard[0].second.find("\"m_Value\":2"), std::string::npos) << "called after the write";
}

} // namespace
