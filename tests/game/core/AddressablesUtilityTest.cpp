/*
 * Tests the table of preloaded assets: one load for each asset, taking an asset in each state of
 * its load, listeners for the end of a load, failed loads, and names from the catalogue. The fake
 * assets decide whether a load finishes by itself, is held until Finish, or fails, and the table
 * learns of an ended load at the start of a frame or when it waits for one. That is why Finish is
 * followed by a step, except where the waiting itself is tested. Many tests compare whole log
 * lines, so the wording and order of the messages are part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/AddressablesUtility.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/GameTest.h"

using Code::Utility::AddressablesUtility;
using engine::LogLevel;
using gametest::FakeAsset;
using gametest::FakeAssets;

namespace {

class AddressablesUtilityTest : public gametest::GameTest {
protected:
    // The lines logged since the last ClearLog, as "W text" (I, W or E first).
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& line : world.log())
            lines.push_back(std::string(line.level == LogLevel::Info ? "I " : line.level == LogLevel::Warning ? "W " : "E ") +
                            line.text);
        return lines;
    }

    FakeAssets fakes{world};
};

// The table goes by asset and not by reference object: the third preload uses a new reference and
// still gets the same result. One load and one log line show that the later requests joined the
// first.
TEST_F(AddressablesUtilityTest, TwoPreloadsOfOneAssetMakeOneLoadAndOneLine) {
    fakes.Add("Egg");
    auto reference = fakes.Reference("Egg");
    auto first = AddressablesUtility::PreloadAssetAsync(reference);
    auto second = AddressablesUtility::PreloadAssetAsync(reference);
    // Another reference object to the same asset shares its table entry.
    auto third = AddressablesUtility::PreloadAssetAsync(fakes.Reference("Egg"));
    fakes.Step();

    // An ASSERT, because the next line reads through the pointer.
    ASSERT_NE(first.result(), nullptr);
    EXPECT_EQ(first.result()->name, "Egg");
    EXPECT_EQ(second.result(), first.result());
    EXPECT_EQ(third.result(), first.result());
    EXPECT_EQ(fakes.Loads("Egg"), 1);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "[AssetSystem] Loading asset: Egg"), 1);
}

// Goes through the three states in turn: never requested, requested but held, and finished. Only
// the last counts as loaded, so having an entry in the table is not enough.
TEST_F(AddressablesUtilityTest, IsLoadedOnlyOnceTheLoadHasFinished) {
    fakes.Add("Egg", FakeAssets::Mode::Held);
    auto reference = fakes.Reference("Egg");
    EXPECT_FALSE(AddressablesUtility::IsLoaded(reference));

    AddressablesUtility::PreloadAssetAsync(reference);
    fakes.Step(3);
    EXPECT_FALSE(AddressablesUtility::IsLoaded(reference));

    fakes.Finish("Egg");
    fakes.Step();
    EXPECT_TRUE(AddressablesUtility::IsLoaded(reference));
}

// The first take has to warn and then load within the same call, without a frame in between. The
// second finds the finished entry, so it logs only its status, and the load count stays at 1.
TEST_F(AddressablesUtilityTest, AnAssetNotPreloadedIsLoadedOnTheSpotAndThenFoundInTheTable) {
    fakes.Add("Toy");
    auto reference = fakes.Reference("Toy");
    world.ClearLog();
    auto toy = AddressablesUtility::GetPreloadedAsset(reference);
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(toy->name, "Toy");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"W [AssetSystem] Asset Toy was not preloaded. Loading sync",
                                                 "I [AssetSystem] Loading asset: Toy"}));
    EXPECT_TRUE(AddressablesUtility::IsLoaded(reference));

    world.ClearLog();
    EXPECT_EQ(AddressablesUtility::GetPreloadedAsset(reference), toy);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "I [AssetSystem] Getting resources from asset: Toy, loading status: Completed"}));
    EXPECT_EQ(fakes.Loads("Toy"), 1);
}

// Finish is called without a step, so the table still has the load as in progress when the asset
// is taken. The call has to wait by itself and return the asset, and the warning tells of that
// wait.
TEST_F(AddressablesUtilityTest, TakingAnAssetStillLoadingWarnsAndWaitsForIt) {
    std::string guid = fakes.Add("Room", FakeAssets::Mode::Held);
    auto reference = fakes.Reference("Room");
    AddressablesUtility::PreloadAssetAsync(reference);
    fakes.Step(2);
    fakes.Finish("Room");  // done on the loader thread; the table hears of it only at a frame start or a wait

    world.ClearLog();
    auto room = AddressablesUtility::GetPreloadedAsset(reference);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->name, "Room");
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "I [AssetSystem] Getting resources from asset: Room, loading status: LoadingInProgress",
                           "W [AssetSystem] Waiting for loading asset: Room, guid: " + guid}));
    EXPECT_TRUE(AddressablesUtility::IsLoaded(reference));
}

// The table knows the asset, but this second reference has no load of its own and so is not valid.
// The take loads through the second reference, and the table uses it from then on.
TEST_F(AddressablesUtilityTest, ASecondReferenceObjectToAPreloadedAssetLoadsItAgainThroughItself) {
    fakes.Add("Shelf");
    auto preloaded = fakes.Reference("Shelf");
    AddressablesUtility::PreloadAssetAsync(preloaded);
    fakes.Step();

    auto second = fakes.Reference("Shelf");
    ASSERT_FALSE(second.IsValid());
    world.ClearLog();
    auto shelf = AddressablesUtility::GetPreloadedAsset(second);
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->name, "Shelf");
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "W [AssetSystem] Asset Shelf preloaded, but not valid for some reason. Reloading asset",
                  "I [AssetSystem] Loading asset: Shelf"}));
    EXPECT_TRUE(second.IsValid());
    EXPECT_TRUE(AddressablesUtility::IsLoaded(second));

    // From now on the second reference is the table's.
    world.ClearLog();
    EXPECT_EQ(AddressablesUtility::GetPreloadedAsset(second), shelf);
    EXPECT_EQ(world.CountLog(LogLevel::Warning, ""), 0);
}

// The listener records what it sees at the moment it runs, so a single true proves two things: it
// ran once, and the table already said loaded by then. If the status were set after the listeners,
// false would be recorded.
TEST_F(AddressablesUtilityTest, AListenerAddedBeforeTheEndRunsOnceAfterTheStatusAndOneAddedLaterNever) {
    fakes.Add("Egg", FakeAssets::Mode::Held);
    auto reference = fakes.Reference("Egg");
    AddressablesUtility::PreloadAssetAsync(reference);
    std::vector<bool> early;
    int late = 0;
    AddressablesUtility::AddOnCompleteAction(reference, [&](const engine::AssetHandleBase& handle) {
        early.push_back(AddressablesUtility::IsLoaded(reference) && handle.status() == engine::AssetStatus::Succeeded);
    });
    fakes.Step(2);
    EXPECT_TRUE(early.empty());

    fakes.Finish("Egg");
    fakes.Step();
    EXPECT_EQ(early, std::vector<bool>{true});

    // The load is over, so there is no completion left to wait for. Code that may come late has to
    // ask IsLoaded first.
    AddressablesUtility::AddOnCompleteAction(reference, [&](const engine::AssetHandleBase&) { ++late; });
    fakes.Step(3);
    EXPECT_EQ(early.size(), 1u);
    EXPECT_EQ(late, 0);
}

// A listener hangs on an existing table entry. Without one it is dropped with an error and not
// kept for later, so the preload that follows does not run it; preload first, then add the
// listener.
TEST_F(AddressablesUtilityTest, AListenerBeforeAnyPreloadIsAnErrorAndNeverRuns) {
    fakes.Add("Egg");
    auto reference = fakes.Reference("Egg");
    int runs = 0;
    AddressablesUtility::AddOnCompleteAction(reference, [&](const engine::AssetHandleBase&) { ++runs; });
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "[AssetSystem] Cannot wait for asset Egg: it was not preloaded"));

    AddressablesUtility::PreloadAssetAsync(reference);
    fakes.Step(2);
    EXPECT_EQ(runs, 0);
}

// The listener adds Foil to the table and waits for it while the completion of Egg is still being
// handled. The table must bear being changed at that point, and the entry for Egg must still read
// as loaded afterwards.
TEST_F(AddressablesUtilityTest, AListenerMayPreloadAndTakeAssetsInsideTheCompletion) {
    fakes.Add("Egg");
    fakes.Add("Foil");
    auto egg = fakes.Reference("Egg");
    auto foil = fakes.Reference("Foil");
    std::shared_ptr<FakeAsset> taken;
    AddressablesUtility::PreloadAssetAsync(egg);
    AddressablesUtility::AddOnCompleteAction(egg, [&](const engine::AssetHandleBase&) {
        AddressablesUtility::PreloadAssetAsync(foil);
        taken = AddressablesUtility::GetPreloadedAsset(foil);
    });
    fakes.Step();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->name, "Foil");
    EXPECT_TRUE(AddressablesUtility::IsLoaded(egg));
    EXPECT_TRUE(AddressablesUtility::IsLoaded(foil));
}

// The last argument ties the listener to an object. That object is destroyed while the load is
// held, so when the load ends the callback is skipped, though the asset itself still counts as
// loaded.
TEST_F(AddressablesUtilityTest, AListenerWhoseOwnerIsGoneDoesNotRun) {
    fakes.Add("Egg", FakeAssets::Mode::Held);
    auto reference = fakes.Reference("Egg");
    AddressablesUtility::PreloadAssetAsync(reference);
    auto& owner = engine::GameObject::Create("listener");
    int runs = 0;
    AddressablesUtility::AddOnCompleteAction(reference, [&](const engine::AssetHandleBase&) { ++runs; }, &owner);
    engine::Destroy(owner);
    fakes.Step();
    fakes.Finish("Egg");
    fakes.Step();
    EXPECT_TRUE(AddressablesUtility::IsLoaded(reference));
    EXPECT_EQ(runs, 0);
}

// A failure also ends the wait, so the listener runs once; it has to look at the handle's status
// to learn how the load ended. Taking the asset then gives null without another try. Only a new
// preload loads again, which brings the count from 1 to 2.
TEST_F(AddressablesUtilityTest, AFailedLoadIsNotLoadedGivesNothingAndIsLoadedAgainByTheNextPreload) {
    fakes.Add("Egg", FakeAssets::Mode::Fails);
    auto reference = fakes.Reference("Egg");
    int listened = 0;
    AddressablesUtility::PreloadAssetAsync(reference);
    AddressablesUtility::AddOnCompleteAction(reference, [&](const engine::AssetHandleBase&) { ++listened; });
    fakes.Step();
    EXPECT_EQ(listened, 1);  // the wait for it ends
    EXPECT_FALSE(AddressablesUtility::IsLoaded(reference));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "[AssetSystem] Asset Egg failed to load ("));

    world.ClearLog();
    EXPECT_EQ(AddressablesUtility::GetPreloadedAsset(reference), nullptr);
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "loading status: FailedToLoad"));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "[AssetSystem] Asset Egg failed to load; there is nothing to take"));
    EXPECT_EQ(fakes.Loads("Egg"), 1);  // taking it does not load it again

    fakes.Finish("Egg");  // from now on its loads succeed
    auto retried = AddressablesUtility::PreloadAssetAsync(reference);
    EXPECT_TRUE(world.HasLog(LogLevel::Warning, "[AssetSystem] Asset Egg failed to load before. Loading it again"));
    fakes.Step();
    EXPECT_EQ(fakes.Loads("Egg"), 2);
    EXPECT_TRUE(AddressablesUtility::IsLoaded(reference));
    ASSERT_NE(AddressablesUtility::GetPreloadedAsset(reference), nullptr);
}

// Here the load is started by the take itself and fails within the call. The failure must come
// back as null, and a second reference to the same asset must not see it as loaded.
TEST_F(AddressablesUtilityTest, AFailedLoadTakenOnTheSpotGivesNothing) {
    fakes.Add("Egg", FakeAssets::Mode::Fails);
    EXPECT_EQ(AddressablesUtility::GetPreloadedAsset(fakes.Reference("Egg")), nullptr);
    EXPECT_FALSE(AddressablesUtility::IsLoaded(fakes.Reference("Egg")));
}

// The same guid with hyphens must name the same asset. Its 32 digits are cut at 8, 12, 16 and 20,
// which gives groups of 8, 4, 4, 4 and 12.
TEST_F(AddressablesUtilityTest, NamesComeFromTheCatalogueAndAnUnknownGuidHasTheEmptyName) {
    std::string guid = fakes.Add("Dragon");
    std::string hyphenated = guid.substr(0, 8) + "-" + guid.substr(8, 4) + "-" + guid.substr(12, 4) + "-" +
                             guid.substr(16, 4) + "-" + guid.substr(20);
    EXPECT_EQ(AddressablesUtility::GetName(engine::AssetReferenceT<FakeAsset>(hyphenated)), "Dragon");

    const std::string unknown = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(AddressablesUtility::GetName(engine::AssetReferenceT<FakeAsset>(unknown)), "");
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Addressable object with guid: " + unknown + ", not found"));
}

// The first GetName finds no catalogue in the scene and makes one, which the test then looks up by
// type.
TEST_F(AddressablesUtilityTest, TheSceneCatalogueNamesAssetsAndOneMadeOnDemandTakesTheEngines) {
    std::string guid = fakes.Add("Dragon");
    EXPECT_EQ(AddressablesUtility::GetName(fakes.Reference("Dragon")), "Dragon");
    auto* made = engine::FindObjectOfType<Code::Utility::AddressablesStaticCatalog>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "[Code.Utility.AddressablesStaticCatalog]");

    engine::AssetCatalog renamed;
    // Registered under the same guid but with another name. The second lookup must answer Wyvern,
    // which shows that the data of the scene's catalogue decides and not the engine's own.
    ASSERT_TRUE(renamed.Register(guid, "Wyvern", "fake", "Dragon.fake"));
    made->_staticCatalogData = StaticCatalogData::FromAssetCatalog(renamed);
    EXPECT_EQ(AddressablesUtility::GetName(fakes.Reference("Dragon")), "Wyvern");
}

// The guid is already loaded as a template. Asking for it as another type gives an invalid handle
// with a null result, and the template's own entry stays loaded.
TEST_F(AddressablesUtilityTest, AnAssetOfAnotherTypeIsNotTaken) {
    fakes.Add("Egg", FakeAssets::Mode::Finishes, FakeAssets::Kind::Template);
    auto asTemplate = fakes.TemplateReference("Egg");
    AddressablesUtility::PreloadAssetAsync(asTemplate);
    fakes.Step();
    auto asFake = AddressablesUtility::PreloadAssetAsync(engine::AssetReferenceT<FakeAsset>(asTemplate.guid()));
    EXPECT_FALSE(asFake.IsValid());
    EXPECT_EQ(asFake.result(), nullptr);
    EXPECT_TRUE(AddressablesUtility::IsLoaded(asTemplate));
}

} // namespace
