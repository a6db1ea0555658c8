/*
 * Checks the player's saved progress from end to end: defaults on a fresh device, the exact text
 * stored under each key, reading it back, and recovery from damaged or out-of-range data. Tests
 * reach the data through PlayerData::Instance, which reads the store once, so stored text must be
 * planted before the first call. SetValue writes at once, while changes made through EditValue
 * reach the store only with Save or SaveAll. A restart is played by destroying the object,
 * stepping the world and asking for the instance again.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/PlayerData.h"
#include "tests/game/support/GameTest.h"

namespace {

// The keys as stored, which differ from two member names: globalLevel is kept under "levelPhase"
// and savedActiveSetRoom under "activeSetRoom".
const char* const kKeys[] = {"shelfKeepers", "level", "levelPhase", "items",
                             "tutorials",    "savedStickers", "settings", "activeSetRoom"};

// Builds the text a save by the running version leaves in the store. The value is pasted in as raw
// JSON, so Wrapped("4") ends in "m_Value":4, and a string value would have to bring its own
// quotes.
std::string Wrapped(const std::string& value) {
    return "{\"m_Version\":\"" + engine::Application::version() + "\",\"m_Value\":" + value + "}";
}

using PlayerDataTest = gametest::GameTest;

TEST_F(PlayerDataTest, AFreshDeviceStartsAtTheDefaultsAndWritesNothing) {
    PlayerData* data = PlayerData::Instance();

    EXPECT_EQ(data->gameObject().name(), "[PlayerData]");
    EXPECT_EQ(data->level.Value(), 1);
    EXPECT_EQ(data->globalLevel.Value(), 1);
    EXPECT_EQ(data->savedActiveSetRoom.Value(), 0);
    EXPECT_TRUE(data->shelfKeepers.Value().empty());
    EXPECT_TRUE(data->items.Value().empty());
    EXPECT_TRUE(data->savedStickers.Value().empty());
    EXPECT_TRUE(data->settings.Value().isSoundEnable);
    EXPECT_TRUE(data->settings.Value().isMusicEnable);
    EXPECT_FALSE(data->settings.Value().isVibrationEnable);
    EXPECT_FALSE(data->tutorials.Value().chooseEggShowed);
    EXPECT_FALSE(data->tutorials.Value().physalisHoldShowed);
    // Reading defaults must not create keys; the key is printed on failure because the loop hides
    // which one it was.
    for (const char* key : kKeys) EXPECT_FALSE(store->HasKey(key)) << key;
}

TEST_F(PlayerDataTest, TheGlobalLevelIsStoredUnderLevelPhase) {
    PlayerData::Instance()->globalLevel.SetValue(4);
    EXPECT_EQ(Stored("levelPhase"), Wrapped("4"));
    EXPECT_FALSE(store->HasKey("globalLevel"));
}

TEST_F(PlayerDataTest, SaveAllWritesEveryKeyInItsStoredForm) {
    PlayerData* data = PlayerData::Instance();
    // The last argument is the shelf, not the spot: it comes out as "shelfId":1 below, while
    // locationSpot is set on its own. Halloween is stored as its number, 13.
    data->items.EditValue().emplace_back("Dragon_01", true, Halloween, 1);
    data->items.EditValue().back().locationSpot = 2;
    PlayerData::SavedSticker sticker;
    sticker.modelName = "Dragon_01";
    sticker.stickerName = "star";
    sticker.localPosition = {1, 2, 3};
    sticker.localRotation = {0, 0, 0, 1};
    sticker.flipBookScale = {0.5f, 2};
    sticker.flipBookSpeed = 1.5f;
    data->savedStickers.EditValue().push_back(sticker);
    data->tutorials.EditValue().crashEggShowed = true;
    data->SaveAll();

    EXPECT_EQ(Stored("items"),
              Wrapped("[{\"name\":\"Dragon_01\",\"isNew\":true,\"setType\":13,\"locationSpot\":2,\"shelfId\":1}]"));
    // Members left unset are written too, as zeros or empty names, and whole floats keep a decimal
    // part, so 1 becomes 1.0. The text is compared exactly, so a new, renamed or reordered member
    // fails here.
    EXPECT_EQ(Stored("savedStickers"),
              Wrapped("[{\"modelName\":\"Dragon_01\",\"stickerName\":\"star\",\"shelfId\":0,"
                      "\"localPosition\":{\"x\":1.0,\"y\":2.0,\"z\":3.0},"
                      "\"localRotation\":{\"x\":0.0,\"y\":0.0,\"z\":0.0,\"w\":1.0},"
                      "\"stickerAngleOffset\":{\"x\":0.0,\"y\":0.0,\"z\":0.0},"
                      "\"localScale\":{\"x\":0.0,\"y\":0.0,\"z\":0.0},"
                      "\"mainLocalScale\":{\"x\":0.0,\"y\":0.0,\"z\":0.0},\"stickerMeshIndex\":0,"
                      "\"flipBookScale\":{\"x\":0.5,\"y\":2.0},\"flipBookSpeed\":1.5,\"flipBookTextureScale\":0.0,"
                      "\"sdfTextureName\":\"\"}]"));
    EXPECT_EQ(Stored("settings"), Wrapped("{\"isSoundEnable\":true,\"isMusicEnable\":true,\"isVibrationEnable\":false}"));
    const std::string tutorials = Stored("tutorials");
    // The longer text is found at the shorter one's position only when the record opens with these
    // three flags in this order.
    EXPECT_EQ(tutorials.find("{\"chooseEggShowed\":false,\"foilEggShowed\":false,\"crashEggShowed\":true,"),
              tutorials.find("{\"chooseEggShowed\""));
    // The first closing brace ends the record and the second the wrapper, so physalisHoldShowed
    // must be the last member.
    EXPECT_NE(tutorials.find("\"locationDragShowed\":false,\"physalisHoldShowed\":false}}"), std::string::npos);
    for (const char* key : kKeys) EXPECT_TRUE(store->HasKey(key)) << key;
    // One line for each of the eight keys; the edits above log nothing, since EditValue does not
    // save.
    EXPECT_EQ(world.CountLog(engine::LogLevel::Info, "Save:  v. "), 8);
}

TEST_F(PlayerDataTest, SavedProgressIsReadBackByTheNextProcess) {
    PlayerData* data = PlayerData::Instance();
    data->level.SetValue(6);
    data->items.EditValue().emplace_back("Robot_03", true, RobotsReskin, 2);
    data->items.Save();
    data->savedStickers.EditValue().push_back({});
    // These fractions are exact in binary, so they can be compared with == after the trip through
    // text.
    data->savedStickers.EditValue().back().localRotation = {0.5f, -0.5f, 0.25f, 0.75f};
    data->savedStickers.Save();
    data->tutorials.EditValue().hooverCrashShowed = true;
    data->tutorials.Save();
    data->settings.SetValue({false, true, true});

    // A new store on the same file, and a new PlayerData reading it.
    int first = data->GetInstanceID();
    engine::Destroy(data->gameObject());
    world.Step();
    store = std::make_unique<engine::PreferenceStore>(prefsFile());
    // The assignment above frees the old store, so the current one has to be set again before
    // Instance reads from it.
    engine::PreferenceStore::SetCurrent(store.get());
    PlayerData* next = PlayerData::Instance();

    EXPECT_NE(next->GetInstanceID(), first);
    EXPECT_EQ(next->level.Value(), 6);
    ASSERT_EQ(next->items.Value().size(), 1u);
    EXPECT_EQ(next->items.Value()[0].name, "Robot_03");
    EXPECT_EQ(next->items.Value()[0].setType, RobotsReskin);
    EXPECT_EQ(next->items.Value()[0].shelfId, 2);
    EXPECT_EQ(next->items.Value()[0].locationSpot, 0);
    ASSERT_EQ(next->savedStickers.Value().size(), 1u);
    EXPECT_EQ(next->savedStickers.Value()[0].localRotation.y, -0.5f);
    EXPECT_EQ(next->savedStickers.Value()[0].localRotation.w, 0.75f);
    EXPECT_TRUE(next->tutorials.Value().hooverCrashShowed);
    EXPECT_FALSE(next->tutorials.Value().frogsCrashShowed);
    EXPECT_FALSE(next->settings.Value().isSoundEnable);
    EXPECT_TRUE(next->settings.Value().isVibrationEnable);
}

TEST_F(PlayerDataTest, MissingMembersOfAStoredRecordKeepTheirDefaults) {
    store->SetString("settings", "{\"m_Version\":\"1.0\",\"m_Value\":{\"isMusicEnable\":false}}");
    // The item has only a name; the members it lacks are filled with defaults and the item is
    // kept, unlike one with a member of the wrong type.
    store->SetString("items", "{\"m_Version\":\"1.0\",\"m_Value\":[{\"name\":\"Cat\"}]}");
    PlayerData* data = PlayerData::Instance();
    EXPECT_TRUE(data->settings.Value().isSoundEnable);
    EXPECT_FALSE(data->settings.Value().isMusicEnable);
    ASSERT_EQ(data->items.Value().size(), 1u);
    EXPECT_EQ(data->items.Value()[0].name, "Cat");
    EXPECT_FALSE(data->items.Value()[0].isNew);
}

TEST_F(PlayerDataTest, AStoredRecordWithAMemberOfTheWrongTypeGivesTheDefaultNamingTheMember) {
    // The first item is fine, yet the whole list falls back to its default. The path in the
    // warning counts from zero, so [1].shelfId is the shelf of "Dog".
    store->SetString("items", "{\"m_Value\":[{\"name\":\"Cat\"},{\"name\":\"Dog\",\"shelfId\":\"one\"}]}");
    store->SetString("savedStickers", "{\"m_Value\":[{\"localPosition\":{\"x\":true}}]}");
    PlayerData* data = PlayerData::Instance();
    EXPECT_TRUE(data->items.Value().empty());
    EXPECT_TRUE(data->savedStickers.Value().empty());
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Warning,
                             "Saved value \"items\" could not be read ([1].shelfId: expected a 32-bit integer)"));
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Warning,
                             "Saved value \"savedStickers\" could not be read ([0].localPosition.x: expected a number)"));
}

TEST_F(PlayerDataTest, OneBadItemDoesNotCostThePlayerTheStoredListAtTheNextSave) {
    const std::string stored = "{\"m_Version\":\"1.0\",\"m_Value\":[{\"name\":\"Cat\",\"shelfId\":1},"
                               "{\"name\":\"Dog\",\"shelfId\":\"one\"}]}";
    store->SetString("items", stored);
    PlayerData* data = PlayerData::Instance();
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Warning, "Saved value \"items\" could not be read ([1].shelfId: "
                                                        "expected a 32-bit integer); using its default and keeping "
                                                        "what was stored as \"items.unreadable-1\""));

    // This save replaces the text under "items" with a list holding only the new item, so "Cat"
    // survives just in the copy set aside.
    data->items.EditValue().emplace_back("Owl", true, Monsters, 3);
    data->items.Save();

    // A second store on the same file shows what is on disk and not only in memory.
    engine::PreferenceStore reopened(prefsFile());
    EXPECT_EQ(reopened.GetString("items.unreadable-1"), stored);
    EXPECT_EQ(reopened.GetString("items"), Wrapped("[{\"name\":\"Owl\",\"isNew\":true,\"setType\":0,"
                                                   "\"locationSpot\":0,\"shelfId\":3}]"));
}

// Past the highest level a finish would overflow; below the first, a level is no level at all.
TEST_F(PlayerDataTest, LevelCountersFromDiskAreBroughtIntoTheirRangeWithAWarning) {
    constexpr int kMax = PlayerData::kMaxLevel;
    constexpr int kHuge = std::numeric_limits<int>::max();
    struct Case {
        int level, globalLevel, activeSetRoom;      // stored
        int readLevel, readGlobal, readActiveRoom;  // read
        int warnings;
    };
    // Each row holds three stored values, the three expected after reading, and the number of
    // warnings. In the second row -5 and 0 both become 1, as levels start at 1, while -1 becomes
    // 0, as rooms start at 0: three warnings. In the third only the level is out of range, so one.
    // The last two rows sit on or inside the limits and must pass unchanged and without a warning.
    const Case cases[] = {
        {kHuge, kHuge, kHuge, kMax, kMax, kMax, 3},
        {-5, 0, -1, 1, 1, 0, 3},
        {std::numeric_limits<int>::min(), 1, 0, 1, 1, 0, 1},
        {kMax, 7, 2, kMax, 7, 2, 0},
        {1, 1, 0, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        store->SetString("level", Wrapped(std::to_string(c.level)));
        store->SetString("levelPhase", Wrapped(std::to_string(c.globalLevel)));
        store->SetString("activeSetRoom", Wrapped(std::to_string(c.activeSetRoom)));
        // Must come before Instance, which does the reading and so writes the warnings that are
        // counted below.
        world.ClearLog();
        PlayerData* data = PlayerData::Instance();

        EXPECT_EQ(data->level.Value(), c.readLevel) << c.level;
        EXPECT_EQ(data->globalLevel.Value(), c.readGlobal) << c.globalLevel;
        EXPECT_EQ(data->savedActiveSetRoom.Value(), c.readActiveRoom) << c.activeSetRoom;
        // The prefix fits the warning of any key, so this is the sum over the three counters.
        EXPECT_EQ(world.CountLog(engine::LogLevel::Warning, "Saved value \""), c.warnings) << c.level;
        if (c.level == kHuge) {
            EXPECT_TRUE(world.HasLog(engine::LogLevel::Warning,
                                     "Saved value \"level\" is 2147483647, outside 1 to 1000000; using 1000000"));
        }
        if (c.activeSetRoom == -1) {
            EXPECT_TRUE(world.HasLog(engine::LogLevel::Warning,
                                     "Saved value \"activeSetRoom\" is -1, outside 0 to 1000000; using 0"));
        }
        EXPECT_EQ(Stored("level"), Wrapped(std::to_string(c.level))) << "nothing is written until a save";

        // Without this the next case would get the same instance back, with the values read in
        // this one.
        engine::Destroy(data->gameObject());
        world.Step();
    }
}

TEST_F(PlayerDataTest, ClearAllEmptiesEveryKey) {
    PlayerData* data = PlayerData::Instance();
    // Gives every key a stored text first, so that ClearAll has something to empty.
    data->SaveAll();
    data->ClearAll();
    for (const char* key : kKeys) EXPECT_EQ(Stored(key), "") << key;
    // Clearing leaves the int's zero in memory and not the default of 1 that a fresh device starts
    // with.
    EXPECT_EQ(data->level.Value(), 0);
}

TEST_F(PlayerDataTest, ItSurvivesSceneReloadsAndAReloadedCopyStaysUnregistered) {
    engine::Scene::RegisterScene(43, [] { engine::GameObject::Create("Progress").AddComponent<PlayerData>(); });
    world.scene().LoadSceneNow(43);
    PlayerData* first = PlayerData::Instance();
    first->level.SetValue(5);

    // The scene is loaded again by the step that follows, not by this call.
    engine::LoadScene(43);
    world.Step();

    EXPECT_EQ(PlayerData::Instance(), first);
    // The first object outlived the reload and the scene made a second one; Instance still has to
    // give the first, with its level of 5.
    EXPECT_EQ(engine::FindObjectsOfType<PlayerData>().size(), 2u);
    store->SetString("level", Wrapped("99"));
    EXPECT_EQ(PlayerData::Instance()->level.Value(), 5) << "read only once per process";
}

} // namespace
