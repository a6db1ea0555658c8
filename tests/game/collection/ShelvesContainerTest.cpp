/*
 * Drives the shelves container through start-up, synchronous walks, showing a set, slides between
 * keepers, arrow presses and saved progress that it cannot match. Saved progress goes in before
 * the start-up or walk that is to use it, since the keepers to make are taken from it. Frames
 * advance only when a test steps them, so a slide can be checked at a chosen moment. Expected sets
 * follow from the fixture: eight sets in a fixed order, two to a keeper, sorted by shelf name on
 * each keeper. Started from saved names, the container holds one keeper more than there are names.
 */
#include "game/collection/ShelvesContainer.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Format.h"

#include "tests/game/collection/ShelvesFixture.h"

namespace {

using namespace shelvestest;

class ShelvesContainerTest : public ShelvesFixture {
protected:
    // Numbers start at the second name, so 3 gives ShelvesKeeper, ShelvesKeeper1 and
    // ShelvesKeeper2. The first name is there whatever the count, so 0 also gives one name.
    static std::vector<std::string> KeeperNames(int count) {
        std::vector<std::string> names{"ShelvesKeeper"};
        for (int i = 1; i < count; ++i) names.push_back("ShelvesKeeper" + std::to_string(i));
        return names;
    }
    // The keeper indices in the order their items looked for saved stickers, each once.
    std::vector<int> StickerBuildOrder() const {
        // Keyed by toy name without the shelf id. Where two keepers hold items of the same name,
        // the later keeper overwrites the earlier, so the answer is exact only while each toy sits
        // on one keeper.
        std::map<std::string, int> keeperOfToy;
        for (size_t k = 0; k < container->ShelvesKeepers().size(); ++k)
            for (const auto& item : Keeper(k).ShelfItems()) keeperOfToy[item->gameObject().name()] = static_cast<int>(k);
        std::vector<int> order;
        for (const engine::testing::LogLine& line : world.log()) {
            const std::string prefix = "There is no saved stickers for ";
            if (line.text.rfind(prefix, 0) != 0) continue;
            // The toy name is what remains between the fixed start and end of the line. For
            // Monsters_Toy0 the line has 51 characters: 31 of prefix, 13 of name and 7 of "
            // model.", so 13 characters are taken from position 31.
            const std::string toy = line.text.substr(prefix.size(), line.text.size() - prefix.size() - std::string(" model.").size());
            // at() throws for a toy that is on no keeper, so an unexpected name stops the test
            // instead of counting as keeper 0.
            const int keeper = keeperOfToy.at(toy);
            // Only neighbouring repeats are folded. A keeper whose items came in two separate runs
            // would be listed twice and fail the comparison, so the result also shows that keepers
            // are finished one at a time.
            if (order.empty() || order.back() != keeper) order.push_back(keeper);
        }
        return order;
    }
    std::vector<std::vector<ModelSetType>> AllTypes() const {
        std::vector<std::vector<ModelSetType>> types;
        for (size_t k = 0; k < container->ShelvesKeepers().size(); ++k) types.push_back(TypesOn(k));
        return types;
    }
    ShelfItem& Item(ModelSetType type, int toy, int shelfId = 0) {
        ShelfItem* item = container->GetShelfItemByNameAndShelfId(ToyName(type, toy), shelfId);
        EXPECT_NE(item, nullptr) << ToyName(type, toy);
        return *item;
    }
    // The toy and its silhouette must exclude each other: an item showing both, or neither,
    // satisfies neither this nor ShowsSilhouette.
    static bool ShowsToy(const ShelfItem& item) {
        return item.gameObject().activeSelf() && item.modelParts[0]->activeSelf() && !item.projection->activeSelf();
    }
    static bool ShowsSilhouette(const ShelfItem& item) {
        return item.gameObject().activeSelf() && !item.modelParts[0]->activeSelf() && item.projection->activeSelf();
    }
    void StepSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a quotient that lands just under a whole
        // number does not lose one. At 1/60 s a frame, 0.75 s plus two frames gives 47 frames.
        const int frames = static_cast<int>(seconds / world.frameTime() + 0.5);
        fakes.Step(frames);
    }
    float X(size_t keeper) const { return Keeper(keeper).transform().position().x; }
};

