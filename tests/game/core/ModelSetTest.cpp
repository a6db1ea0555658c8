/*
 * Checks how a model set picks, saves and counts its toys, and how sets, set types and stickers
 * are named and looked up. Toys are catalogued fakes, and collecting one means adding an item to
 * the shared player data, which the set then consults by toy name and shelf id.
 * CheckForCurrentModelInfo chooses the current toy and remembers it; SaveActiveModel then stores
 * that choice as an item, so it has to come second. The tests of tags and type names need no world
 * and use no fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSet.h"
#include "game/core/PlayerData.h"
#include "game/core/ShelfKeeperView.h"
#include "game/core/StickersCollectionData.h"
#include "game/phases/location/LocationModel.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/GameTest.h"

using Code::Utility::AddressablesUtility;
using engine::LogLevel;
using gametest::FakeAssets;

namespace {

class ModelSetTest : public gametest::GameTest {
protected:
    // linkModel is a static pointer to a component made by the test, and would dangle in the next
    // test if it were left set.
    ~ModelSetTest() override { GameStash::linkModel = nullptr; }

    // A set whose toys are catalogued templates named <prefix>1, <prefix>2, ...
    std::shared_ptr<ModelSet> SetOfToys(ModelSetType type, int toys, const std::string& prefix) {
        // Toy numbers start at 1 but indexes at 0: with the prefix "Mon", modelInfos[2] is Mon3.
        auto set = std::make_shared<ModelSet>();
        set->setType = type;
        for (int i = 1; i <= toys; ++i) {
            std::string name = prefix + std::to_string(i);
            fakes.Add(name, FakeAssets::Mode::Finishes, FakeAssets::Kind::Template);
            auto model = std::make_shared<ModelInfo>();
            model->prefab = fakes.TemplateReference(name);
            set->modelInfos.push_back(model);
        }
        return set;
    }

    // The type defaults to Monsters even for toys of other sets; the name and shelf id decide
    // whether a toy counts as collected.
    void Collect(const std::string& name, int shelfId = 0, ModelSetType type = Monsters) {
        auto& items = PlayerData::Instance()->items;
        items.EditValue().emplace_back(name, true, type, shelfId);
        items.Save();
    }

    FakeAssets fakes{world};
};

TEST_F(ModelSetTest, TheCurrentToyIsTheFirstNotCollectedElseThePreviousElseTheLast) {
    auto set = SetOfToys(Monsters, 5, "Mon");
    Collect("Mon1");
    Collect("Mon2");
    ASSERT_NE(set->CheckForCurrentModelInfo(), nullptr);
    // Mon1 and Mon2 are collected, so the first toy left is Mon3 at index 2.
    EXPECT_EQ(set->CurrentModelInfo(), set->modelInfos[2]);

    for (const char* name : {"Mon3", "Mon4", "Mon5"}) Collect(name);
    EXPECT_EQ(set->CheckForCurrentModelInfo(), set->modelInfos[2]);  // kept

    // With all five collected, the original set keeps its earlier choice. A clone starts without
    // one, so the same question falls through to the last toy, index 4.
    auto fresh = set->Clone(0);
    EXPECT_EQ(fresh->CurrentModelInfo(), nullptr);
    EXPECT_EQ(fresh->CheckForCurrentModelInfo(), fresh->modelInfos[4]);
}

// Choosing a toy also starts the load of its template, so callers need no separate preload.
TEST_F(ModelSetTest, TheCurrentToyStartsLoading) {
    auto set = SetOfToys(Heroes, 2, "Her");
    auto current = set->CheckForCurrentModelInfo();
    fakes.Step();
    EXPECT_TRUE(AddressablesUtility::IsLoaded(current->prefab));
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "Loading asset: Her1"));
}

TEST_F(ModelSetTest, AToyWithoutATemplateGivesWayToTheLastToy) {
    auto set = SetOfToys(Heroes, 2, "Her");
    // The entry put in front has no prefab. The set then holds three entries, and the answer is
    // the last one, Her2, not the next usable one, Her1.
    set->modelInfos.insert(set->modelInfos.begin(), std::make_shared<ModelInfo>());
    EXPECT_EQ(set->CheckForCurrentModelInfo(), set->modelInfos.back());
}

TEST_F(ModelSetTest, ASetWithoutToysHasNoCurrentToy) {
    ModelSet set;
    set.setType = Dragons;
    EXPECT_EQ(set.CheckForCurrentModelInfo(), nullptr);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "ModelSet Dragons (shelf 0) has no toys to give"));
    // With no current toy there is nothing to store, so the call must leave the items empty.
    set.SaveActiveModel();
    EXPECT_TRUE(PlayerData::Instance()->items.Value().empty());
    // With no toys, none is left to collect, so the set counts as complete even though its count
    // is 0.
    EXPECT_TRUE(set.IsAllModelsAreGetted());
    EXPECT_EQ(set.CountOfGettedModels(), 0);
}

TEST_F(ModelSetTest, SavingTheSameToyTwiceAddsOneItemWithItsFirstRoomSpot) {
    auto set = SetOfToys(Halloween, 3, "Hal");
    set->shelfId = 2;
    auto& toy = engine::GameObject::Create("toy");
    GameStash::linkModel = &toy.AddComponent<LinkModel>();
    // The room spot is read from a LocationModel on the same game object as the linked toy, so
    // both components go on one object.
    auto& location = toy.AddComponent<LocationModel>();
    location.SetSpotNumber(3);

    set->CheckForCurrentModelInfo();
    set->SaveActiveModel();
    // The toy moves before the second save. Since its item already exists, that save must add
    // nothing and leave spot 3 as it was.
    location.SetSpotNumber(5);
    set->SaveActiveModel();

    const auto& items = PlayerData::Instance()->items.Value();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].name, "Hal1");
    EXPECT_TRUE(items[0].isNew);
    EXPECT_EQ(items[0].setType, Halloween);
    EXPECT_EQ(items[0].shelfId, 2);
    EXPECT_EQ(items[0].locationSpot, 3);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "Hal1 saved!"), 1);
    // Looks at the stored text as well, since a change held in memory alone would pass the checks
    // above.
    EXPECT_NE(Stored("items").find("\"locationSpot\":3"), std::string::npos);
}

TEST_F(ModelSetTest, AToyNotInARoomIsSavedAtSpotZero) {
    auto set = SetOfToys(Halloween, 1, "Hal");
    // The linked toy has no LocationModel here, and its absence must give spot 0 rather than fail.
    auto& toy = engine::GameObject::Create("toy");
    GameStash::linkModel = &toy.AddComponent<LinkModel>();
    set->CheckForCurrentModelInfo();
    set->SaveActiveModel();
    ASSERT_EQ(PlayerData::Instance()->items.Value().size(), 1u);
    EXPECT_EQ(PlayerData::Instance()->items.Value()[0].locationSpot, 0);
}

TEST_F(ModelSetTest, ToysCollectedUnderOneShelfIdDoNotCountForACopyUnderAnother) {
    auto set = SetOfToys(Robots, 2, "Rob");
    Collect("Rob1", 0, Robots);
    Collect("Rob2", 0, Beach);  // the set type of an item is not compared
    // The copy shares the same toys and differs by shelf id 1, so the two items on shelf 0
    // complete the original and leave the copy at 0 with its first toy current.
    auto copy = set->Clone(1);
    EXPECT_TRUE(set->IsAllModelsAreGetted());
    EXPECT_EQ(set->CountOfGettedModels(), 2);
    EXPECT_FALSE(copy->IsAllModelsAreGetted());
    EXPECT_EQ(copy->CountOfGettedModels(), 0);
    EXPECT_EQ(copy->CheckForCurrentModelInfo(), copy->modelInfos[0]);
}

TEST_F(ModelSetTest, ACloneSharesTheToysAndAUniqueCloneHasFiveEmptyOnes) {
    auto set = SetOfToys(Beach, 2, "Bea");
    set->achieveLevel = 9;
    set->isReskin = true;
    set->epicChanceData = std::make_shared<EpicChanceData>();
    // Gives the original a current toy, so that the null checked on the clone shows that the
    // choice is not carried over.
    set->CheckForCurrentModelInfo();

    auto clone = set->Clone(3);
    EXPECT_EQ(clone->shelfId, 3);
    EXPECT_EQ(clone->achieveLevel, 9);
    EXPECT_TRUE(clone->isReskin);
    EXPECT_EQ(clone->epicChanceData, set->epicChanceData);
    // Comparing vectors of shared_ptr compares the pointers, so this proves that both sets hold
    // the very same ModelInfo objects. A change to a toy through one set shows in the other.
    EXPECT_EQ(clone->modelInfos, set->modelInfos);
    EXPECT_EQ(clone->CurrentModelInfo(), nullptr);

    auto unique = set->UniqueClone();
    EXPECT_EQ(unique->shelfId, 0);
    EXPECT_EQ(unique->achieveLevel, 9);
    EXPECT_EQ(unique->setType, Beach);
    // UniqueClone resets the reskin flag while keeping the type, achieve level and epic chance
    // data.
    EXPECT_FALSE(unique->isReskin);
    EXPECT_EQ(unique->epicChanceData, set->epicChanceData);
    ASSERT_EQ(unique->modelInfos.size(), 5u);
    for (const auto& model : unique->modelInfos) EXPECT_TRUE(model->prefab.guid().empty());
}

TEST(ModelSetTextTest, TagsAndKeysOfASet) {
    struct Case {
        ModelSetType type;
        bool isReskin;
        const char* fullTag;
        const char* flowTag;
        const char* localizationKey;
    };
    // The flow tag is the first three letters of the type name in lower case, plus "_r" if the
    // isReskin flag is set. A type name ending in "Reskin" does not add it: MonstersReskin without
    // the flag gives "mon", Monsters with it gives "mon_r". The tag is not unique, as Roblox and
    // Robots both give "rob".
    const Case cases[] = {
        {Monsters, false, "Monsters", "mon", "set_monsters"},
        {Monsters, true, "Monsters", "mon_r", "set_monsters"},
        {MonstersAsPokeball, false, "MonstersAsPokeball", "mon", "set_monstersaspokeball"},
        {MonstersReskin, false, "MonstersReskin", "mon", "set_monstersreskin"},
        {Roblox, false, "Roblox", "rob", "set_roblox"},
        {Robots, false, "Robots", "rob", "set_robots"},
        {Halloween, false, "Halloween", "hal", "set_halloween"},
        {BeachReskin, true, "BeachReskin", "bea_r", "set_beachreskin"},
        {PetsReskin, false, "PetsReskin", "pet", "set_petsreskin"},
    };
    for (const Case& c : cases) {
        ModelSet set;
        set.setType = c.type;
        set.isReskin = c.isReskin;
        EXPECT_EQ(set.FullTag(), c.fullTag);
        EXPECT_EQ(set.FlowTag(), c.flowTag) << c.fullTag;
        EXPECT_EQ(set.LocalizationKey(), c.localizationKey);
    }
    ShelfKeeperView view;
    view.keeperName = "pastel";
    EXPECT_EQ(view.LocalozationKeyKeeper(), "keeper_pastel");
    EXPECT_EQ(view.LocalozationKeyUI(), "keeper_ui_pastel");
}

TEST(ModelSetTypeTest, EveryValueHasItsNameAndBack) {
    EXPECT_EQ(ModelSetTypeName(Unknown), "Unknown");
    EXPECT_EQ(ModelSetTypeName(NoName), "NoName");
    EXPECT_EQ(ModelSetTypeName(MagesReskin), "MagesReskin");
    EXPECT_EQ(static_cast<int>(MagesReskin), 39);
    EXPECT_EQ(ModelSetTypeName(HeroesReskin), "HeroesReskin");
    EXPECT_EQ(static_cast<int>(HeroesReskin), 40);
    // A value with no name is written as its number.
    EXPECT_EQ(ModelSetTypeName(static_cast<ModelSetType>(71)), "71");
    for (int value = 0; value < kModelSetTypeCount; ++value) {
        auto type = static_cast<ModelSetType>(value);
        EXPECT_EQ(ModelSetTypeFromName(ModelSetTypeName(type)), type);
        // A reskin is its base's name followed by "Reskin", in base order without Unknown.
        if (value >= 36) {
            // Base 4 is skipped, so the offset changes after 39: 39 - 36 gives 3 and 40 - 35 gives
            // 5.
            int base = value <= 39 ? value - 36 : value - 35;
            EXPECT_EQ(ModelSetTypeName(type), ModelSetTypeName(static_cast<ModelSetType>(base)) + "Reskin");
        }
    }
    // Names are matched with their case, and an unknown one gives no value instead of Unknown.
    EXPECT_EQ(ModelSetTypeFromName("halloween"), std::nullopt);
}

class StickersCollectionDataTest : public gametest::GameTest {
protected:
    FakeAssets fakes{world};
};

TEST_F(StickersCollectionDataTest, StickersAreFoundByNameAndTheFirstOfANameWins) {
    fakes.Add("star");
    fakes.Add("starGlow");
    StickersCollectionData collection;
    engine::AssetReferenceT<engine::Sprite> first(fakes.Guid("star"));
    // Same guid as the first but a separate reference object, so loading one does not make the
    // other valid. That is how the test tells which of them the collection kept.
    engine::AssetReferenceT<engine::Sprite> second(fakes.Guid("star"));
    collection.stickerSprites = {first, second};
    collection.epicSDFs = {engine::AssetReferenceT<engine::Texture2D>(fakes.Guid("starGlow"))};
    collection.PrepareRawData();
    collection.PrepareRawData();  // a second start-up adds nothing

    // The cast reaches the base class's LoadAssetAsync, where the asset type can be named as
    // FakeAsset. The collection holds a copy of `first`, which shares its load and so becomes
    // valid too.
    static_cast<const engine::AssetReference&>(first).LoadAssetAsync<gametest::FakeAsset>();
    EXPECT_TRUE(collection.GetSpriteByName("star").IsValid());  // it is the first reference object
    EXPECT_FALSE(second.IsValid());

    auto map = collection.GetSDFTextureByName("starGlow");
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->guid(), fakes.Guid("starGlow"));
    EXPECT_EQ(collection.GetSDFTextureByName(""), std::nullopt);
    EXPECT_EQ(collection.GetSDFTextureByName("moon"), std::nullopt);
    // An empty text matches any error, so this says that none was logged: a missing map is an
    // ordinary answer. It has to stand before the picture lookup below, which does log one.
    EXPECT_FALSE(world.HasLog(LogLevel::Error, ""));

    // A missing picture is reported and comes back as an empty reference, so callers must check
    // the guid rather than expect an optional.
    auto missing = collection.GetSpriteByName("moon");
    EXPECT_TRUE(missing.guid().empty());
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "no sticker picture is named \"moon\""));
}

} // namespace
