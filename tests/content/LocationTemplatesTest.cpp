/*
 * Checks the rooms a finished toy is placed in, the phase template that shows them, and the toys'
 * own grip in the room. Rooms are instantiated and prepared through MakeRoom, and the phase
 * through MakePhase. Tests that aim from the phase's view make the phase first, because its camera
 * and spots decide where rooms and toys stand. Reachability is tested with the physics raycasts
 * themselves, so objects left at a shared spot would get in the way and are destroyed between
 * rounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/phases/LocationPhaseTemplate.h"
#include "content/templates/CollectionArt.h"
#include "content/templates/rooms/RoomBuilder.h"
#include "content/templates/rooms/RoomThemes.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/location/Location.h"
#include "game/phases/location/LocationModel.h"
#include "game/phases/location/LocationPhase.h"
#include "game/phases/location/LocationSpot.h"
#include "game/phases/location/ObjectDragger.h"
#include "tests/content/PhaseTemplateTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The rooms, the room step's template and the toys' room side, as the location step uses them.
class LocationTemplatesTest : public contenttest::PhaseTemplateTest {
protected:
    // A room made and numbered the way the location step makes it, past its first frame.
    Location& MakeRoom(const RoomTheme& theme, Vector3 at = {}) {
        // The template is found by a name derived from the theme's set type, so a theme without a
        // matching template fails here.
        GameObject& root = Make(RoomBuilder::TemplateName(theme.setType), at);
        Location* room = root.GetComponent<Location>();
        // EXPECT and not ASSERT, because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_NE(room, nullptr) << theme.setType;
        // Each theme's room gets the same set type here; the themes differ by template alone.
        room->Initialize(Beach);
        // The look is chosen before the first frame runs, so the test meets the room already
        // dressed for the phase.
        room->SetViewAs(LocationStyle::Phase);
        world.Step();
        return *room;
    }

    LocationPhase& MakePhase() { return MakeComponent<LocationPhase>("LocationPhase"); }
};

TEST_F(LocationTemplatesTest, EveryRoomHasThreeToFiveFarApartPlacesWithAllTheirPoints) {
    for (const RoomTheme& theme : RoomThemes::All()) {
        SCOPED_TRACE(theme.setType);
        // Clears earlier messages, so that Errors() below speaks for this theme's room alone.
        world.ClearLog();
        Location& room = MakeRoom(theme);
        EXPECT_EQ(Errors(), "");
        const auto& spots = room.LocationSpots();
        ASSERT_GE(spots.size(), 3u);
        ASSERT_LE(spots.size(), 5u);
        for (size_t i = 0; i < spots.size(); ++i) {
            LocationSpot& spot = *spots[i];
            SCOPED_TRACE(spot.gameObject().name());
            EXPECT_TRUE(spot.gameObject().activeInHierarchy());
            // Numbers start at 0 and follow the list order, so a number can serve as an index into
            // LocationSpots().
            EXPECT_EQ(spot.SpotNumber(), static_cast<int>(i));
            // Ends the test on a missing point, as all four are dereferenced below.
            ASSERT_TRUE(spot.linkPoint && spot.aimPoint && spot.magniteCenter && spot.body);
            // Hovering a little above where it lands, the magnet on the floor under both.
            const Vector3 link = spot.linkPoint->position(), aim = spot.aimPoint->position();
            // The aim point must sit between 0.1 and 0.5 above the landing point.
            EXPECT_GT(aim.y - link.y, 0.1f);
            EXPECT_LT(aim.y - link.y, 0.5f);
            EXPECT_LT(Vector3::Distance(spot.magniteCenter->position(), link), 0.05f);
            ASSERT_NE(spot.animator, nullptr);
            // The animator's first child is the marker body, so animating it leaves the place and
            // its points where they are.
            EXPECT_EQ(spot.animator->transform().GetChild(0), spot.body.get());
            // Compares each pair in the room once. The distance must exceed the sum of both radii:
            // with radii of 0.4 and 0.5 the centres must be more than 0.9 apart, or a toy could be
            // within reach of two places at once.
            for (size_t j = 0; j < i; ++j)
                EXPECT_GT(Vector3::Distance(spot.magniteCenter->position(), spots[j]->magniteCenter->position()),
                          spot.MagniteRadius() + spots[j]->MagniteRadius())
                    << "magnet spheres of places " << j << " and " << i << " overlap";
        }
    }
}

TEST_F(LocationTemplatesTest, EveryRoomShowsItsDecorationOnlyAsThePhaseLook) {
    for (const RoomTheme& theme : RoomThemes::All()) {
        SCOPED_TRACE(theme.setType);
        Location& room = MakeRoom(theme);
        // With just one view in the list, any style other than the phase look has no objects of
        // its own to show.
        ASSERT_EQ(room.locationViews.size(), 1u);
        const LocationView& view = room.locationViews.front();
        EXPECT_EQ(view.locationStyle, LocationStyle::Phase);
        ASSERT_FALSE(view.viewObjects.empty());
        GameObject& decoration = *view.viewObjects.front();
        EXPECT_TRUE(decoration.activeInHierarchy());
        // A lower limit, not an exact count, so a room can gain or lose a few pieces without
        // breaking the test.
        EXPECT_GT(decoration.GetComponentsInChildren<engine::MeshRenderer>().size(), 15u);
        // The places stay out of the look, so a shelf look keeps them working.
        for (const auto& spot : room.LocationSpots()) EXPECT_FALSE(spot->transform().IsChildOf(decoration.transform()));
        // Switching style must turn off the decoration object itself, while the places beside it
        // stay active.
        room.SetViewAs(LocationStyle::ShelfOpen);
        EXPECT_FALSE(decoration.activeSelf());
        EXPECT_EQ(room.LocationSpots().front()->gameObject().activeInHierarchy(), true);
    }
}

// The marker pops out on "hide" and stays out, pops back on "show", whatever the frame rate.
TEST_F(LocationTemplatesTest, PlaceMarkersPopOutOnHideAndBackOnShow) {
    // One fast and one slow frame time; at 1/24 s a tenth of a second is little more than two
    // frames.
    for (double frame : {1.0 / 60, 1.0 / 24}) {
        SCOPED_TRACE(frame);
        world.SetFrameTime(frame);
        Location& room = MakeRoom(RoomThemes::All().front());
        LocationSpot& spot = *room.LocationSpots().front();
        // The marker's local scale is what the show and hide animations change, so it is the value
        // watched throughout.
        const engine::Transform& marker = *spot.body;
        // Lets the marker settle first. The 0.08 tolerance leaves room for a scale that is not
        // exactly 1.
        world.StepSeconds(0.5);
        EXPECT_NEAR(marker.localScale().x, 1, 0.08f);
        spot.Hide(false);
        world.StepSeconds(0.1);
        // A tenth of a second after Hide the marker must still be over half its size, which an
        // instant switch-off would fail.
        EXPECT_GT(marker.localScale().x, 0.5f) << "pops, not snaps";
        world.StepSeconds(1.0);
        EXPECT_LT(marker.localScale().x, 0.01f);
        // Waits well past the end of the animation, so a marker that popped out and then came back
        // would be caught.
        world.StepSeconds(2.0);
        EXPECT_LT(marker.localScale().x, 0.01f) << "stays hidden";
        spot.Show();
        world.StepSeconds(1.0);
        EXPECT_NEAR(marker.localScale().x, 1, 0.08f);
        // The object must be active again as well, since scale alone would not show a marker that
        // was switched off.
        EXPECT_TRUE(marker.gameObject().activeInHierarchy());
    }
}

// From the room step's view every place can be reached by dragging: the ray through its magnet
// centre lands on the room within the magnet's reach, and the ray through the stand meets the
// floor too, so a toy lifted off it follows at once.
TEST_F(LocationTemplatesTest, EveryPlaceAndTheStandAreReachableByTheDragRayFromTheView) {
    // Made before any room, as the rooms are placed at its locationShowSpot.
    LocationPhase& phase = MakePhase();
    const engine::Camera& view = *phase.phaseView;
    for (const RoomTheme& theme : RoomThemes::All()) {
        SCOPED_TRACE(theme.setType);
        Location& room = MakeRoom(theme, phase.locationShowSpot->position());
        for (const auto& spot : room.LocationSpots()) {
            const Vector3 centre = spot->MagniteCenter().position();
            const Vector3 onScreen = view.WorldToViewportPoint(centre);
            // Viewport x runs from 0 at the left edge to 1 at the right; the margin of 0.03 keeps
            // a place from sitting under the screen's edge.
            EXPECT_GT(onScreen.x, 0.03f);
            EXPECT_LT(onScreen.x, 0.97f);
            engine::RaycastHit hit;
            ASSERT_TRUE(engine::Physics::Raycast(ViewRay(view, centre), hit));
            // The first thing the ray meets must lie within 0.1 of the magnet centre, so no
            // furniture stands between the view and the place.
            EXPECT_LT(Vector3::Distance(hit.point, centre), 0.1f);
        }
        engine::RaycastHit hit;
        // Asks just for a hit, wherever it lands: a ray that met nothing would give the dragged
        // toy no point to follow.
        EXPECT_TRUE(engine::Physics::Raycast(ViewRay(view, phase.modelSpot->position()), hit));
        // The next room goes to the same spot, and rays aimed at it must not meet this one.
        engine::Destroy(room.gameObject());
        world.Step();
    }
}

TEST_F(LocationTemplatesTest, PhaseHasARowForEveryShippedSetAndTheDefaultEachACataloguedRoom) {
    world.ClearLog();
    LocationPhase& phase = MakePhase();
    EXPECT_EQ(Errors(), "");
    EXPECT_EQ(phase.defaultModelSetType, Beach);
    // Gathers the set types as the rows go by, first to catch duplicates and afterwards to check
    // that none is missing.
    std::set<ModelSetType> types;
    const auto& catalog = engine::Scene::Current().System<engine::AssetSystem>().catalog();
    for (const LocationItem& row : phase.locationItems) {
        ASSERT_NE(row.locationPrefab, nullptr);
        SCOPED_TRACE(row.locationPrefab->name);
        // insert reports false for a type already present. With two rows for one type, a lookup by
        // type could return just one of them.
        EXPECT_TRUE(types.insert(row.setType).second) << "two rows for one set type";
        // Looked up by name in the catalogue, so a prefab that was never catalogued fails even
        // though the row points at it.
        const engine::AssetEntry* entry = catalog.FindByName(row.locationPrefab->name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->type, "template");
        GameObject& made = engine::Instantiate(*row.locationPrefab);
        EXPECT_NE(made.GetComponent<Location>(), nullptr);
    }
    // The fallback type needs a row of its own, or falling back would find no room.
    EXPECT_TRUE(types.count(phase.defaultModelSetType));
    // Looks from sets to rows, so extra rows are allowed but a shipped set without a row is not.
    for (const SetArt& set : CollectionArt::Sets()) EXPECT_TRUE(types.count(*ModelSetTypeFromName(set.setType))) << set.setType;
    EXPECT_EQ(phase.GetLocationItem(Beach)->locationPrefab->name, "Room_Beach");
}

TEST_F(LocationTemplatesTest, PhaseTemplateHoldsItsPointsEffectsAndDragger) {
    LocationPhase& phase = MakePhase();
    ASSERT_TRUE(phase.phaseView && phase.modelSpot && phase.locationSpawnSpot && phase.locationShowSpot);
    ASSERT_TRUE(phase.objectDragger && phase.selectZoneFx && phase.placePoofFx);
    // The dragger must sit on the phase's own object, not on some child.
    EXPECT_EQ(phase.objectDragger.get(), phase.GetComponent<ObjectDragger>());
    ASSERT_FALSE(phase.completeFxes.empty());
    // Nothing shows before the phase plays it.
    for (engine::ParticleSystem* fx : {phase.selectZoneFx.get(), phase.placePoofFx.get(), phase.completeFxes.front().get()}) {
        EXPECT_FALSE(fx->main().playOnAwake) << fx->gameObject().name();
        EXPECT_FALSE(fx->isPlaying()) << fx->gameObject().name();
    }
    // The select glow loops for as long as the toy hovers; the poof is one burst.
    EXPECT_TRUE(phase.selectZoneFx->main().loop);
    // If the poof looped it would keep puffing after the toy is placed.
    EXPECT_FALSE(phase.placePoofFx->main().loop);
    // The room slides in from off screen to a show point in view.
    const engine::Camera& view = *phase.phaseView;
    // Both points are judged in viewport units, where an x above 1 is past the right edge. 1.2
    // puts the room's centre clear of it, and 0.3 to 0.7 is the middle of the screen.
    const Vector3 spawn = view.WorldToViewportPoint(phase.locationSpawnSpot->position());
    const Vector3 show = view.WorldToViewportPoint(phase.locationShowSpot->position());
    EXPECT_GT(spawn.x, 1.2f);
    EXPECT_GT(show.x, 0.3f);
    EXPECT_LT(show.x, 0.7f);
    const Vector3 stand = view.WorldToViewportPoint(phase.modelSpot->position());
    EXPECT_GT(stand.y, 0.1f);
    // The stand must appear lower on the screen than the room, yet at least a tenth of the way up.
    EXPECT_LT(stand.y, show.y);
}

TEST_F(LocationTemplatesTest, EveryToyIsGrippedInTheRoomBySolidSphereRoundItsLooks) {
    LocationPhase& phase = MakePhase();
    const engine::Camera& view = *phase.phaseView;
    for (const std::string& name : contenttest::ShippedToyNames()) {
        SCOPED_TRACE(name);
        world.ClearLog();
        GameObject& toy = Make(name, phase.modelSpot->position());
        // Scaled as the phase wants it, so that the sphere and the drawn bounds are compared at
        // the size used in the room.
        toy.transform().SetLocalScale(Vector3::one() * phase.modelTargetScale);
        world.Step();
        EXPECT_EQ(Errors(), "");
        auto* placed = toy.GetComponent<LocationModel>();
        ASSERT_NE(placed, nullptr);
        // The room side must point at the LinkModel on this same toy, not at another instance.
        EXPECT_EQ(placed->LinkModel(), toy.GetComponent<LinkModel>());
        auto* sphere = toy.GetComponent<engine::SphereCollider>();
        ASSERT_NE(sphere, nullptr);
        EXPECT_EQ(placed->sphereCollider.get(), sphere);
        EXPECT_FALSE(sphere->isTrigger());
        EXPECT_FALSE(sphere->enabled()) << "takes no grip before the room step";
        const Vector3 centre = toy.transform().TransformPoint(sphere->center());
        // The radius is in the toy's own units, so it takes the same uniform scale: 0.5 at a scale
        // of 2 reaches 1 in the world.
        const float radius = sphere->radius() * phase.modelTargetScale;
        // The true argument includes inactive renderers, so a part that is hidden for now must fit
        // the sphere as well.
        for (engine::MeshRenderer* renderer : toy.GetComponentsInChildren<engine::MeshRenderer>(true)) {
            const engine::Bounds drawn = renderer->bounds();
            // The three bits of the number pick max or min for x, y and z: corner 5, binary 101,
            // is max x, min y, max z.
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 point(corner & 1 ? drawn.max().x : drawn.min().x, corner & 2 ? drawn.max().y : drawn.min().y,
                                    corner & 4 ? drawn.max().z : drawn.min().z);
                // If all eight corners are inside the sphere, so is the whole box and what is
                // drawn in it. The small allowance absorbs rounding.
                EXPECT_LE(Vector3::Distance(point, centre), radius + 1e-4f) << renderer->gameObject().name();
            }
        }
        // Switched on on the stand, the sphere is what the room step's grip ray meets first.
        placed->DisableColliders();
        // Comes after DisableColliders, so the sphere ends up on whatever that call did to it.
        placed->ActivateSphereCollider();
        world.Step();
        engine::RaycastHit hit;
        // Triggers are ignored, so the sphere has to be solid to be hit, and gripMask must include
        // the toy's layer.
        ASSERT_TRUE(engine::Physics::Raycast(ViewRay(view, centre), hit, engine::Mathf::Infinity, phase.objectDragger->gripMask,
                                             engine::QueryTriggerInteraction::Ignore));
        EXPECT_EQ(hit.collider, sphere);
        // The next toy stands on the same spot, where this one's sphere would block the ray.
        engine::Destroy(toy);
        world.Step();
    }
}

} // namespace