// With nothing saved, the keeper placed in the scene is the only one. Its addToSaved mark makes
// start-up write its name, which is how one saved name appears here without a call to SaveKeepers.
TEST_F(ShelvesContainerTest, AFreshInstallFillsThePreplacedKeeperSavesItsNameAndHidesBothArrows) {
    BuildContainer(true);
    StartUp();

    ASSERT_EQ(container->ShelvesKeepers().size(), 1u);
    EXPECT_TRUE(Keeper(0).IsInitialized());
    // Monsters and Fighters are the first two sets of kTypes, and sorting by shelf name puts
    // Fighters first.
    EXPECT_EQ(TypesOn(0), (std::vector<ModelSetType>{Fighters, Monsters}));
    ASSERT_EQ(PlayerData::Instance()->shelfKeepers.Value().size(), 1u);
    EXPECT_EQ(PlayerData::Instance()->shelfKeepers.Value()[0].name, "ShelvesKeeper");
    // An arrow is hidden by scaling it to 0, so the helpers read the scale and not the active
    // flag.
    EXPECT_EQ(RightArrow(), 0);
    EXPECT_EQ(LeftArrow(), 0);
    EXPECT_FALSE(Keeper(0).gameObject().activeSelf());
    EXPECT_TRUE(container->IsShelvesLoaded());

    // The next keeper comes with the next synchronous walk.
    container->UpdateKeepersSync();
    ASSERT_EQ(container->ShelvesKeepers().size(), 2u);
    EXPECT_EQ(Keeper(1).gameObject().name(), "ShelvesKeeper1");
    EXPECT_EQ(TypesOn(1), (std::vector<ModelSetType>{Bandits, Mages}));
    EXPECT_EQ(Errors(), "");
}

