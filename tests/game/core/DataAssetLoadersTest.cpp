/*
 * Checks that JSON files become typed game data through the asset system, and what happens to
 * faulty input. The fixture registers the loaders and points the read-only data path at a
 * temporary folder; its Load helper writes a text there, catalogues it and waits for the typed
 * asset. Most tests go that whole way and then look at the data and the world's log. One test
 * calls DataAssetReader directly, so that it can compare the recorded problems part by part
 * instead of through log lines.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/storage/DataPaths.h"
#include "game/core/CapsulePhaseLinksData.h"
#include "game/core/CrashPhaseLinksData.h"
#include "game/core/DataAssetLoaders.h"
#include "game/core/DataAssetReader.h"
#include "game/core/FoilPhaseLinksData.h"
#include "game/core/ModelSetData.h"
#include "game/core/StickersCollectionData.h"
#include "game/phases/assembly/StickerSetData.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/TempFolder.h"

using engine::LogLevel;
using Json = nlohmann::ordered_json;

namespace {

// These two GUIDs begin with e and the ones Load makes begin with d, so a reference in the test
// data cannot share a GUID with a file that Load catalogues.
constexpr const char* kEgg = "e0000000000000000000000000000001";
constexpr const char* kToy = "e0000000000000000000000000000002";

class DataAssetLoadersTest : public gametest::GameTest {
protected:
    DataAssetLoadersTest() {
        DataAssetLoaders::Register();
        // The folder is a member, so it is already built when this body runs. Load catalogues bare
        // file names such as "Sets.json", which are found through this path.
        engine::DataPaths::SetReadOnlyDataPath(folder.path());
    }

    // Catalogues `text` as the asset `name` of `type` and loads it.
    template <typename T>
    std::shared_ptr<T> Load(const std::string& name, const std::string& type, const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file. A named stream would still be open, perhaps with text in its buffer, when the
        // asset is loaded below.
        std::ofstream(folder.path() / (name + ".json")) << text;
        char guid[33];
        // One letter and 31 zero-padded digits make 32 characters, and the terminator takes the
        // 33rd byte. The counter goes up before use, so the first GUID of a test ends in 1 and the
        // next in 2.
        std::snprintf(guid, sizeof guid, "d%031d", ++assetCount);
        auto& assets = world.scene().System<engine::AssetSystem>();
        EXPECT_TRUE(assets.catalog().Register(guid, name, type, name + ".json"));
        // Waiting here lets the tests use the result at once: a filled object, or null when the
        // text is not JSON.
        return assets.LoadAsync<T>(name).WaitForCompletion();
    }

    gametest::TempFolder folder;
    int assetCount = 0;
};

TEST_F(DataAssetLoadersTest, AModelSetAssetReadsEveryField) {
    // The raw literal ends at the first parenthesis followed by a quote, so the text before each
    // GUID ends with an opening quote and the next literal begins with the closing one. Keep both
    // when editing, or the JSON breaks.
    auto data = Load<ModelSetData>("ModelSetData", "modelSetData", R"({
        "achieveLevels": [1, 5, 9],
        "shelfKeeperViews": [{"keeperName": "pastel", "setRoomPrefab": {"guid": ")" + std::string(kEgg) + R"("}}],
        "shelfCombinations": [{"diaposons": [{"startId": 0, "endId": 3}, {"startId": 4, "endId": 6}]}],
        "modelsToOpenKeeper": 40,
        "modelSetList": [
            {"setType": "Heroes", "isReskin": true, "eggPrefab": {"guid": ")" + std::string(kEgg) + R"("},
             "epicChanceData": {"startChances": [0.1, 0.2], "chanceSteps": [0.05]},
             "modelInfos": [{"prefab": {"guid": ")" + std::string(kToy) + R"("}, "isEpic": true}, {}]},
            {"setType": 27, "shelfId": 0}
        ]})");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->achieveLevels, (std::vector<int>{1, 5, 9}));
    ASSERT_EQ(data->shelfKeeperViews.size(), 1u);
    EXPECT_EQ(data->shelfKeeperViews[0].keeperName, "pastel");
    EXPECT_EQ(data->shelfKeeperViews[0].setRoomPrefab.guid(), kEgg);
    ASSERT_EQ(data->shelfCombinations.size(), 1u);
    ASSERT_EQ(data->shelfCombinations[0].diaposons.size(), 2u);
    EXPECT_EQ(data->shelfCombinations[0].diaposons[1].startId, 4);
    EXPECT_EQ(data->shelfCombinations[0].diaposons[1].endId, 6);
    EXPECT_EQ(data->modelsToOpenKeeper, 40);
    ASSERT_EQ(data->modelSetList.size(), 2u);
    const ModelSet& heroes = *data->modelSetList[0];
    // The first set gives its type as a name and the second as the number 27, which reads as
    // Beach, so both spellings are covered.
    EXPECT_EQ(heroes.setType, Heroes);
    EXPECT_TRUE(heroes.isReskin);
    EXPECT_EQ(heroes.eggPrefab.guid(), kEgg);
    ASSERT_NE(heroes.epicChanceData, nullptr);
    EXPECT_EQ(heroes.epicChanceData->startChances, (std::vector<float>{0.1f, 0.2f}));
    EXPECT_EQ(heroes.epicChanceData->chanceSteps, std::vector<float>{0.05f});
    ASSERT_EQ(heroes.modelInfos.size(), 2u);
    EXPECT_EQ(heroes.modelInfos[0]->prefab.guid(), kToy);
    EXPECT_TRUE(heroes.modelInfos[0]->isEpic);
    EXPECT_FALSE(heroes.modelInfos[1]->isEpic);
    EXPECT_EQ(data->modelSetList[1]->setType, Beach);
    EXPECT_FALSE(world.HasLog(LogLevel::Error, ""));
    EXPECT_FALSE(world.HasLog(LogLevel::Warning, "Data asset"));
}

TEST_F(DataAssetLoadersTest, AFieldThatCannotBeReadKeepsItsDefaultAndIsNamedByWhereItSits) {
    // The path and the consequence must match exactly, while the reason need only occur within the
    // reported one.
    struct Case {
        const char* json;
        const char* path;
        const char* reason;
        const char* consequence;
    };
    // What follows a fault depends on where it sits. A bad array element is left out, as "five" is
    // in achieveLevels[1]; a bad field inside an element keeps its default and the element stays,
    // as with setType 71 in modelSetList[0].
    const Case cases[] = {
        {R"({"modelsToOpenKeeper": "fifty"})", "modelsToOpenKeeper", "expected a 32-bit integer", "the field keeps its default"},
        {R"({"achieveLevels": [1, "five", 9]})", "achieveLevels[1]", "expected a 32-bit integer", "it is left out"},
        {R"({"achieveLevels": 3})", "achieveLevels", "expected an array", "the field keeps its default"},
        {R"({"modelSetList": [{"setType": 71}]})", "modelSetList[0].setType", "expected a set type", "the field keeps its default"},
        {R"({"modelSetList": [{"setType": "Pirates"}]})", "modelSetList[0].setType", "expected a set type", "the field keeps its default"},
        {R"({"modelSetList": [7]})", "modelSetList[0]", "expected an object", "it is left out"},
        {R"({"modelSetList": [{"eggPrefab": "egg"}]})", "modelSetList[0].eggPrefab", "expected an asset reference", "the field keeps its default"},
        {R"({"modelSetList": [{"eggPrefab": {"guid": "egg"}}]})", "modelSetList[0].eggPrefab", "\"egg\" is not an asset GUID", "the field keeps its default"},
        {R"({"modelSetList": [{"modelInfos": [{}, {"isEpic": 1}]}]})", "modelSetList[0].modelInfos[1].isEpic", "expected true or false", "the field keeps its default"},
        {R"({"shelfCombinations": [{"diaposons": [{"startId": 1.5}]}]})", "shelfCombinations[0].diaposons[0].startId", "expected a 32-bit integer", "the field keeps its default"},
    };
    for (const Case& c : cases) {
        // A new object and a new reader for each case keep the problem list down to the one fault
        // of that case.
        ModelSetData data;
        DataAssetReader reader;
        // Read still returns true here, because a fault in one field does not make the whole read
        // fail.
        EXPECT_TRUE(reader.Read(Json::parse(c.json), data)) << c.json;
        ASSERT_EQ(reader.problems().size(), 1u) << c.json;
        const auto& problem = reader.problems()[0];
        EXPECT_EQ(problem.path, c.path) << c.json;
        EXPECT_NE(problem.reason.find(c.reason), std::string::npos) << problem.reason;
        EXPECT_EQ(problem.consequence, c.consequence) << c.json;
    }

    ModelSetData data;
    DataAssetReader reader;
    // Several faults in one text must not disturb their neighbours. In modelSetList the 3 is
    // dropped, so the set with type 5 moves from index 2 in the text to index 1 in the result,
    // while the set with the unknown type "x" keeps its place.
    reader.Read(Json::parse(R"({"modelsToOpenKeeper": "x", "achieveLevels": [1, "x", 9],
                               "modelSetList": [{"setType": "x", "isReskin": true}, 3, {"setType": 5}]})"),
                data);
    EXPECT_EQ(data.modelsToOpenKeeper, 50);
    EXPECT_EQ(data.achieveLevels, (std::vector<int>{1, 9}));
    ASSERT_EQ(data.modelSetList.size(), 2u);
    EXPECT_EQ(data.modelSetList[0]->setType, Monsters);
    EXPECT_TRUE(data.modelSetList[0]->isReskin);  // the rest of a set still counts
    EXPECT_EQ(data.modelSetList[1]->setType, Heroes);
}

TEST_F(DataAssetLoadersTest, ProblemsAreLoggedWhenTheLoadCompletesNamingTheAsset) {
    // Both values are of the wrong sort, yet the asset still loads. Each fault gets a log line
    // made of the asset name, the path, the reason and the consequence.
    auto data = Load<ModelSetData>("Sets", "modelSetData",
                                   R"({"modelsToOpenKeeper": true, "modelSetList": [{"setType": "Pirates"}]})");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->modelSetList.size(), 1u);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Data asset \"Sets\": modelsToOpenKeeper: expected a 32-bit integer; "
                                              "the field keeps its default"));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Data asset \"Sets\": modelSetList[0].setType: expected a set type"));
}

TEST_F(DataAssetLoadersTest, AFileOfAnotherShapeIsReadAsEmptyAndOneThatIsNotJsonFails) {
    // The text is valid JSON but not an object, so the caller gets an empty object and an error in
    // the log. Text that cannot be parsed gives null instead, as the second half shows.
    auto empty = Load<ModelSetData>("ListOfSets", "modelSetData", "[1, 2]");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->modelSetList.empty());
    EXPECT_TRUE(world.HasLog(LogLevel::Error,
                             "Data asset \"ListOfSets\": the whole file: expected an object; it is read as empty"));

    EXPECT_EQ(Load<ModelSetData>("Broken", "modelSetData", "{\"achieveLevels\": [1,"), nullptr);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Failed to load asset \"Broken\""));
}

TEST_F(DataAssetLoadersTest, ManyFaultsOfOneKindAreOneLine) {
    std::string sets = "[";
    // The comma goes before each entry but the first, so the list stays valid JSON. Each of the
    // 1000 entries repeats the same fault.
    for (int i = 0; i < 1000; ++i) sets += std::string(i ? "," : "") + "{\"setType\": -1}";
    auto data = Load<ModelSetData>("Hostile", "modelSetData", "{\"modelSetList\": " + sets + "]}");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->modelSetList.size(), 1000u);
    // The sets are all kept, but their faults share one line: the first is written out and the
    // other 999 are only counted.
    EXPECT_EQ(world.CountLog(LogLevel::Error, "Data asset \"Hostile\""), 1);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "(and 999 more like it)"));
}

TEST_F(DataAssetLoadersTest, RegistriesStickerSetsAndTheStickerCollectionLoad) {
    // The three registries take rows of the same form, so one text serves them all under different
    // field names.
    std::string rows = R"([{"setType": "Ghosts", "foilPhaseReference": {"guid": ")" + std::string(kEgg) +
                       R"("}}, {"setType": 27, "foilPhaseReference": {"guid": ")" + std::string(kToy) + R"("}}])";
    auto foil = Load<Code::Data::FoilPhaseLinksData>("Foils", "foilPhaseLinksData", "{\"foilPhases\": " + rows + "}");
    auto crash = Load<Code::Data::CrashPhaseLinksData>("Crashes", "crashPhaseLinksData", "{\"crashPhases\": " + rows + "}");
    auto capsule =
        Load<Core::Data::CapsulePhaseLinksData>("Capsules", "capsulePhaseLinksData", "{\"capsulePhases\": " + rows + "}");
    ASSERT_TRUE(foil && crash && capsule);
    ASSERT_EQ(foil->foilPhases.size(), 2u);
    EXPECT_EQ(foil->foilPhases[0].SetType(), Ghosts);
    EXPECT_EQ(crash->crashPhases[1].SetType(), Beach);
    EXPECT_EQ(capsule->capsulePhases.size(), 2u);

    auto stickers = Load<StickerSetData>("Sweets", "stickerSetData", R"({"stickerInfos": [
        {"sprite": {"guid": ")" + std::string(kEgg) + R"("}},
        {"sprite": {"guid": ")" + std::string(kToy) + R"("}, "glitterMap": {"guid": ")" + std::string(kEgg) + R"("}}]})");
    ASSERT_NE(stickers, nullptr);
    // The JSON holds no name, so this one must come from the name the asset was catalogued under.
    EXPECT_EQ(stickers->name, "Sweets");
    ASSERT_EQ(stickers->stickerInfos.size(), 2u);
    EXPECT_FALSE(stickers->stickerInfos[0].glitterMap.RuntimeKeyIsValid());
    EXPECT_EQ(stickers->stickerInfos[1].glitterMap.guid(), kEgg);

    auto collection = Load<StickersCollectionData>("Stickers", "stickersCollectionData", R"({
        "stickerSprites": [{"guid": ")" + std::string(kEgg) + R"("}, {"guid": ")" + std::string(kToy) + R"("}],
        "epicSDFs": [{"guid": ")" + std::string(kToy) + R"("}, {"guid": "nope"}]})");
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->stickerSprites.size(), 2u);
    // A malformed GUID inside a list removes that element, whereas in a plain field such as
    // eggPrefab it leaves the default.
    EXPECT_EQ(collection->epicSDFs.size(), 1u);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Data asset \"Stickers\": epicSDFs[1]: \"nope\" is not an asset GUID; "
                                              "it is left out"));
}

} // namespace
