/*
 * Builds single rooms and toys from templates, without starting the phase, and checks how a room
 * numbers its places, switches its looks and takes back saved toys, and how a place shows and
 * hides its marker. MakeRoom instantiates and initializes the room before a test reads its places.
 * MakeToy gives a toy the spot number that InitializeSavedModels later uses as an index into
 * LocationSpots. Results are read from the transforms, the animator triggers and the log.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "tests/game/phases/location/LocationPhaseFixture.h"

namespace locationtest {
namespace {

using engine::LogLevel;

// The room on its own, as the phase and the shelves use it.
class LocationTest : public LocationPhaseFixture {
protected:
    // The template is held in the fixture, so it outlives the call. A second call in the same test
    // replaces it, as the test of rooms without an active spot does.
    Location& MakeRoom(RoomOptions options = {}) {
        roomTemplate = RoomTemplate("Beach room", options);
        Location& made = *engine::Instantiate(*roomTemplate).GetComponent<Location>();
        made.Initialize(Beach);
        return made;
    }
    static engine::GameObject& Part(const Location& location, const char* name) {
        return location.transform().FindDeepChild(name)->gameObject();
    }
    // Overwrites the fixture's toy, so a test with two toys has to keep the returned references.
    LocationModel& MakeToy(const std::string& name, int spotNumber) {
        toy = BuildRoomToy(name);
        LocationModel& model = toyModel();
        model.SetSpotNumber(spotNumber);
        return model;
    }

    std::shared_ptr<engine::ObjectTemplate> roomTemplate;
};

TEST_F(LocationTest, PlacesAreNumberedFromZeroInHierarchyOrderSkippingInactiveOnes) {
    // Four places with number 1 inactive leave three. Numbers close the gap: "place 2" becomes
    // spot 1 and "place 3" becomes spot 2.
    Location& location = MakeRoom({4, {1}});
    ASSERT_EQ(location.LocationSpots().size(), 3u);
    const std::vector<std::string> names{"place 0", "place 2", "place 3"};
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(location.LocationSpots()[i]->gameObject().name(), names[i]);
        EXPECT_EQ(location.LocationSpots()[i]->SpotNumber(), static_cast<int>(i));
    }
    EXPECT_EQ(location.setType, Beach);
}

TEST_F(LocationTest, ARoomWithoutAnActiveSpotGivesNoPlaces) {
    // Two ways to have no places: both are inactive, or none was built.
    EXPECT_TRUE(MakeRoom({2, {0, 1}}).LocationSpots().empty());
    EXPECT_TRUE(MakeRoom({0, {}}).LocationSpots().empty());
}

TEST_F(LocationTest, SetViewAsShowsTheMatchingLookAndHidesEveryOther) {
    Location& location = MakeRoom();
    // Going to the shelf look and back shows that a call both turns the matching props on and
    // turns the others off.
    location.SetViewAs(LocationStyle::ShelfOpen);
    EXPECT_FALSE(Part(location, "phase props").activeSelf());
    EXPECT_TRUE(Part(location, "shelf props").activeSelf());
    location.SetViewAs(LocationStyle::Phase);
    EXPECT_TRUE(Part(location, "phase props").activeSelf());
    EXPECT_FALSE(Part(location, "shelf props").activeSelf());
}

TEST_F(LocationTest, SetViewAsPhaseOnARoomOfOtherLooksHidesEveryView) {
    Location& location = MakeRoom();
    // After this no view carries the Phase style. The call below must then turn everything off
    // instead of keeping the look that was there.
    location.locationViews[0].locationStyle = LocationStyle::ShelfLocked;
    location.SetViewAs(LocationStyle::Phase);
    EXPECT_FALSE(Part(location, "phase props").activeSelf());
    EXPECT_FALSE(Part(location, "shelf props").activeSelf());
}

TEST_F(LocationTest, SavedToysArePutOnTheirPlacesAtOnceWithTheMarkerOff) {
    Location& location = MakeRoom();
    LocationModel& model = MakeToy("saved", 2);
    // Moved off zero so that the check below proves that placing the toy resets it.
    model.scaleBody->SetLocalPosition({1, 1, 1});
    const std::vector<LocationModel*> saved{&model};
    location.InitializeSavedModels(&saved);

    LocationSpot& spot = *location.LocationSpots()[2];
    EXPECT_EQ(model.transform().parent(), &spot.transform());
    EXPECT_TRUE(Near(model.transform().position(), spot.LinkPoint().position()));
    EXPECT_TRUE(SameRotation(model.transform().rotation(), spot.LinkPoint().rotation()));
    EXPECT_EQ(model.scaleBody->localPosition(), engine::Vector3::zero());
    EXPECT_TRUE(spot.IsUsed());
    EXPECT_FALSE(spot.Body().gameObject().activeSelf());
    EXPECT_FALSE(Trigger(*spot.animator, "hide")) << "an immediate hide plays no animation";
    EXPECT_EQ(model.SpotNumber(), 2) << "the saved number is kept";
    EXPECT_EQ(location.ModelsInLocation().size(), 1u);

    spot.Show();
    EXPECT_TRUE(Trigger(*spot.animator, "show"));
    EXPECT_FALSE(spot.Body().gameObject().activeSelf()) << "a marker switched off stays off";
}

TEST_F(LocationTest, ASavedToyWhosePlaceIsPastTheRoomIsLeftOutWithAnError) {
    Location& location = MakeRoom();
    // Spot numbers end at 2 in this room, so 3 is the first one past the end.
    LocationModel& lost = MakeToy("lost", 3);
    LocationModel& kept = MakeToy("kept", 0);
    // The bad entry and the null stand before the good one, so a loop that stopped at either would
    // never place "kept".
    const std::vector<LocationModel*> saved{&lost, nullptr, &kept};
    location.InitializeSavedModels(&saved);

    EXPECT_TRUE(world.HasLog(LogLevel::Error, "lost"));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "place 3"));
    EXPECT_EQ(lost.transform().parent(), nullptr);
    EXPECT_EQ(lost.SpotNumber(), 3) << "what was saved is not rewritten";
    ASSERT_EQ(location.ModelsInLocation().size(), 1u);
    EXPECT_EQ(location.ModelsInLocation()[0].get(), &kept);
    EXPECT_TRUE(location.LocationSpots()[0]->IsUsed());
    // A null list is accepted and leaves the toys already placed as they are.
    location.InitializeSavedModels(nullptr);
    EXPECT_EQ(location.ModelsInLocation().size(), 1u);
}

TEST_F(LocationTest, AToyIsCreatedWithItsSphereOffAndItsLinksResolved) {
    toy = BuildRoomToy();
    LocationModel& model = toyModel();
    ASSERT_NE(model.sphereCollider.get(), nullptr);
    EXPECT_FALSE(model.sphereCollider->enabled());
    EXPECT_EQ(model.LinkModel(), toy.model);
    EXPECT_EQ(model.scaleBody.get(), toy.model->scaleablePart.get());
}

TEST_F(LocationTest, APlaceHidesAndShowsItsMarkerOnlyOnAChange) {
    Location& location = MakeRoom();
    LocationSpot& spot = *location.LocationSpots()[0];
    spot.Show();
    EXPECT_FALSE(Trigger(*spot.animator, "show")) << "a shown marker is not shown again";
    spot.Hide(false);
    EXPECT_TRUE(Trigger(*spot.animator, "hide"));
    // The animated hide only sets the trigger and leaves the body active, unlike the immediate
    // hide used for saved toys.
    EXPECT_TRUE(spot.Body().gameObject().activeSelf());
    // A set trigger would stay set here, so it is cleared to see whether the second Hide sets it
    // again.
    spot.animator->ResetTrigger("hide");
    spot.Hide(false);
    EXPECT_FALSE(Trigger(*spot.animator, "hide"));
    spot.Show();
    EXPECT_TRUE(Trigger(*spot.animator, "show"));
}

} // namespace
} // namespace locationtest