// Three saved names give four keepers. The fourth is filled ahead of need but is neither saved nor
// counted as usable, hence the 4 keepers beside a usable count of 3 below.
TEST_F(ShelvesContainerTest, ThreeSavedKeepersAreMadeByIndexFilledToFourAndStickeredActiveRoomFirst) {
    SaveKeepers(KeeperNames(3), 1);
    BuildContainer(true);
    StartUp();

    ASSERT_EQ(container->ShelvesKeepers().size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(Keeper(k).gameObject().name(), k == 0 ? "ShelvesKeeper" : "ShelvesKeeper" + std::to_string(k));
        EXPECT_TRUE(Keeper(k).IsInitialized()) << k;
    }
    EXPECT_EQ(AllTypes(), (std::vector<std::vector<ModelSetType>>{
                              {Fighters, Monsters}, {Bandits, Mages}, {Animals, Heroes}, {Blocks, Hipsters}}));
    // Active keeper 1 comes first, then 2, then 0. Keeper 3 is absent because no saved name stands
    // for it, so it gets no stickers yet.
    EXPECT_EQ(StickerBuildOrder(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(container->IndexOfActiveKeeper(), 1);
    EXPECT_EQ(container->CountOfUseableKeepers(), 3);
    EXPECT_EQ(PlayerData::Instance()->shelfKeepers.Value().size(), 3u);
    EXPECT_EQ(Errors(), "");
}

// If a walk went on from the set where the last one stopped, the second and third walks would hand
// later sets to the keepers. Comparing all four keepers with the plain order shows that each walk
// begins again at Monsters.
TEST_F(ShelvesContainerTest, EveryWalkStartsFromTheFirstSetSoTwoSyncWalksGiveTheSetsOfOne) {
    SaveKeepers(KeeperNames(1));
    BuildContainer(true);
    container->UpdateKeepersSync();
    ASSERT_EQ(container->ShelvesKeepers().size(), 2u);

    // SaveKeepers appends, so three names are saved now and the walk has to reach four keepers.
    SaveKeepers({"ShelvesKeeper2", "ShelvesKeeper3"});
    container->UpdateKeepersSync();
    container->UpdateKeepersSync();
    ASSERT_EQ(container->ShelvesKeepers().size(), 4u);
    EXPECT_EQ(AllTypes(), (std::vector<std::vector<ModelSetType>>{
                              {Fighters, Monsters}, {Bandits, Mages}, {Animals, Heroes}, {Blocks, Hipsters}}));
    // No walk builds stickers.
    EXPECT_EQ(StickerBuildOrder(), std::vector<int>{});
}

// Both walks give keepers 0-5 shelf id 0 and keeper i from 6 on i - 5.
class ShelvesContainerShelfIdTest : public ShelvesContainerTest, public ::testing::WithParamInterface<bool> {};

// The parameter picks the walk: true runs the stepped start-up, false the synchronous one. Both
// must give the same ids, as a toy is looked up by name and shelf id together.
TEST_P(ShelvesContainerShelfIdTest, KeepersPastTheFifthTakeTheNextShelfId) {
    std::vector<std::string> names;
    // Nothing is placed in the scene here, so every keeper comes from the prefab. The 200 names
    // give 201 keepers, the last being the spare at index 200.
    for (int i = 0; i < 200; ++i) names.push_back("ShelvesKeeper" + std::to_string(i));
    SaveKeepers(names);
    BuildContainer(false);
    if (GetParam()) StartUp();
    else container->UpdateKeepersSync();

    ASSERT_EQ(container->ShelvesKeepers().size(), 201u);
    // The pairs sit on both sides of the step: keeper 5 still has id 0, keeper 6 has 6 - 5 = 1,
    // and the spare keeper has 200 - 5 = 195.
    const std::vector<std::pair<int, int>> expected{{0, 0}, {3, 0}, {5, 0}, {6, 1}, {7, 2}, {200, 195}};
    for (auto [keeper, id] : expected) {
        EXPECT_TRUE(Keeper(keeper).IsInitialized()) << keeper;
        EXPECT_EQ(Keeper(keeper).ShelfId(), id) << "keeper " << keeper;
    }
}

INSTANTIATE_TEST_SUITE_P(StartUpAndSyncWalks, ShelvesContainerShelfIdTest, ::testing::Bool());

// Collected toys are matched by set, toy and shelf id. Show fills in the items of the keeper it
// picks and makes that keeper the target; IsSameKeeper then tells whether the target was already
// the active one.
TEST_F(ShelvesContainerTest, ShowPicksTheKeeperOfTheSetAndShowsCollectedToysAndSilhouettes) {
    SaveKeepers(KeeperNames(2));
    Collect(Monsters, 1);
    Collect(Bandits, 0, 1); // on another shelf id: not this one
    BuildContainer(true);
    StartUp();

    ASSERT_TRUE(container->Show(Monsters, 0));
    EXPECT_TRUE(container->IsSameKeeper());
    EXPECT_EQ(container->TargetKeeper(), &Keeper(0));
    EXPECT_TRUE(Keeper(0).gameObject().activeSelf());
    EXPECT_TRUE(ShowsToy(Item(Monsters, 1)));
    EXPECT_TRUE(ShowsSilhouette(Item(Monsters, 0)));
    EXPECT_TRUE(ShowsSilhouette(Item(Fighters, 0)));

    ASSERT_TRUE(container->Show(Bandits, 0));
    // Bandits are on keeper 1 while keeper 0 was up, so the caller has a slide to run before the
    // new keeper stands in the middle.
    EXPECT_FALSE(container->IsSameKeeper());
    EXPECT_EQ(container->TargetKeeper(), &Keeper(1));
    EXPECT_TRUE(ShowsSilhouette(Item(Bandits, 0)));
    // The keeper shown before stays up for the slide.
    EXPECT_TRUE(Keeper(0).gameObject().activeSelf());

    // The flag replaces every silhouette by the toy, collected or not. It is applied by a Show,
    // hence the second call for the same set, which now finds its keeper already the target.
    GameStash::showRealModelOnShelves = true;
    ASSERT_TRUE(container->Show(Bandits, 0));
    EXPECT_TRUE(ShowsToy(Item(Bandits, 0)));
    EXPECT_TRUE(container->IsSameKeeper());
}

class ShelvesContainerSlideTest : public ShelvesContainerTest, public ::testing::WithParamInterface<double> {};

// The slide is driven by hand in the order it needs: Show sets the keeper to leave,
// PrepareKeeperToTransitions readies it, PrepareNextKeeper puts the coming one at its edge, and
// TranslateKeepers moves both. Running at two frame times shows that the length depends on seconds
// and not on frames.
TEST_P(ShelvesContainerSlideTest, TheKeepersSlideForwardAndBackIn075SecondsAndTheRoomIndexIsSaved) {
    world.SetFrameTime(GetParam());
    SaveKeepers(KeeperNames(2));
    BuildContainer(true);
    StartUp();
    ASSERT_TRUE(container->Show(Monsters, 0));
    container->PrepareKeeperToTransitions();

    container->PrepareNextKeeper(Keeper(1));
    // Going to a higher index, the next keeper waits at the right spot, x = 10, and the old one
    // leaves to -10. Going back to a lower index mirrors this.
    EXPECT_FLOAT_EQ(X(1), 10);
    engine::SequenceHandle slide = container->StartSequence(container->TranslateKeepers());
    EXPECT_TRUE(container->IsInTransition());
    StepSeconds(0.375);
    // The bounds are wide because only being on the way matters here, not the easing curve.
    EXPECT_GT(X(1), 0.5f);
    EXPECT_LT(X(1), 9.5f);
    // Two frames beyond the 0.75 s absorb the rounding in StepSeconds and give the sequence a
    // frame in which to end.
    StepSeconds(0.375 + 2 * GetParam());
    EXPECT_FALSE(slide.IsRunning());
    EXPECT_FALSE(container->IsInTransition());
    EXPECT_FLOAT_EQ(X(1), 0);
    EXPECT_FLOAT_EQ(X(0), -10);
    EXPECT_FALSE(Keeper(0).gameObject().activeSelf());
    EXPECT_TRUE(Keeper(1).gameObject().activeSelf());
    EXPECT_EQ(PlayerData::Instance()->savedActiveSetRoom.Value(), 1);
    EXPECT_EQ(container->IndexOfActiveKeeper(), 1);

    // The slide has set off the room change, which outlasts it. Waiting it out lets the way back
    // start from rest.
    StepSeconds(2.5); // the room wipe
    container->PrepareNextKeeper(Keeper(0));
    EXPECT_FLOAT_EQ(X(0), -10);
    slide = container->StartSequence(container->TranslateKeepers());
    StepSeconds(0.75 + 2 * GetParam());
    EXPECT_FALSE(slide.IsRunning());
    EXPECT_FLOAT_EQ(X(0), 0);
    EXPECT_FLOAT_EQ(X(1), 10);
    EXPECT_FALSE(Keeper(1).gameObject().activeSelf());
    EXPECT_EQ(PlayerData::Instance()->savedActiveSetRoom.Value(), 0);
    // Looks at the stored text as well as the value in memory, so a room index that was changed
    // but not written would fail.
    EXPECT_EQ(Stored("activeSetRoom").find("\"m_Value\":0") != std::string::npos, true) << Stored("activeSetRoom");
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, ShelvesContainerSlideTest, ::testing::Values(1.0 / 60, 1.0 / 30));

// Two names are saved and keeper 1 is active, so there is nowhere to go on the right, although the
// spare keeper 2 exists. The arrows follow the saved names and not the number of keepers made.
TEST_F(ShelvesContainerTest, TheArrowsShowOnlyWhereThereIsASavedKeeperToGoTo) {
    SaveKeepers(KeeperNames(2), 1);
    BuildContainer(true);
    StartUp();
    EXPECT_EQ(RightArrow(), 0);
    EXPECT_EQ(LeftArrow(), 1);

    screen->OnLeftButtonClick.Raise();
    StepSeconds(1.2);
    EXPECT_EQ(container->IndexOfActiveKeeper(), 0);
    EXPECT_EQ(RightArrow(), 1);
    EXPECT_EQ(LeftArrow(), 0);
    // Nothing to the left: the press ends at once and leaves the arrows usable.
    StepSeconds(2);
    // Keeper 0 has no left neighbour. The right press that follows proves that this one did not
    // leave the screen locked as if a slide were running.
    screen->OnLeftButtonClick.Raise();
    StepSeconds(1.2);
    EXPECT_EQ(container->IndexOfActiveKeeper(), 0);
    screen->OnRightButtonClick.Raise();
    StepSeconds(1.2);
    EXPECT_EQ(container->IndexOfActiveKeeper(), 1);
}

TEST_F(ShelvesContainerTest, ARightPressDuringASlideOrTheRoomWipeDoesNothing) {
    SaveKeepers(KeeperNames(3), 0);
    BuildContainer(true);
    StartUp();
    ASSERT_TRUE(container->Show(Monsters, 0));

    screen->OnRightButtonClick.Raise();
    StepSeconds(0.2);
    EXPECT_TRUE(container->IsInTransition());
    screen->OnRightButtonClick.Raise();
    StepSeconds(0.7);
    EXPECT_FALSE(container->IsInTransition());
    EXPECT_EQ(container->IndexOfActiveKeeper(), 1);
    // An ASSERT, because the next press tests nothing unless the wipe is still running after the
    // slide has ended.
    ASSERT_TRUE(rooms->IsInTransition());
    screen->OnRightButtonClick.Raise();
    StepSeconds(1.5);
    EXPECT_EQ(container->IndexOfActiveKeeper(), 1);
    EXPECT_FALSE(rooms->IsInTransition());

    screen->OnRightButtonClick.Raise();
    StepSeconds(1);
    EXPECT_EQ(container->IndexOfActiveKeeper(), 2);
}

// Keeper 3 exists at this point but has no saved name. A limit taken from the number of keepers
// would slide to it, so the right arrow must stop at keeper 2.
TEST_F(ShelvesContainerTest, TheRightArrowNeverGoesPastTheSavedKeepersWhenTheCountLags) {
    SaveKeepers(KeeperNames(2), 0);
    BuildContainer(true);
    StartUp();
    // A third keeper saved and a fourth made while the usable count still says two, as the
    // linear finish leaves them.
    SaveKeepers({"ShelvesKeeper2"});
    container->UpdateKeepersSync();
    ASSERT_EQ(container->ShelvesKeepers().size(), 4u);
    ASSERT_EQ(container->CountOfUseableKeepers(), 2);
    // Animals are on keeper 2, which lies beyond the lagging usable count of 2 and must still be
    // shown.
    ASSERT_TRUE(container->Show(Animals, 0));
    ASSERT_EQ(container->IndexOfActiveKeeper(), 2);

    screen->OnRightButtonClick.Raise();
    StepSeconds(1);
    EXPECT_EQ(container->IndexOfActiveKeeper(), 2);
    EXPECT_EQ(container->TargetKeeper(), &Keeper(2));
    EXPECT_EQ(Errors(), "");
}

// The hide comes 0.3 s into a slide of 0.75 s, so the slide never reaches its own end.
// IsInTransition must be cleared all the same, or every later arrow press would be ignored.
TEST_F(ShelvesContainerTest, HidingTheCollectionMidSlideEndsTheSlideAndLeavesTheArrowsUsable) {
    SaveKeepers(KeeperNames(3), 0);
    BuildContainer(true);
    StartUp();
    ASSERT_TRUE(container->Show(Monsters, 0));
    screen->OnRightButtonClick.Raise();
    StepSeconds(0.3);
    ASSERT_TRUE(container->IsInTransition());

    container->Hide();
    world.Step();
    EXPECT_FALSE(container->IsInTransition());
    ASSERT_TRUE(container->Show(Bandits, 0));
    // Lets a room change still under way finish, since a press during one does nothing. From
    // keeper 1, which holds Bandits, the press then leads to keeper 2.
    StepSeconds(2.5);
    screen->OnRightButtonClick.Raise();
    StepSeconds(1);
    EXPECT_EQ(container->IndexOfActiveKeeper(), 2);
    EXPECT_FALSE(container->IsInTransition());
}

// GetRealModel puts the toy under the container, which from then on ends its life. The step before
// Hide shows that the toy is not dropped earlier; an engine::Ref turns false once its object is
// destroyed.
TEST_F(ShelvesContainerTest, TheHandedOverToyIsDestroyedWhenTheContainerIsHidden) {
    BuildContainer(true);
    StartUp();
    engine::Ref<engine::GameObject> toy = &engine::GameObject::Create("Toy");
    container->GetRealModel(*toy);
    EXPECT_EQ(toy->transform().parent(), &container->transform());
    world.Step();
    EXPECT_TRUE(toy);

    container->Hide();
    world.Step();
    EXPECT_FALSE(toy);
}

// Monsters are on keeper 0 and Mages on keeper 1, so both keepers must get the list. Bandits share
// keeper 1 with Mages and stay closed, so opening goes by set and not by keeper.
TEST_F(ShelvesContainerTest, OpenShelvesReachesEveryKeeperAndClearStickersMarksEveryItem) {
    SaveKeepers(KeeperNames(2));
    BuildContainer(true);
    StartUp();
    container->OpenShelves(std::vector<ShelfOpenData>{{Monsters, 0}, {Mages, 0}});
    EXPECT_EQ(container->GetShelfByType(Monsters, 0)->nameTMP->color(), kOpen);
    EXPECT_EQ(container->GetShelfByType(Mages, 0)->nameTMP->color(), kOpen);
    EXPECT_EQ(container->GetShelfByType(Bandits, 0)->nameTMP->color(), kClosed);
    EXPECT_EQ(container->GetShelfByType(Monsters, 1), nullptr);

    // Set by hand first, so that the false read afterwards comes from the clearing and not from a
    // flag that was never set.
    for (const auto& item : Keeper(0).ShelfItems()) item->stickerInitialized = true;
    container->ClearStickersOnShelves();
    for (const auto& item : Keeper(0).ShelfItems()) EXPECT_FALSE(item->stickerInitialized);
}

// Saved progress the collection does not have: reported, worked around, left as it was.
struct ActiveRoomCase {
    // The room index written to the saved progress, outside the range of the two saved keepers.
    int saved;
    // The nearest index that does name a saved keeper: 7 gives 1 and -3 gives 0.
    int shown;
};

class ShelvesContainerActiveRoomTest : public ShelvesContainerTest, public ::testing::WithParamInterface<ActiveRoomCase> {};

// Clamping affects only what is shown. The saved number stays both in memory and in storage, so
// the progress is not rewritten just by starting up.
TEST_P(ShelvesContainerActiveRoomTest, AnActiveRoomOutsideTheSavedKeepersIsClampedAndKeptAsSaved) {
    const ActiveRoomCase c = GetParam();
    SaveKeepers(KeeperNames(2), c.saved);
    BuildContainer(true);
    StartUp();
    EXPECT_EQ(CountErrors(engine::Format("the saved active room {0} names no saved keeper; keeper {1} is shown", c.saved, c.shown)), 1);
    EXPECT_EQ(container->IndexOfActiveKeeper(), c.shown);
    EXPECT_EQ(PlayerData::Instance()->savedActiveSetRoom.Value(), c.saved);
    EXPECT_NE(Stored("activeSetRoom").find(std::to_string(c.saved)), std::string::npos);
    // Both saved keepers still get their stickers, the out-of-range index adds none.
    EXPECT_EQ(StickerBuildOrder(), (std::vector<int>{1, 0}));
    // One press must end at keeper 1 in both cases: from -3 it moves from 0 to 1, and from 7 it
    // already stands on the last saved keeper and stays.
    screen->OnRightButtonClick.Raise();
    StepSeconds(1);
    EXPECT_EQ(container->IndexOfActiveKeeper(), 1);
}

INSTANTIATE_TEST_SUITE_P(PastAndBelow, ShelvesContainerActiveRoomTest,
                         ::testing::Values(ActiveRoomCase{7, 1}, ActiveRoomCase{-3, 0}));

// The usable count goes by saved names, so the unknown name still counts and the result is 2.
TEST_F(ShelvesContainerTest, ASavedKeeperNameWithNoKeeperIsReportedAndKept) {
    SaveKeepers({"ShelvesKeeper", "NoSuchKeeper"});
    BuildContainer(true);
    StartUp();
    EXPECT_EQ(CountErrors("\"NoSuchKeeper\" names no keeper"), 1);
    ASSERT_EQ(PlayerData::Instance()->shelfKeepers.Value().size(), 2u);
    EXPECT_EQ(PlayerData::Instance()->shelfKeepers.Value()[1].name, "NoSuchKeeper");
    EXPECT_EQ(container->CountOfUseableKeepers(), 2);
}

// A lookup that finds nothing must fail visibly and change nothing: Show returns false, the item
// lookup returns null, and each writes an error that names what was asked for.
TEST_F(ShelvesContainerTest, ASetOnNoKeeperOrAToyWithNoItemIsNamedInAnErrorAndGivesNone) {
    SaveKeepers(KeeperNames(1));
    BuildContainer(true);
    StartUp();
    ASSERT_TRUE(container->Show(Monsters, 0));

    EXPECT_FALSE(container->Show(Monsters, 4));
    EXPECT_EQ(CountErrors("no shelf keeper holds the set Monsters of shelf id 4"), 1);
    // The keeper on show stays up.
    EXPECT_TRUE(Keeper(0).gameObject().activeSelf());
    EXPECT_EQ(container->GetShelfItemByNameAndShelfId("Ghost_Toy9", 0), nullptr);
    EXPECT_EQ(CountErrors("no shelf item for the toy \"Ghost_Toy9\" on shelf id 0"), 1);
    // The toy itself exists on shelf id 0; asking for it with id 1 must not fall back to that one.
    EXPECT_EQ(container->GetShelfItemByNameAndShelfId(ToyName(Monsters, 0), 1), nullptr);
}

} // namespace
