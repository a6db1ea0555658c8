/*
 * Runs a ModelSetSystem against fake assets and checks what it loads, in what order and how often.
 * The base fixture wires the system to empty data assets, and a test fills them with sets whose
 * fakes finish at once, fail, or are held until released by name. A test then starts one of the
 * system's preload sequences or calls it directly, advances the world in steps, and reads the
 * outcome from the log, the fakes' load counts and the loaded state. A second fixture adds sticker
 * sets and a controlled random draw for choosing a level's stickers. Player data and GameStash are
 * shared with the system, so they are set before the call they should affect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/Database.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/QvManager.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/GameTest.h"

using Code::Utility::AddressablesUtility;
using engine::LogLevel;
using gametest::FakeAssets;
using Mode = FakeAssets::Mode;

namespace {

constexpr FakeAssets::Kind kTemplate = FakeAssets::Kind::Template;

// How the loads of a set's egg and variants go.
struct SetFakes {
    Mode egg = Mode::Finishes;
    Mode foil = Mode::Finishes;
    Mode crash = Mode::Finishes;
    Mode capsule = Mode::Finishes;
};

// A model-set system over sets whose egg, toys and variants are fakes named after the set
// ("Egg_Heroes", "Heroes_Toy0", "Heroes_Foil", "Heroes_Crash", "Heroes_Capsule"), and a database
// of sticker sets. Every fake is catalogued before the first name is asked for.
class ModelSetSystemTest : public gametest::GameTest {
protected:
    ModelSetSystemTest() {
        // The data assets are assigned while this scope is still open, because a system that comes
        // up without them logs them as not set and works on empty ones.
        engine::ConstructionScope scope;
        system = &engine::GameObject::Create("ModelSetSystem").AddComponent<ModelSetSystem>();
        system->modelSetData = std::make_shared<ModelSetData>();
        system->stickersCollection = std::make_shared<StickersCollectionData>();
        system->foilPhaseData = std::make_shared<Code::Data::FoilPhaseLinksData>();
        system->crashPhaseData = std::make_shared<Code::Data::CrashPhaseLinksData>();
        system->capsulePhase = std::make_shared<Core::Data::CapsulePhaseLinksData>();
        auto& database = engine::GameObject::Create("Database").AddComponent<Database>();
        database.databaseCollection = std::make_shared<DatabaseCollection>();
        // The database shares this object with the fixture, so a test that later changes
        // stickerSets->datas changes what the system reads.
        database.databaseCollection->stickerSetsDatabase = stickerSets;
    }
    // GameStash's fields are static and outlive the fixture, so a test that turns useRemote off or
    // fills the sticker sets would otherwise affect the next one.
    ~ModelSetSystemTest() override {
        GameStash::useRemote = true;
        GameStash::stickerSetDatas.clear();
    }

    // Builds a set, catalogues its fakes and registers it with the system, returning the same
    // object that the list holds. AddSet(Heroes, 1, 2) gives Egg_Heroes, Heroes_Toy0, Heroes_Toy1
    // and the three variants. Names come from the type alone, so use a type once per test. The
    // toys finish at once; the modes steer just the egg and the variants.
    std::shared_ptr<ModelSet> AddSet(ModelSetType type, int achieveLevel, int toys, SetFakes modes = {}) {
        std::string name = ModelSetTypeName(type);
        auto set = std::make_shared<ModelSet>();
        set->setType = type;
        set->achieveLevel = achieveLevel;
        fakes.Add("Egg_" + name, modes.egg, kTemplate);
        set->eggPrefab = fakes.TemplateReference("Egg_" + name);
        for (int i = 0; i < toys; ++i) {
            std::string toy = name + "_Toy" + std::to_string(i);
            fakes.Add(toy, Mode::Finishes, kTemplate);
            set->modelInfos.push_back(std::make_shared<ModelInfo>());
            set->modelInfos.back()->prefab = fakes.TemplateReference(toy);
        }
        // The variants are not part of the set itself: they sit in three separate tables keyed by
        // set type, and the system has to find them there.
        system->foilPhaseData->foilPhases.emplace_back(type, Variant(name + "_Foil", modes.foil));
        system->crashPhaseData->crashPhases.emplace_back(type, Variant(name + "_Crash", modes.crash));
        system->capsulePhase->capsulePhases.emplace_back(type, Variant(name + "_Capsule", modes.capsule));
        system->ModelSetData()->modelSetList.push_back(set);
        return set;
    }

    // The fake is added first, since the reference is asked for by its name.
    engine::AssetReferenceT<engine::ObjectTemplate> Variant(const std::string& name, Mode mode) {
        fakes.Add(name, mode, kTemplate);
        return fakes.TemplateReference(name);
    }

    // Marks toys as collected by name. The items are stored as Monsters on shelf 0 whatever set
    // the toy belongs to, which is enough for a Christmas set to count as complete below.
    void Collect(const std::vector<std::string>& toys) {
        auto& items = PlayerData::Instance()->items;
        for (const auto& toy : toys) items.EditValue().emplace_back(toy, true, Monsters, 0);
        items.Save();
    }

    void SetLevel(int level) { PlayerData::Instance()->level.SetValue(level); }

    // True once a load has been started, and it stays true after the load ends, because it reads
    // the log. Use Loaded to learn whether the asset is in.
    bool Loading(const std::string& name) const { return world.HasLog(LogLevel::Info, "Loading asset: " + name); }
    bool Loaded(const std::string& name) const { return AddressablesUtility::IsLoaded(fakes.TemplateReference(name)); }

    FakeAssets fakes{world};
    std::shared_ptr<StickerSetDatabase> stickerSets = std::make_shared<StickerSetDatabase>();
    // Not owned: the component lives on its game object, so the pointer must not be used after
    // that object is destroyed.
    ModelSetSystem* system = nullptr;
};

TEST_F(ModelSetSystemTest, StartUpPreloadsTheUnlockedSetsWithToysLeftAwaitingEggAndFoilOnly) {
    // At player level 1 this is the one set that qualifies: Mages needs level 5, and both
    // Christmas toys are collected. All four of its loads are held, so each wait can be observed
    // before it is released.
    AddSet(Heroes, 1, 2, {.egg = Mode::Held, .foil = Mode::Held, .crash = Mode::Held, .capsule = Mode::Held});
    AddSet(Mages, 5, 2);
    AddSet(Christmas, 1, 2);
    Collect({"Christmas_Toy0", "Christmas_Toy1"});
    SetLevel(1);

    engine::SequenceHandle preload = system->StartSequence(system->PreloadEggs());
    // Several steps pass with the egg still held, to show that time alone does not move the
    // sequence on to the foil.
    fakes.Step(3);
    EXPECT_TRUE(Loading("Egg_Heroes"));
    EXPECT_FALSE(Loading("Heroes_Foil")) << "the foil waits for the egg";
    EXPECT_TRUE(preload.IsRunning());

    fakes.Finish("Egg_Heroes");
    EXPECT_TRUE(fakes.StepUntil([&] { return Loading("Heroes_Foil"); }));
    EXPECT_FALSE(Loading("Heroes_Crash")) << "crash and capsule start once the foil is in";
    EXPECT_TRUE(preload.IsRunning());

    fakes.Finish("Heroes_Foil");
    EXPECT_TRUE(fakes.StepUntil([&] { return Loading("Heroes_Crash"); }));
    EXPECT_TRUE(Loading("Heroes_Capsule"));
    EXPECT_FALSE(preload.IsRunning()) << "crash and capsule are not waited for";
    EXPECT_FALSE(Loaded("Heroes_Crash"));

    for (const char* skipped : {"Egg_Mages", "Mages_Foil", "Egg_Christmas", "Christmas_Foil", "Christmas_Crash"}) {
        EXPECT_FALSE(Loading(skipped)) << skipped;
        EXPECT_EQ(fakes.Loads(skipped), 0) << skipped;
    }
    // The sequence has already ended here, so these loads must complete without it.
    fakes.Finish("Heroes_Crash");
    fakes.Finish("Heroes_Capsule");
    EXPECT_TRUE(fakes.StepUntil([&] { return Loaded("Heroes_Crash") && Loaded("Heroes_Capsule"); }));
    EXPECT_TRUE(Loaded("Heroes_Crash"));
    EXPECT_TRUE(Loaded("Heroes_Capsule"));
}

TEST_F(ModelSetSystemTest, ASetWhoseEggIsLoadedKeepsItsVariantsUntouched) {
    auto set = AddSet(Heroes, 1, 1);
    AddressablesUtility::PreloadAssetAsync(set->eggPrefab);
    fakes.Step();
    // Level 3 unlocks the set, and its toy is not collected, so the loaded egg is the one reason
    // left to skip it.
    SetLevel(3);

    engine::SequenceHandle preload = system->StartSequence(system->PreloadEggs());
    // Checked before any step: with nothing to wait for, the sequence ends within the call that
    // starts it.
    EXPECT_FALSE(preload.IsRunning());
    fakes.Step(2);
    EXPECT_EQ(fakes.Loads("Heroes_Foil") + fakes.Loads("Heroes_Crash") + fakes.Loads("Heroes_Capsule"), 0);
}

TEST_F(ModelSetSystemTest, ASetAddedWhileAnEggLoadsIsPreloadedToo) {
    AddSet(Heroes, 1, 1, {.egg = Mode::Held});
    engine::SequenceHandle preload = system->StartSequence(system->PreloadEggs());
    fakes.Step();
    // The list grows while the sequence is suspended on the Heroes egg. The push_back may
    // reallocate the vector, so the sequence must not carry an iterator or element reference
    // across a wait.
    AddSet(Mages, 1, 1);
    fakes.Finish("Egg_Heroes");
    EXPECT_TRUE(fakes.StepUntil([&] { return !preload.IsRunning(); }));
    EXPECT_TRUE(Loaded("Egg_Mages"));
    EXPECT_TRUE(Loaded("Mages_Foil"));
}

// A failed load must release the waiting sequence just as a finished one does, or start-up would
// hang. The failure is not remembered either: the second run loads again, hence the count of 2.
TEST_F(ModelSetSystemTest, AFailedEggEndsItsWaitAndTheNextStartUpTriesAgain) {
    AddSet(Heroes, 1, 1, {.egg = Mode::Fails});
    engine::SequenceHandle preload = system->StartSequence(system->PreloadEggs());
    EXPECT_TRUE(fakes.StepUntil([&] { return !preload.IsRunning(); }));
    EXPECT_FALSE(Loaded("Egg_Heroes"));

    preload = system->StartSequence(system->PreloadEggs());
    EXPECT_TRUE(fakes.StepUntil([&] { return !preload.IsRunning(); }));
    EXPECT_EQ(fakes.Loads("Egg_Heroes"), 2);
}

TEST_F(ModelSetSystemTest, TheNextEggIsAnnouncedEachTimeAndLoadedOnce) {
    AddSet(Heroes, 1, 1);
    AddSet(Mages, 5, 1, {.egg = Mode::Held});
    // The next egg is that of the set whose achieve level is the player's level plus one: 4 + 1 =
    // 5 picks Mages and passes over Heroes at 1.
    SetLevel(4);

    system->PreloadNextEgg();
    system->PreloadNextEgg();
    EXPECT_EQ(world.CountLog(LogLevel::Info, "Preloading egg Mages"), 2);
    // The egg is still held and no step has passed, yet the variants have started too. Unlike
    // PreloadEggs, this call does not make them wait for the egg, and the second call finds all
    // four loads under way and starts none again.
    for (const char* name : {"Egg_Mages", "Mages_Foil", "Mages_Crash", "Mages_Capsule"})
        EXPECT_EQ(world.CountLog(LogLevel::Info, std::string("Loading asset: ") + name), 1) << name;

    fakes.Finish("Egg_Mages");
    fakes.Step(2);
    system->PreloadNextEgg();
    EXPECT_EQ(world.CountLog(LogLevel::Info, "Preloading egg Mages"), 3);
    // Without an asset name the text matches the line of any load, so 4 means the egg and three
    // variants of Mages and nothing else.
    EXPECT_EQ(world.CountLog(LogLevel::Info, "Loading asset: "), 4);
    for (const char* name : {"Egg_Mages", "Mages_Foil", "Mages_Crash", "Mages_Capsule"}) EXPECT_EQ(fakes.Loads(name), 1) << name;
    EXPECT_EQ(fakes.Loads("Egg_Heroes"), 0);
}

TEST_F(ModelSetSystemTest, WithNoSetAtTheNextLevelNothingIsPreloadedOrLogged) {
    AddSet(Mages, 5, 1);
    // At level 5 the search is for level 6, so a set at the player's own level does not match.
    SetLevel(5);
    system->PreloadNextEgg();
    fakes.Step();
    EXPECT_FALSE(world.HasLog(LogLevel::Info, "Preloading egg"));
    EXPECT_FALSE(world.HasLog(LogLevel::Info, "Loading asset"));
}

TEST_F(ModelSetSystemTest, OrderingRunsOnceAndNotAtAllWithoutTheRemoteConfiguration) {
    PublisherSettings settings;
    settings.gameConfig.endlessGame = 1;
    MoravelInternal::QvManager::Instance().Configure(settings);
    system->ModelSetData()->achieveLevels = {1, 5, 9};
    AddSet(Mages, 0, 1);
    AddSet(Heroes, 0, 1);
    auto types = [&] {
        std::vector<ModelSetType> types;
        for (const auto& set : system->ModelSetData()->modelSetList) types.push_back(set->setType);
        return types;
    };

    // This run must neither reorder the list nor use up the one ordering allowed, as the next
    // Initialize still has to do it.
    GameStash::useRemote = false;
    system->Initialize();
    EXPECT_EQ(types(), (std::vector<ModelSetType>{Mages, Heroes}));
    EXPECT_FALSE(world.HasLog(LogLevel::Info, "upd"));

    GameStash::useRemote = true;
    system->Initialize();
    EXPECT_EQ(types(), (std::vector<ModelSetType>{Heroes, Mages}));
    // The order is deliberately undone. If the list were left sorted, a second ordering would give
    // the same result and go unnoticed.
    std::swap(system->ModelSetData()->modelSetList[0], system->ModelSetData()->modelSetList[1]);
    system->Initialize();
    EXPECT_EQ(types(), (std::vector<ModelSetType>{Mages, Heroes}));
    EXPECT_EQ(world.CountLog(LogLevel::Info, "upd"), 1);
}

TEST_F(ModelSetSystemTest, ASetIsFoundByTypeAndShelfIdOrNamedAsMissing) {
    auto first = AddSet(Heroes, 1, 1);
    // The copy has the same type and differs by its shelf id, so a search by type alone would
    // return the first set for both ids.
    auto copy = first->Clone(1);
    system->ModelSetData()->modelSetList.push_back(copy);
    EXPECT_EQ(system->GetModelSetByType(Heroes, 1), copy);
    EXPECT_EQ(system->GetModelSetByType(Heroes, 0), first);
    EXPECT_EQ(system->GetModelSetByType(Mages, 2), nullptr);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "no set is of type Mages with shelf id 2"));
}

TEST_F(ModelSetSystemTest, RoomsArePreloadedOnceEvenWhenOneFailed) {
    for (const char* room : {"RoomA", "RoomB"}) {
        // Wrapping the literal in std::string compares the text; comparing two const char pointers
        // would compare addresses.
        fakes.Add(room, room == std::string("RoomB") ? Mode::Fails : Mode::Finishes, kTemplate);
        ShelfKeeperView view;
        view.setRoomPrefab = fakes.TemplateReference(room);
        system->ModelSetData()->shelfKeeperViews.push_back(view);
    }
    engine::SequenceHandle rooms = system->StartSequence(system->PreloadRooms());
    // The sequence starts the loads without waiting for them, so a room that fails cannot hold it
    // up.
    EXPECT_FALSE(rooms.IsRunning()) << "it ends at once";
    fakes.Step(2);
    EXPECT_TRUE(Loaded("RoomA"));
    EXPECT_FALSE(Loaded("RoomB"));

    system->StartSequence(system->PreloadRooms());
    fakes.Step(2);
    // Rooms differ from eggs here: a failed room is not tried again by a second run.
    EXPECT_EQ(fakes.Loads("RoomB"), 1);
}

TEST_F(ModelSetSystemTest, AServiceWithoutItsAssetsSaysSoAndWorksOnEmptyOnes) {
    // The fixture's system is removed and the world stepped before Instance() is asked for, so
    // that it yields another system, one with no data assigned. From here on `system` must not be
    // used.
    engine::Destroy(system->gameObject());
    world.Step();
    ModelSetSystem* bare = ModelSetSystem::Instance();
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "ModelSetSystem: modelSetData is not set; it is taken as empty"));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "ModelSetSystem: capsulePhase is not set"));
    engine::SequenceHandle preload = bare->StartSequence(bare->PreloadEggs());
    EXPECT_FALSE(preload.IsRunning());
    // The remaining calls check that the empty data leads to no work and a null result rather than
    // a crash.
    bare->PreloadNextEgg();
    EXPECT_EQ(bare->GetModelSetByType(Heroes, 0), nullptr);
}

// Twelve sticker sets named "Set<i>", each with one sticker whose picture is "Sprite<i>"; the
// even ones glitter with "Glitter<i>", the odd ones have no glitter map. The database holds the
// first `count` of them.
class LoadStickersTest : public ModelSetSystemTest {
protected:
    LoadStickersTest() {
        for (int i = 0; i < 12; ++i) {
            auto set = std::make_shared<StickerSetData>();
            set->name = "Set" + std::to_string(i);
            StickerInfo sticker;
            fakes.Add("Sprite" + std::to_string(i), Mode::Finishes, FakeAssets::Kind::Sprite);
            sticker.sprite = engine::AssetReferenceT<engine::Sprite>(fakes.Guid("Sprite" + std::to_string(i)));
            if (i % 2 == 0) {
                fakes.Add("Glitter" + std::to_string(i), Mode::Finishes, FakeAssets::Kind::Texture);
                sticker.glitterMap = engine::AssetReferenceT<engine::Texture2D>(fakes.Guid("Glitter" + std::to_string(i)));
            }
            set->stickerInfos.push_back(sticker);
            all.push_back(set);
        }
    }

    // Replaces the database's contents, so cases can run one after another in a single test. The
    // count may be at most 12, the size of `all`.
    void StickerSets(int count) { stickerSets->datas.assign(all.begin(), all.begin() + count); }

    // Seeds the engine's random source so that its next draw from 0 to count - 1 is `start`.
    static void NextStartIs(int start, int count) {
        for (uint32_t seed = 1;; ++seed) {
            if (engine::RandomSource(seed).Range(0, count) != start) continue;
            engine::Random::InitState(seed);
            return;
        }
    }

    static std::vector<std::string> Chosen() {
        std::vector<std::string> names;
        for (const auto& set : GameStash::stickerSetDatas) names.push_back(set->name);
        return names;
    }

    std::vector<std::shared_ptr<StickerSetData>> all;
};

TEST_F(LoadStickersTest, ALevelGetsUpToFourSetsThreeApartFromARandomStart) {
    struct Case {
        int sets;
        int start;
        std::vector<std::string> chosen;
    };
    // Each step adds 3 and wraps at the number of sets, stopping after four sets or at a repeat.
    // With 12 sets from 10: 10, 13 wraps to 1, then 4 and 7. With 6 from 4: 4, 7 wraps to 1, and
    // 10 wraps back to 4, so two remain. With 4 from 0: 0, 3, 6 wraps to 2, 9 wraps to 1.
    const Case cases[] = {
        {12, 10, {"Set10", "Set1", "Set4", "Set7"}},
        {6, 4, {"Set4", "Set1"}},
        {4, 0, {"Set0", "Set3", "Set2", "Set1"}},
        {1, 0, {"Set0"}},
    };
    for (const Case& c : cases) {
        StickerSets(c.sets);
        NextStartIs(c.start, c.sets);
        // Cleared so that the names found in the log below come from this case and not from an
        // earlier one.
        world.ClearLog();
        system->LoadStickers();
        // The stash is not emptied between cases, so an exact match also shows that LoadStickers
        // replaces the previous choice instead of adding to it.
        EXPECT_EQ(Chosen(), c.chosen) << c.sets << " sets";
        for (const auto& name : c.chosen) EXPECT_TRUE(world.HasLog(LogLevel::Info, name)) << name;
    }
}

TEST_F(LoadStickersTest, TheChosenSetsPicturesAndGlitterMapsStartLoading) {
    StickerSets(12);
    NextStartIs(10, 12);
    system->LoadStickers();
    fakes.Step(2);
    // Start 10 of 12 chooses sets 10, 1, 4 and 7. Of these, 10 and 4 are even and have a glitter
    // map, while 1 and 7 must pass without one.
    for (int i : {10, 1, 4, 7}) EXPECT_TRUE(Loading("Sprite" + std::to_string(i))) << i;
    EXPECT_TRUE(Loading("Glitter10"));
    EXPECT_TRUE(Loading("Glitter4"));
    EXPECT_FALSE(Loading("Sprite0"));
    EXPECT_FALSE(Loading("Glitter0"));
    EXPECT_FALSE(world.HasLog(LogLevel::Error, "guid")) << "a sticker without a glitter map loads none";
}

TEST_F(LoadStickersTest, AnEmptyDatabaseGivesTheLevelNoSetsAndSaysSo) {
    // A leftover set is planted first, so that an empty result proves the old choice was cleared.
    GameStash::stickerSetDatas = {std::make_shared<StickerSetData>()};
    system->LoadStickers();
    fakes.Step();
    EXPECT_TRUE(GameStash::stickerSetDatas.empty());
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "the sticker-set database is empty"));
}

TEST_F(ModelSetSystemTest, BakedStickersLoadOneAfterTheOtherSkippingThoseWhosePictureIsIn) {
    for (const char* name : {"PicA", "PicB"}) fakes.Add(name, Mode::Held, FakeAssets::Kind::Sprite);
    for (const char* name : {"MapA", "MapB"}) fakes.Add(name, Mode::Held, FakeAssets::Kind::Texture);
    auto& collection = *system->stickersCollection;
    collection.stickerSprites = {engine::AssetReferenceT<engine::Sprite>(fakes.Guid("PicA")),
                                 engine::AssetReferenceT<engine::Sprite>(fakes.Guid("PicB"))};
    collection.epicSDFs = {engine::AssetReferenceT<engine::Texture2D>(fakes.Guid("MapA")),
                           engine::AssetReferenceT<engine::Texture2D>(fakes.Guid("MapB"))};
    // Prepared before the lookups by name below, which need the collection's references to be
    // reachable under their asset names.
    system->PrepareStickerSet();
    fakes.Finish("PicB");
    AddressablesUtility::PreloadAssetAsync(collection.GetSpriteByName("PicB"));
    // An ASSERT, because the skip tested below means nothing unless PicB is already in.
    ASSERT_TRUE(fakes.StepUntil([&] { return AddressablesUtility::IsLoaded(collection.GetSpriteByName("PicB")); }));
    auto& saved = PlayerData::Instance()->savedStickers;
    // The order matters: an unknown name comes first and a loaded picture second, so PicA is
    // reached only if the sequence gets past both without stopping.
    for (auto [sticker, map] : {std::pair{"Gone", ""}, std::pair{"PicB", "MapB"}, std::pair{"PicA", "MapA"}}) {
        PlayerData::SavedSticker entry;
        entry.stickerName = sticker;
        entry.sdfTextureName = map;
        saved.EditValue().push_back(entry);
    }
    saved.Save();
    // Drops the line logged when PicB was preloaded above, leaving just what the sequence itself
    // logs.
    world.ClearLog();

    engine::SequenceHandle preload = system->StartSequence(system->PreloadBakedStickers());
    fakes.Step(2);
    EXPECT_TRUE(Loading("PicA"));
    EXPECT_FALSE(Loading("MapA")) << "the map waits for its picture";
    fakes.Finish("PicA");
    EXPECT_TRUE(fakes.StepUntil([&] { return Loading("MapA"); }));
    fakes.Finish("MapA");
    EXPECT_TRUE(fakes.StepUntil([&] { return !preload.IsRunning(); }));
    EXPECT_FALSE(Loading("MapB")) << "a sticker whose picture was in is skipped whole";
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Gone"));
}

} // namespace
