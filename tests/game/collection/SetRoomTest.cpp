/*
 * Follows the wipe from one shelf keeper's room to the next: SetRoomCreator wraps a keeper id over
 * six views, sweeps an edge between two points, and passes the edge's position and a sign to the
 * clip materials of the old and the new room. The title has its own fade and scaling, which come
 * in after the wipe. A test calls Start, which saves a keeper and initializes the creator, then
 * TranslateTo, and reads the rooms while time is stepped. A room once made stays in the creator's
 * map and is switched off when another takes its place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/TextMesh.h"
#include "game/collection/SetRoom.h"
#include "game/collection/SetRoomCreator.h"
#include "game/collection/ShelfKeeperTitle.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "tests/game/support/GameTest.h"

using engine::LogLevel;

namespace {

constexpr int kViews = 6;
constexpr float kLeftX = -5;
constexpr float kRightX = 5;
const engine::Color kOpenColor{0.9f, 0.4f, 0.6f, 1};

std::string RoomName(int view) { return "SetRoomTest.Room" + std::to_string(view); }

// A room as the content makes them: two walls sharing one clip material, a floor with a clip
// material of its own and a plain trim, and a title of two texts under one scaled object.
engine::GameObject& BuildRoom(int view) {
    auto& root = engine::GameObject::Create(RoomName(view));
    auto& room = root.AddComponent<SetRoom>();
    // Only materials made here have the two clip properties. The trim has neither, and the room
    // must leave it out of its list.
    auto clip = [](const char* name) {
        auto material = std::make_shared<engine::Material>(nullptr, name);
        material->SetVector("_ClipPosition", engine::Vector4(0, 0, 0, 0));
        // The start value 1 differs from the -1 a room gets at start-up, so a room that saved its
        // start values too late would be noticed.
        material->SetFloat("_InverseClip", 1);
        return material;
    };
    auto wallPaint = clip("Wall");
    auto floorPaint = clip("Floor");
    auto trim = std::make_shared<engine::Material>(nullptr, "Trim");
    auto addPart = [&root](const char* name, std::vector<std::shared_ptr<engine::Material>> materials) {
        auto& part = engine::GameObject::Create(name);
        part.transform().SetParent(&root.transform(), false);
        part.AddComponent<engine::MeshRenderer>().SetSharedMaterials(std::move(materials));
    };
    // Both walls hold the same material object, not two equal ones, so it must be collected once.
    addPart("WallLeft", {wallPaint});
    addPart("WallRight", {wallPaint, trim});
    addPart("Floor", {floorPaint});

    auto& titleObject = engine::GameObject::Create("Title");
    titleObject.transform().SetParent(&root.transform(), false);
    auto& title = titleObject.AddComponent<ShelfKeeperTitle>();
    auto addText = [&titleObject](const char* name) {
        auto& text = engine::GameObject::Create(name);
        text.transform().SetParent(&titleObject.transform(), false);
        return &text.AddComponent<engine::TextMesh>();
    };
    title.nameTMP = addText("Name");
    title.secondNameTMP = addText("SecondName");
    title.openColor = kOpenColor;
    room.titleObjects.emplace_back(&titleObject.transform());
    return root;
}

// Six keeper views, each with its own room template, preloaded; the wipe runs between x = -5
// and x = +5.
class SetRoomTest : public gametest::GameTest {
protected:
    SetRoomTest() {
        // The constructor runs for each test but the templates stay registered for the whole
        // process, so the static makes sure they are registered once.
        static const bool registered = [] {
            // The view number is captured by value, because the template builders run long after
            // this loop has ended.
            for (int view = 0; view < kViews; ++view)
                engine::ObjectTemplates::Register(RoomName(view), [view]() -> engine::GameObject& { return BuildRoom(view); });
            return true;
        }();
        (void)registered;
        engine::ConstructionScope scope;
        auto& system = gametest::CreateModelSetSystem();
        auto& assets = world.scene().System<engine::AssetSystem>();
        for (int view = 0; view < kViews; ++view) {
            // Adding 10 keeps the ending at two digits, 10 to 15 for the six views, so the ids all
            // have the same length.
            std::string guid = "5e7a00000000000000000000000001" + std::to_string(10 + view);
            EXPECT_TRUE(assets.catalog().Register(guid, RoomName(view), "template", RoomName(view)));
            ShelfKeeperView keeper;
            keeper.keeperName = "keeper" + std::to_string(view);
            keeper.setRoomPrefab = engine::AssetReferenceT<engine::ObjectTemplate>(guid);
            // Waiting here has each template loaded before a test begins; the tests look at a new
            // room right after TranslateTo, without a step in between.
            Code::Utility::AddressablesUtility::PreloadAssetAsync(keeper.setRoomPrefab).WaitForCompletion();
            system.modelSetData->shelfKeeperViews.push_back(keeper);
        }
        auto& creatorObject = engine::GameObject::Create("SetRoomCreator");
        creator = &creatorObject.AddComponent<SetRoomCreator>();
        creator->leftPoint = &Point("LeftPoint", kLeftX);
        creator->rightPoint = &Point("RightPoint", kRightX);
        // This point is the moving edge. It stands at 0 until start-up takes it to the left point,
        // and a wipe then carries it from one side to the other.
        creator->hidePoint = &Point("HidePoint", 0);
    }

    engine::Transform& Point(const char* name, float x) {
        auto& point = engine::GameObject::Create(name);
        // The fixed y of 1 and z of 3 come back in the clip positions, which the wipe test
        // compares on each frame.
        point.transform().SetPosition({x, 1, 3});
        return point.transform();
    }

    void Start(int savedKeeper) {
        PlayerData::Instance()->savedActiveSetRoom.SetValue(savedKeeper);
        creator->Initialize();
    }

    // The room made for a view, or null.
    SetRoom* Room(int view) const {
        auto found = creator->spawnedRoom.find(view);
        return found == creator->spawnedRoom.end() ? nullptr : found->second.get();
    }
    // Recognizes a room by its object's name, which is that of its template. A null room or an
    // unknown name gives -1, which equals no view.
    static int ViewOf(const SetRoom* room) {
        for (int view = 0; view < kViews; ++view)
            if (room && room->gameObject().name() == RoomName(view)) return view;
        return -1;
    }
    // The sign decides on which side of the edge a room is cut away, so two rooms with 1 and -1
    // never share a side.
    static float Inverse(const SetRoom& room, int material = 0) {
        return room.materials[material]->GetFloat("_InverseClip");
    }
    static engine::Vector4 Clip(const SetRoom& room, int material = 0) {
        return room.materials[material]->GetVector("_ClipPosition");
    }
    static ShelfKeeperTitle& Title(const SetRoom& room) { return *room.keeperTitle; }
    static float NameAlpha(const SetRoom& room) { return Title(room).nameTMP->color().a; }
    static float SecondAlpha(const SetRoom& room) { return Title(room).secondNameTMP->color().a; }
    static float TitleScale(const SetRoom& room) { return room.titleObjects[0]->localScale().x; }
    float EdgeX() const { return creator->hidePoint->position().x; }

    SetRoomCreator* creator = nullptr;
};

// The three renderers hold four materials between them: wall, wall, trim and floor. Dropping the
// repeat and the trim leaves two, in the order in which they were met.
TEST_F(SetRoomTest, ARoomCollectsEachDistinctClipMaterialOfItsRenderersOnce) {
    Start(0);
    SetRoom* room = Room(0);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->meshRenderers.size(), 3u);
    ASSERT_EQ(room->materialsCount, 2) << "the shared wall paint once, the floor, not the trim";
    EXPECT_EQ(room->materials[0]->name(), "Wall");
    EXPECT_EQ(room->materials[1]->name(), "Floor");
    EXPECT_TRUE(room->startPropertiesSaved);
    EXPECT_EQ(room->startInvClip, 1) << "the template's value, saved before the creator set its own";
}

// Keeper ids wrap over the views both ways: past the last view, and below the first.
TEST_F(SetRoomTest, EveryKeeperShowsTheRoomOfItsViewRepeatedOverTheViews) {
    struct Case {
        int saved, from, to, view;
    };
    // With six views, 13 leaves 1 and 17 leaves 5. For -1 the plain % of C++ would give -1, so a
    // negative id needs an extra turn to reach view 5.
    for (Case c : {Case{0, 0, 1, 1}, Case{5, 5, 6, 0}, Case{6, 6, 13, 1}, Case{0, 0, -1, 5}, Case{3, 3, 17, 5}}) {
        // Loops over a copy of the child list, so that changes to the real one cannot disturb the
        // loop.
        for (engine::Transform* child : std::vector<engine::Transform*>(creator->transform().children()))
            engine::Destroy(child->gameObject());
        world.Step();
        Start(c.saved);
        EXPECT_EQ(ViewOf(creator->activeSetRoom.get()), c.saved % kViews) << c.saved;
        creator->TranslateTo(c.from, c.to);
        EXPECT_EQ(ViewOf(creator->targetSetRoom.get()), c.view) << c.from << " -> " << c.to;
        EXPECT_TRUE(creator->IsInTransition());
        // A wipe takes 2 s and ends on the first frame at or past that, so 2.1 s leaves a few
        // frames to spare.
        world.StepSeconds(2.1);
        EXPECT_EQ(ViewOf(creator->activeSetRoom.get()), c.view) << c.from << " -> " << c.to;
    }
}

TEST_F(SetRoomTest, TheSixthKeeperWipesToTheOneRoomOfTheFirstViewMadeAtStartUp) {
    Start(0);
    SetRoom* first = Room(0);
    creator->TranslateTo(0, 5);
    world.StepSeconds(2.1);
    ASSERT_EQ(ViewOf(creator->activeSetRoom.get()), 5);
    EXPECT_FALSE(first->gameObject().activeSelf());

    // Keeper 6 wraps to view 0, whose room has been inactive since the first wipe. It has to be
    // found again and switched on, not made a second time.
    creator->TranslateTo(5, 6);
    EXPECT_EQ(creator->targetSetRoom.get(), first);
    EXPECT_TRUE(first->gameObject().activeSelf());
    world.StepSeconds(2.1);
    EXPECT_EQ(creator->activeSetRoom.get(), first);
    EXPECT_EQ(creator->transform().childCount(), 2) << "no second room for view 0";
    EXPECT_FALSE(Room(5)->gameObject().activeSelf());
}

TEST_F(SetRoomTest, ASlideBetweenKeepersOfOneViewChangesNothing) {
    Start(1);
    // The title is brought in first, since a fade could not be noticed on a title that is still
    // hidden.
    creator->ShowActiveTitleRoom();
    world.StepSeconds(0.5);
    SetRoom* room = Room(1);
    const engine::Vector4 clipBefore = Clip(*room);
    const float inverseBefore = Inverse(*room);

    // Keeper 7 wraps to view 1, the room already on show, so there is nothing to wipe.
    creator->TranslateTo(1, 7);
    world.StepSeconds(0.5);
    EXPECT_FALSE(creator->IsInTransition());
    EXPECT_EQ(creator->activeSetRoom.get(), room);
    EXPECT_EQ(NameAlpha(*room), 1) << "no fade";
    EXPECT_EQ(TitleScale(*room), 1);
    EXPECT_EQ(Clip(*room).x, clipBefore.x);
    EXPECT_EQ(Inverse(*room), inverseBefore);
    EXPECT_EQ(creator->transform().childCount(), 1);
}

// The edge sweeps between the points in the wipe's time at any frame time; both rooms follow it
// on every frame and keep opposite sides the whole way.
TEST_F(SetRoomTest, AWipeSweepsTheEdgeAcrossInTwoSecondsWithTheRoomsOnOppositeSides) {
    struct Case {
        double frame;
        bool forward;
    };
    for (Case c : {Case{1.0 / 60, true}, Case{1.0 / 30, true}, Case{1.0 / 60, false}, Case{1.0 / 30, false}}) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << (c.forward ? " forward" : " back"));
        for (engine::Transform* child : std::vector<engine::Transform*>(creator->transform().children()))
            engine::Destroy(child->gameObject());
        world.SetFrameTime(c.frame);
        world.Step();
        Start(2);
        const int to = c.forward ? 3 : 1;
        // Going to a higher keeper the edge runs from +5 to -5, and going to a lower one from -5
        // to +5.
        const float startX = c.forward ? kRightX : kLeftX;
        const float endX = c.forward ? kLeftX : kRightX;
        SetRoom* old = Room(2);
        creator->TranslateTo(2, to);
        SetRoom* next = Room(to);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(EdgeX(), startX);
        // The signs are mirrored together with the direction: forward the old room has 1 with the
        // edge at +5, back it has -1 with the edge at -5. Flipping just one of the two would hide
        // the shown room at the first frame.
        EXPECT_EQ(Inverse(*old), c.forward ? 1 : -1);
        EXPECT_EQ(Inverse(*next), c.forward ? -1 : 1);
        EXPECT_EQ(Clip(*next).x, startX);

        const double started = engine::Time::timeAsDouble();
        float lastX = EdgeX();
        // The limit of 3 s keeps a wipe that never ends from hanging the test; the time check
        // below then fails.
        while (creator->IsInTransition() && engine::Time::timeAsDouble() - started < 3) {
            world.Step();
            EXPECT_TRUE(c.forward ? EdgeX() <= lastX : EdgeX() >= lastX) << "the edge turned back";
            lastX = EdgeX();
            for (SetRoom* room : {old, next}) {
                // Goes over both clip materials, because a floor left behind by the walls would
                // break the picture as well.
                for (int m = 0; m < room->materialsCount; ++m) {
                    EXPECT_EQ(Clip(*room, m).x, EdgeX());
                    EXPECT_EQ(Clip(*room, m).y, 1);
                    EXPECT_EQ(Clip(*room, m).z, 3);
                    EXPECT_EQ(Clip(*room, m).w, 0);
                }
            }
            // The product is -1 only for opposite signs; two equal signs would give 1.
            EXPECT_EQ(Inverse(*old) * Inverse(*next), -1);
        }
        const double took = engine::Time::timeAsDouble() - started;
        // The allowed time spans one frame: at 30 frames a second the wipe may take from 2 s to
        // just under 2.033 s. The 1e-5 covers rounding in the summed frame times.
        EXPECT_GE(took, 2 - 1e-5);
        EXPECT_LT(took, 2 + c.frame - 1e-5) << "ends the first frame that reaches 2 s";
        // The last frame may pass the 2 s mark, but the edge must stop at the end point and not
        // run beyond it.
        EXPECT_FLOAT_EQ(EdgeX(), endX);
        EXPECT_FLOAT_EQ(Clip(*old).x, endX) << "the old room keeps its last clip values";
        EXPECT_FALSE(old->gameObject().activeSelf());
        EXPECT_EQ(creator->activeSetRoom.get(), next);
        EXPECT_EQ(creator->activeKeeperView.keeperName, "keeper" + std::to_string(to));
        // The title starts to come in when the wipe ends and needs 0.3 s for its fade, the longer
        // of its two movements.
        world.StepSeconds(0.3);
        EXPECT_EQ(TitleScale(*next), 1);
        EXPECT_EQ(NameAlpha(*next), 1);
        EXPECT_EQ(Title(*next).nameTMP->text(), "keeper" + std::to_string(to));
    }
}

TEST_F(SetRoomTest, AWipeFadesTheShownTitleOutAndHidesTheTargetsAtOnce) {
    Start(0);
    creator->ShowActiveTitleRoom();
    world.StepSeconds(0.5);
    creator->TranslateTo(0, 1);
    SetRoom* old = Room(0);
    SetRoom* next = Room(1);
    // Checked before any step, so the texts must be hidden by the TranslateTo call itself and not
    // by a fade.
    EXPECT_EQ(NameAlpha(*next), 0) << "a new room's texts would show through the wipe";
    EXPECT_EQ(SecondAlpha(*next), 0);
    // Halfway through a fade of 0.3 s. The next 0.2 s bring it to 0.35 s, when it must be over.
    world.StepSeconds(0.15);
    EXPECT_GT(NameAlpha(*old), 0);
    EXPECT_LT(NameAlpha(*old), 1);
    world.StepSeconds(0.2);
    EXPECT_EQ(NameAlpha(*old), 0);
    EXPECT_EQ(SecondAlpha(*old), 0);
    EXPECT_EQ(NameAlpha(*next), 0) << "in only once the wipe has ended";
}

TEST_F(SetRoomTest, AWipeStartedDuringAWipeCutsTheFirstShortWithoutItsEnd) {
    Start(0);
    creator->TranslateTo(0, 1);
    world.StepSeconds(1);
    const float edgeMidway = EdgeX();
    ASSERT_GT(edgeMidway, kLeftX);
    ASSERT_LT(edgeMidway, kRightX);

    // The call names keeper 1 as the start, yet that room was only half uncovered, so room 0 is
    // still the active one and is what the new wipe covers.
    creator->TranslateTo(1, 2);
    EXPECT_EQ(creator->activeSetRoom.get(), Room(0)) << "the first wipe's end did not run";
    EXPECT_FALSE(Room(1)->gameObject().activeSelf()) << "the abandoned target is not left half shown";
    EXPECT_EQ(creator->targetSetRoom.get(), Room(2));
    EXPECT_EQ(EdgeX(), kRightX) << "the new wipe starts from its own end";
    // 2.5 s after the first wipe began, but only 1.5 s into the second. A clock carried over would
    // have ended it by now; the next 0.6 s take it to 2.1 s.
    world.StepSeconds(1.5);
    EXPECT_TRUE(creator->IsInTransition()) << "the first wipe's time does not carry over";
    world.StepSeconds(0.6);
    EXPECT_FALSE(creator->IsInTransition());
    EXPECT_EQ(creator->activeSetRoom.get(), Room(2));
    EXPECT_FALSE(Room(0)->gameObject().activeSelf());
    EXPECT_FALSE(Room(1)->gameObject().activeSelf());
    EXPECT_EQ(NameAlpha(*Room(1)), 0) << "the abandoned room never showed its title";
}

TEST_F(SetRoomTest, AWipeCutShortByASlideBackToTheShownRoomLeavesThatRoomAloneOnShow) {
    Start(0);
    creator->TranslateTo(0, 1);
    world.StepSeconds(1);
    // The target is the room that is still active, so no new wipe is needed; the first one is
    // dropped and its target switched off.
    creator->TranslateTo(1, 0);
    EXPECT_FALSE(creator->IsInTransition());
    EXPECT_EQ(creator->activeSetRoom.get(), Room(0));
    EXPECT_TRUE(Room(0)->gameObject().activeSelf());
    EXPECT_FALSE(Room(1)->gameObject().activeSelf());
    // The dropped wipe would have reached its end within these two seconds and made room 1 the
    // active one.
    world.StepSeconds(2);
    EXPECT_EQ(creator->activeSetRoom.get(), Room(0));
}

TEST_F(SetRoomTest, TheStartUpRoomShowsNoTitleUntilAFinishBringsItIn) {
    Start(4);
    SetRoom* room = Room(4);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(NameAlpha(*room), 0);
    EXPECT_EQ(SecondAlpha(*room), 0);
    EXPECT_EQ(TitleScale(*room), 0);
    // Start-up leaves the edge and the sign as a finished forward wipe does, at the left point
    // with -1, so the room is on show without a wipe.
    EXPECT_EQ(EdgeX(), kLeftX);
    EXPECT_EQ(Inverse(*room), -1);
    EXPECT_EQ(Clip(*room).x, kLeftX);
    // Far longer than the title needs to come in, so it would be visible by now if start-up had
    // set it going.
    world.StepSeconds(1);
    EXPECT_EQ(NameAlpha(*room), 0);
    EXPECT_EQ(TitleScale(*room), 0);

    creator->ShowActiveTitleRoom();
    // Scale and fade start together but last 0.2 s and 0.3 s. After 0.1 s both are under way,
    // after 0.2 s the scale is done and the fade is not, and after 0.3 s both are.
    world.StepSeconds(0.1);
    EXPECT_GT(TitleScale(*room), 0);
    EXPECT_LT(TitleScale(*room), 1);
    world.StepSeconds(0.1);
    EXPECT_EQ(TitleScale(*room), 1);
    EXPECT_LT(NameAlpha(*room), 1);
    world.StepSeconds(0.1);
    EXPECT_EQ(NameAlpha(*room), 1);
    EXPECT_EQ(SecondAlpha(*room), 1);
    EXPECT_EQ(Title(*room).nameTMP->text(), "keeper4");
    EXPECT_FLOAT_EQ(Title(*room).nameTMP->color().r, kOpenColor.r);

    creator->HideActiveTitleRoom();
    // Hiding uses the same two lengths, so the scale reaches 0 while the texts are still fading.
    world.StepSeconds(0.2);
    EXPECT_EQ(TitleScale(*room), 0);
    EXPECT_GT(NameAlpha(*room), 0);
    world.StepSeconds(0.1);
    EXPECT_EQ(NameAlpha(*room), 0);
}

TEST_F(SetRoomTest, AHideRightAfterAShowEndsHidden) {
    Start(0);
    creator->ShowActiveTitleRoom();
    // One frame puts the hide in the middle of the show. Were the show left running, it would be
    // complete well within the 0.5 s and leave the title visible.
    world.Step();
    creator->HideActiveTitleRoom();
    world.StepSeconds(0.5);
    EXPECT_EQ(TitleScale(*Room(0)), 0);
    EXPECT_EQ(NameAlpha(*Room(0)), 0);
}

TEST_F(SetRoomTest, ASlideToARoomThatDoesNotLoadKeepsTheRoomOnShow) {
    Start(0);
    // Replaced after Start in the creator's own view list, with an id the fixture never registered
    // in the catalog, so loading the room of view 1 fails.
    creator->shelfKeeperViews[1].setRoomPrefab =
        engine::AssetReferenceT<engine::ObjectTemplate>("5e7a0000000000000000000000000fff");
    creator->TranslateTo(0, 1);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "the room of keeper \"keeper1\" did not load"));
    EXPECT_FALSE(creator->IsInTransition());
    // Longer than a whole wipe, so a change of room that was merely delayed would show here.
    world.StepSeconds(2.5);
    EXPECT_EQ(creator->activeSetRoom.get(), Room(0));
    EXPECT_TRUE(Room(0)->gameObject().activeSelf());
    // Null means that the failed load left no room behind for view 1 in the creator's map.
    EXPECT_EQ(Room(1), nullptr);
}

TEST_F(SetRoomTest, ANegativeSavedKeeperIsBroughtIntoRangeAndItsRoomShown) {
    // Written to the store as text and not through SetValue, so the value is met the way it would
    // be when read back from an earlier session.
    store->SetString("activeSetRoom", R"({"m_Version":"1.0","m_Value":-7})");
    creator->Initialize();
    EXPECT_TRUE(world.HasLog(LogLevel::Warning, "Saved value \"activeSetRoom\" is -7"));
    // A saved id below zero is not wrapped as a slide's target is: wrapping -7 over six views
    // would give view 5, while view 0 is expected.
    EXPECT_EQ(ViewOf(creator->activeSetRoom.get()), 0);
}

} // namespace
