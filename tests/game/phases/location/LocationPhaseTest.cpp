/*
 * Plays the room step from start to completion and checks its timing, its choice of room and toy,
 * and what it leaves behind. A typical test chooses a set, stashes a toy, starts the phase,
 * settles, lands the toy on a place and presses next. Completion then follows a second later, and
 * End and Clear close the phase while the room and toy stay. Further tests withhold a toy, a set,
 * a collider or a usable room and check that the level can still go on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "game/core/PlayerData.h"
#include "game/interface/UIScreens.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/sticker/StickerModel.h"
#include "tests/game/phases/location/LocationPhaseFixture.h"

namespace locationtest {
namespace {

using engine::LogLevel;

class LocationPhaseTest : public LocationPhaseFixture {
protected:
    // Counts the rooms in the whole scene and not just the stashed one, so a room left over from
    // an earlier level shows up.
    int Rooms() { return static_cast<int>(world.scene().FindObjectsOfType<Location>().size()); }
    // Raises the click event directly, without the pointer or the button, so it works even while
    // the button is hidden. Tests that care check NextShown first.
    void PressNext() { hud->OnNextButtonClick.Raise(); }
    double Now() const { return engine::Time::timeAsDouble(); }
    // A preset toy under the phase, switched off, as a template may carry one.
    void PresetToy(LocationPhase& built) {
        // Meant as the edit callback of StartPhase. The toy is set on the phase alone and not in
        // GameStash, so the phase finds no stashed toy and has to use this one.
        toy = BuildRoomToy("preset");
        toy.model->transform().SetParent(&built.transform(), false);
        toy.model->gameObject().SetActive(false);
        built.locationModel = toy.model->gameObject().GetComponent<LocationModel>();
    }
};

TEST_F(LocationPhaseTest, TheToyShrinksOntoTheStandAndOnlyThenCanBeGripped) {
    ChooseSet(Beach);
    StashToy();
    StartPhase();
    EXPECT_EQ(UI::UIScreens::Instance()->CurrentScreen(), TypeScreen::LOCATION_LINK_SCREEN);
    EXPECT_FALSE(toy.model->enabled()) << "no more part connections";
    EXPECT_FALSE(toy.model->gameObject().GetComponent<StickerModel>()->enabled());
    EXPECT_EQ(phase->locationModel.get(), &toyModel());
    // Still on its way to the stand: the sphere used for gripping is off, and the part's own
    // collider has not been switched off yet.
    world.StepSeconds(0.25);
    EXPECT_FALSE(toyModel().sphereCollider->enabled());
    EXPECT_TRUE(toy.part(0).gameObject().GetComponent<engine::BoxCollider>()->enabled());

    // At 0.55 seconds the move is over, and the two colliders have swapped roles, leaving the
    // sphere as the one to grip.
    world.StepSeconds(0.3);
    engine::Transform& body = toyModel().transform();
    EXPECT_TRUE(Near(body.position(), kStand));
    EXPECT_TRUE(Near(body.localScale(), engine::Vector3::one() * 0.35f));
    // The part began at (1, 0.5, 0); at zero the visible toy is centred on its root, where the
    // sphere is.
    EXPECT_TRUE(Near(toy.model->scaleablePart->localPosition(), engine::Vector3::zero()));
    EXPECT_TRUE(toyModel().sphereCollider->enabled());
    EXPECT_FALSE(toy.part(0).gameObject().GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(Near(toyModel().startPosition, kStand));
}

TEST_F(LocationPhaseTest, TheSetsRoomIsMadeAtTheSpawnShownAsPhaseAndSlidInOver06Seconds) {
    ChooseSet(Beach);
    StashToy();
    StartPhase();
    ASSERT_NE(GameStash::location.get(), nullptr);
    EXPECT_EQ(room().gameObject().name(), "Beach room");
    EXPECT_EQ(room().setType, Beach);
    // The room is not a child of the phase, so it can outlive it.
    EXPECT_EQ(room().transform().parent(), nullptr);
    EXPECT_TRUE(Near(room().transform().position(), kSpawn));
    EXPECT_EQ(room().LocationSpots().size(), 3u);
    EXPECT_EQ(dragger->locationSpots.size(), 3u);
    EXPECT_TRUE(room().transform().FindDeepChild("phase props")->gameObject().activeSelf());
    EXPECT_FALSE(room().transform().FindDeepChild("shelf props")->gameObject().activeSelf());
    // Half of the slide. The check asks only that the room is more than 0.1 from the origin, so it
    // does not depend on the easing.
    world.StepSeconds(0.3);
    EXPECT_FALSE(Near(room().transform().position(), engine::Vector3::zero(), 0.1f));
    world.StepSeconds(0.3);
    EXPECT_TRUE(Near(room().transform().position(), engine::Vector3::zero()));
}

TEST_F(LocationPhaseTest, TheChunkOpensAtPlayAndClosesAtEndLeavingRoomAndToy) {
    ChooseSet(Beach);
    StashToy();
    StartPhase();
    auto reports = ChunkReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["event"], "trackChunkStarted");
    EXPECT_EQ(reports[0]["args"], nlohmann::json({{"name", "Location"}, {"sequenceNumber", 6}}));
    Settle();
    LandOn(1);
    // End switches the phase object off but does not destroy it; the tests that need it gone also
    // call Clear.
    phase->End();
    EXPECT_EQ(world.CountLog(LogLevel::Info, "close chunk"), 1);
    reports = ChunkReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1]["event"], "trackChunkCompleted");
    EXPECT_FALSE(phase->gameObject().activeSelf());
    // Destruction may wait for the end of a frame, so the toy and room are checked after one more
    // step.
    world.Step();
    EXPECT_EQ(toyModel().transform().parent(), &place(1).transform());
    EXPECT_EQ(Rooms(), 1);
}

TEST_F(LocationPhaseTest, TheFirstTutorialShowsAsTheRoomArrivesWithTheHandOnTheStand) {
    // Undoes the fixture's default, which marks the tutorial as already seen.
    PlayerData::Instance()->tutorials.EditValue().locationDragShowed = false;
    ChooseSet(Beach);
    StashToy();
    StartPhase();
    // The two steps bracket the room's arrival at 0.6 seconds: nothing at 0.55, shown at 0.65.
    world.StepSeconds(0.55);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "show"), 0);
    world.StepSeconds(0.1);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "show"), 1);
    EXPECT_TRUE(phase->isTutorialActive);
    // The tutorial is stored as seen when it is shown, before the player has gripped anything.
    EXPECT_NE(Stored("tutorials").find("\"locationDragShowed\":true"), std::string::npos);
    const engine::Vector2 hand = overlay->Hand()->anchoredPosition();
    EXPECT_NEAR(hand.x, ScreenOf(kStand).x, 1e-3);
    EXPECT_NEAR(hand.y, ScreenOf(kStand).y, 1e-3);
    // Leaves time for the overlay to appear, since its alpha is part of OverlayShown.
    world.StepSeconds(0.4);
    EXPECT_TRUE(OverlayShown());

    // Gripping the toy is what dismisses the tutorial.
    Down(kStand);
    world.Step();
    EXPECT_EQ(world.CountLog(LogLevel::Info, "hide"), 1);
    EXPECT_FALSE(phase->isTutorialActive);
}

TEST_F(LocationPhaseTest, ASeenTutorialComes3SecondsAfterTheRoomArrives) {
    ChooseSet(Beach);
    StashToy();
    StartPhase();
    // The room arrives at 0.6 and the wait is 3 seconds, so the tutorial is due at 3.6: not yet at
    // 3.55, shown by 3.65.
    world.StepSeconds(3.55);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "show"), 0);
    world.StepSeconds(0.1);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "show"), 1);
}

struct FrameCase {
    const char* name;
    double frame;
};

class LocationPhaseFrameTest : public LocationPhaseTest, public ::testing::WithParamInterface<FrameCase> {
protected:
    // Set once the base fixture has built its world and before the phase starts, so the phase runs
    // wholly at the tested frame length.
    LocationPhaseFrameTest() { world.SetFrameTime(GetParam().frame); }
};

TEST_P(LocationPhaseFrameTest, NextCompletesOnceAndTheCompletionFollowsASecondLater) {
    ChooseSet(Beach);
    StashToy();
    StartPhase();
    Settle();
    LandOn(0);
    ASSERT_TRUE(NextShown());
    PressNext();
    const double pressedAt = Now();
    // A second press in the same frame must change nothing; the counts of completions and of
    // models in the room below would reveal it.
    PressNext();
    EXPECT_TRUE(phase->isCompleted);
    EXPECT_TRUE(dragger->isCompleted);
    EXPECT_FALSE(dragger->enabled());
    ASSERT_EQ(room().ModelsInLocation().size(), 1u);
    EXPECT_EQ(room().ModelsInLocation()[0].get(), &toyModel());
    EXPECT_EQ(UI::UIScreens::Instance()->CurrentScreen(), TypeScreen::NONE);
    EXPECT_TRUE(stars->isPlaying());

    double completedAt = -1;
    // Assigned after the press, which is early enough because completion is a second away.
    onComplete = [&] { completedAt = Now(); };
    // Together with the settling and landing, this runs past 3.6 seconds, when the delayed
    // tutorial would have come.
    world.StepSeconds(3);
    EXPECT_EQ(completions, 1);
    // A second is a whole number of frames at each tested rate, 60, 30 or 10, so the tight
    // tolerance holds for all three.
    EXPECT_NEAR(completedAt - pressedAt, 1.0, 1e-4);
    EXPECT_EQ(room().ModelsInLocation().size(), 1u);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "show"), 0) << "no tutorial after completion";
}

TEST_P(LocationPhaseFrameTest, ThePhaseEndedAndClearedFromInsideItsOwnCompletion) {
    ChooseSet(Beach);
    StashToy();
    StartPhase();
    Settle();
    LandOn(2);
    // The phase is ended and cleared while its own completion call is still running, so it must
    // not touch itself or complete again afterwards.
    onComplete = [this] {
        phase->End();
        phase->Clear();
    };
    PressNext();
    world.StepSeconds(1.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "close chunk"), 1);
    // The reference reads as null once the phase object is destroyed, while the room and the toy
    // remain.
    EXPECT_EQ(phase.get(), nullptr);
    EXPECT_EQ(Rooms(), 1);
    EXPECT_EQ(toyModel().transform().parent(), &place(2).transform());
    // Touches after the end reach nothing.
    Down(toyModel().transform().position());
    world.StepSeconds(0.2);
    EXPECT_FALSE(toyModel().IsInGrip());
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, LocationPhaseFrameTest,
                         ::testing::Values(FrameCase{"at60", 1.0 / 60}, FrameCase{"at30", 1.0 / 30},
                                           FrameCase{"at10", 0.1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Which room the level gets, and what the log says about the choice.
struct RoomCase {
    const char* name;
    // When false, the type below is not used: the row without a set names Beach and still expects
    // the default Monsters room.
    bool chooseSet;
    ModelSetType type;
    const char* room;
    LogLevel level;
    // Fragments expected at the level above. An empty list means that no error or warning may be
    // logged, and the level is then ignored.
    std::vector<std::string> says;
};

class LocationPhaseRoomTest : public LocationPhaseTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(LocationPhaseRoomTest, TheRoomOfTheSetElseOfTheDefaultType) {
    const RoomCase& c = GetParam();
    if (c.chooseSet) ChooseSet(c.type);
    StashToy();
    StartPhase();
    ASSERT_NE(GameStash::location.get(), nullptr);
    EXPECT_EQ(room().gameObject().name(), c.room);
    for (const std::string& fragment : c.says) EXPECT_TRUE(world.HasLog(c.level, fragment)) << fragment;
    if (c.says.empty()) {
        // An empty fragment matches any message, so these two lines demand that none of that level
        // exists.
        EXPECT_FALSE(world.HasLog(LogLevel::Error, ""));
        EXPECT_FALSE(world.HasLog(LogLevel::Warning, ""));
    }
    // The room must also be playable, a fallback one included, so the toy is landed in it.
    Settle();
    LandOn(0);
    EXPECT_TRUE(NextShown());
}

// Ghosts has no row, which is an error naming both types; having no set at all is only a warning,
// naming the toy and the default type.
INSTANTIATE_TEST_SUITE_P(
    Rows, LocationPhaseRoomTest,
    ::testing::Values(RoomCase{"ownRow", true, Beach, "Beach room", LogLevel::Error, {}},
                      RoomCase{"noRow", true, Ghosts, "Monsters room", LogLevel::Error, {"Ghosts", "Monsters"}},
                      RoomCase{"noSet", false, Beach, "Monsters room", LogLevel::Warning, {"toy", "Monsters"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocationPhaseTest, WithoutAnyUsableRoomTheStepCompletesAFrameLater) {
    // Neither choice can work: Ghosts and the default Monsters have no row, and the one row there
    // is has no template.
    rows = {LocationItem{Beach, nullptr}};
    ChooseSet(Ghosts);
    StashToy();
    StartPhase();
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Ghosts"));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "the step is skipped"));
    EXPECT_EQ(GameStash::location.get(), nullptr);
    // Completion is not raised from inside the start, so the caller has the started phase in hand
    // before it hears of the end.
    EXPECT_EQ(completions, 0);
    world.Step();
    EXPECT_EQ(completions, 1);
    world.StepSeconds(1);
    EXPECT_EQ(completions, 1);
    // Only the opening report is there, as the test does not call End.
    EXPECT_EQ(ChunkReports().size(), 1u);
}

TEST_F(LocationPhaseTest, WithoutAToyThePresetToyIsShownAssembledInTheDefaultRoom) {
    StartPhase([this](LocationPhase& built) { PresetToy(built); });
    EXPECT_TRUE(toy.model->gameObject().activeSelf());
    EXPECT_EQ(room().gameObject().name(), "Monsters room");
    // Here the missing set is not worth a warning, unlike with a stashed toy and no set.
    EXPECT_FALSE(world.HasLog(LogLevel::Warning, ""));
    for (int i = 0; i < toytest::Toy::kParts; ++i)
        EXPECT_EQ(toy.part(i).transform().parent(), &toy.slot(i).transform()) << "part " << i << " is in its slot";
    EXPECT_FALSE(toy.model->enabled());
    Settle();
    // Possible only now, since the toy is built by the edit callback during StartPhase.
    Listen();
    LandOn(1);
    EXPECT_EQ(heard.placed, 1);
}

TEST_F(LocationPhaseTest, AToyWithoutItsSphereIsReportedAndPutInTheFirstFreePlace) {
    ChooseSet(Beach);
    // The flags are sphere, then locationModel: this toy lacks only the sphere.
    StashToy({false, true});
    StartPhase();
    Settle();
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "the toy toy has no sphere collider"));
    // No drag took place: a toy that cannot be gripped is put in place 0 by the phase, which also
    // marks the place used and shows next.
    EXPECT_EQ(toyModel().transform().parent(), &place(0).transform());
    EXPECT_EQ(toyModel().SpotNumber(), 0);
    EXPECT_TRUE(place(0).IsUsed());
    EXPECT_TRUE(NextShown());
    PressNext();
    world.StepSeconds(1.1);
    EXPECT_EQ(completions, 1);
}

TEST_F(LocationPhaseTest, AToyWithoutALocationModelSkipsTheStep) {
    ChooseSet(Beach);
    // This toy has its sphere but no LocationModel, so the toyModel helper, which dereferences
    // that component, must not be used here.
    StashToy({true, false});
    StartPhase();
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "the toy toy has no LocationModel"));
    world.Step();
    EXPECT_EQ(completions, 1);
}

TEST_F(LocationPhaseTest, ARoomWithoutPlacesIsReportedAndNextLetsTheLevelGoOn) {
    // The options are zero places and no inactive ones. There is nowhere to land, so the toy stays
    // on its stand.
    rows = {LocationItem{Beach, RoomTemplate("Bare room", {0, {}})}};
    ChooseSet(Beach);
    StashToy();
    StartPhase();
    Settle();
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "the room has no places"));
    EXPECT_TRUE(Near(toyModel().transform().position(), kStand));
    EXPECT_TRUE(NextShown());
    PressNext();
    world.StepSeconds(1.1);
    EXPECT_EQ(completions, 1);
}

// Each level makes its room; a long run keeps only the last one.
TEST_F(LocationPhaseTest, TheNextLevelsRoomReplacesThePreviousOne) {
    // Chosen once, as the set stays in GameStash over all three levels.
    ChooseSet(Beach);
    for (int level = 0; level < 3; ++level) {
        StashToy();
        // Set before the phase starts, and it clears the phase of its own level, so each level
        // begins without the previous one.
        onComplete = [this] {
            phase->End();
            phase->Clear();
        };
        StartPhase();
        Settle();
        LandOn(level % kPlaces);
        PressNext();
        world.StepSeconds(1.1);
        // The count is not reset between levels, so after level 0, 1 and 2 it reads 1, 2 and 3.
        ASSERT_EQ(completions, level + 1);
        EXPECT_EQ(Rooms(), 1) << "level " << level;
        // The finish takes the toy away before the next level.
        engine::Destroy(toy.model->gameObject());
        // Lets the destruction take effect, so the next level's toy is the only one in the scene.
        world.Step();
    }
}

} // namespace
} // namespace locationtest
