/*
 * Sends simulated pointer input through a small canvas and checks which element receives each
 * press, drag, hover and click. A test sends input, steps the world so that the event system
 * handles it, then reads the click counters and the event lists of the recording handlers. Those
 * lists keep growing for as long as a scene lives, so a later expectation also covers what came
 * earlier in the same test. Layout is given in canvas units from the centre, while pointer
 * positions, offsets and drag lengths are screen pixels, two units to a pixel.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using engine::uitest::RecordingHandler;
using engine::uitest::UiTestScene;
using Events = std::vector<std::string>;

namespace {

// The game's arrangement: the touch hub is a transparent full-screen element at the bottom
// of the canvas that takes whatever no other element takes; a button sits above it.
struct HubScene {
    // The hub is created before the button, which makes it the earlier sibling and so the lower
    // one for hits. The closing step runs a frame before a test sends its first input. The click
    // listener captures this, so a scene has to stay where it was built and must not be copied or
    // moved.
    HubScene() {
        Image& hubImage = ui.ImageElement("Hub", {}, {});
        hubImage.rectTransform().FillParent();
        // Full transparency does not take the image out of hit testing; the hub relies on that to
        // receive touches while showing nothing.
        hubImage.SetColor(Color::clear());
        hub = &hubImage.gameObject().AddComponent<RecordingHandler>();
        Image& buttonImage = ui.ImageElement("Button", {0, -400}, {300, 120});
        button = &buttonImage.gameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        ui.world.Step();
    }

    // Declared first because the constructor body builds the other objects through it, and so that
    // it is destroyed last.
    UiTestScene ui;
    RecordingHandler* hub = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    // Canvas (0, -400) is 200 pixels below the screen centre of (270, 480), so this is (270, 280);
    // the point below it is (270, 680).
    Vector2 onButton = UiTestScene::ScreenOf({0, -400});
    Vector2 elsewhere = UiTestScene::ScreenOf({0, 400});
};

// The scene is a base class so that test bodies can use its members directly. The table tests
// build HubScene as a local instead, to get a new one for each row.
class HubTest : public ::testing::Test, protected HubScene {};

TEST_F(HubTest, AClickOnTheButtonGoesToTheButtonOnly) {
    ui.Tap(onButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hub->Presses(), Events{});
}

TEST_F(HubTest, AClickElsewhereGoesToTheHub) {
    ui.Tap(elsewhere);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(hub->Presses(), (Events{"down", "up", "click"}));
}

// This compares the hub's full event list, not Presses(), so a stray enter or exit would fail it
// as well.
TEST_F(HubTest, WithTheRaycasterOffNothingGetsAnything) {
    ui.raycaster->SetEnabled(false);
    ui.Tap(onButton);
    ui.Tap(elsewhere);
    ui.Drag(elsewhere, elsewhere + Vector2(0, 100), 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(hub->events, Events{});

    // The raycaster is switched back on to show that the ignored taps and drag left no
    // half-finished press behind: the next tap gives exactly one click.
    ui.raycaster->SetEnabled(true);
    ui.Tap(onButton);
    EXPECT_EQ(clicks, 1);
}

// Four drag steps give four drag events. The release arrives before endDrag, and although it
// happens over the same hub that was pressed, the drag that has begun rules out a click.
TEST_F(HubTest, TheHubKeepsItsDragsAndGetsNoClickAfterOne) {
    ui.Drag(elsewhere, elsewhere + Vector2(0, 100), 4);
    EXPECT_EQ(hub->Presses(), (Events{"down", "beginDrag", "drag", "drag", "drag", "drag", "up", "endDrag"}));
}

TEST_F(HubTest, APressMovedOffTheButtonReleasesItWithoutAClick) {
    // Nothing at or above the button takes drags: it keeps its press, and the release over the
    // hub gives no click to either.
    ui.Drag(onButton, onButton + Vector2(0, 62), 2);
    // The button is 120 units high, so its edge is 30 pixels from its centre and a release 62
    // pixels up lands on the hub. The state is Normal, not Highlighted, because the pointer no
    // longer rests on the button.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->currentState(), Selectable::State::Normal);
    EXPECT_EQ(hub->Presses(), Events{});

    // An element that takes drags keeps them, and its release, wherever the pointer goes.
    RecordingHandler& recorder = button->gameObject().AddComponent<RecordingHandler>();
    // This is the same gesture as before, but the recorder on the button now handles drags. It
    // therefore gets the whole sequence up to endDrag, even though the pointer finishes over the
    // hub.
    ui.Drag(onButton, onButton + Vector2(0, 62), 2);
    EXPECT_EQ(recorder.Presses(), (Events{"down", "beginDrag", "drag", "drag", "up", "endDrag"}));
    EXPECT_EQ(hub->Presses(), Events{});
}

TEST_F(HubTest, AShortWobbleBelowTheThresholdStillClicks) {
    ui.input().PointerDown(-1, onButton);
    ui.world.Step();
    // The move and the release are sent without a step between them, so one frame has to handle
    // both in order.
    ui.input().PointerMove(-1, onButton + Vector2(6, 0));
    ui.input().PointerUp(-1, onButton + Vector2(6, 0));
    ui.world.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(HubTest, AWobblePastTheThresholdOnAPlainButtonStillClicks) {
    // Nothing at or above the button handles drags, so no drag begins: the button stays
    // pressed while the finger is on it, and a release over it clicks.
    const std::vector<Vector2> wobbles[] = {{{12, 0}}, {{10, 0}, {0, 0}}, {{0, -10}, {0, 10}, {-10, 0}}};
    // The button reaches 75 pixels to each side and 30 up and down from its centre, so each of
    // these offsets stays on it. Clicks are compared with the count before each round because the
    // scene is shared by all rounds.
    for (const std::vector<Vector2>& wobble : wobbles) {
        int before = clicks;
        ui.input().PointerDown(-1, onButton);
        ui.world.Step();
        for (Vector2 offset : wobble) {
            ui.input().PointerMove(-1, onButton + offset);
            // A step after each move lets the pressed state be checked at each position, not just
            // at the end.
            ui.world.Step();
            EXPECT_EQ(button->currentState(), Selectable::State::Pressed) << offset.x << ", " << offset.y;
        }
        ui.input().PointerUp(-1, onButton + wobble.back());
        ui.world.Step();
        EXPECT_EQ(clicks, before + 1) << wobble.size() << " moves";
    }
    EXPECT_EQ(hub->Presses(), Events{});
}

TEST_F(HubTest, TheDragThresholdGrowsWithTheScreensDpi) {
    Screen::SetDpi(192);
    ui.world.Step();
    EXPECT_FLOAT_EQ(ui.input().dragThreshold(), 20);
    ui.input().PointerDown(-1, onButton);
    ui.world.Step();
    // Fifteen pixels is short of the 20 pixel threshold at this DPI and still well inside the
    // button's 75 pixel half width.
    ui.input().PointerMove(-1, onButton + Vector2(15, 0));
    ui.input().PointerUp(-1, onButton + Vector2(15, 0));
    ui.world.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(HubTest, EachFingerKeepsItsOwnPress) {
    // Ids 0 and 1 are two fingers held down together; the other tests use -1, the mouse. Each id
    // has its own press and drag record, so the second finger's drag and release must not disturb
    // the first finger's press.
    ui.input().PointerDown(0, onButton);
    ui.input().PointerDown(1, elsewhere);
    ui.world.Step();
    // The second finger lets go first, far from where it went down: no click for the hub.
    ui.input().PointerMove(1, elsewhere + Vector2(0, 200));
    ui.input().PointerUp(1, elsewhere + Vector2(0, 200));
    ui.world.Step();
    // The first finger has not moved since it went down, so its release still clicks the button
    // after the other finger's whole gesture.
    ui.input().PointerUp(0, onButton);
    ui.world.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hub->Presses(), (Events{"down", "beginDrag", "drag", "up", "endDrag"}));
}

TEST_F(HubTest, CanvasGroupsStopHitsOrClicks) {
    CanvasGroup& group = button->gameObject().AddComponent<CanvasGroup>();
    // Turning off interaction takes the click away but leaves the button as a hit target, so the
    // tap stops there. Turning off raycast blocking below removes it from the hits, and only then
    // does the hub receive the tap.
    group.SetInteractable(false);
    ui.Tap(onButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(hub->Presses(), Events{}) << "a non-interactable button still blocks the hub";

    group.SetBlocksRaycasts(false);
    ui.Tap(onButton);
    EXPECT_EQ(hub->Presses(), (Events{"down", "up", "click"}));
}

// One way of taking a button out of hit testing. The member is a plain function pointer, so the
// lambdas in the table cannot capture anything and work only on the button they are given.
struct HiddenCase {
    const char* what;
    void (*hide)(Button&);
};

TEST(HubSceneTest, HiddenButtonsLetTouchesThroughToTheHub) {
    const HiddenCase cases[] = {
        {"inactive", [](Button& b) { b.gameObject().SetActive(false); }},
        {"image not a raycast target", [](Button& b) { b.GetComponent<Image>()->SetRaycastTarget(false); }},
        {"image disabled", [](Button& b) { b.GetComponent<Image>()->SetEnabled(false); }},
        {"popped out to scale 0", [](Button& b) { b.transform().SetLocalScale(Vector3::zero()); }},
        {"faded out group", [](Button& b) { b.gameObject().AddComponent<CanvasGroup>().SetAlpha(0); }},
        {"masked away", [](Button& b) {
             // The mask is 10 units wide and 500 units to the side, well clear of the button,
             // which spans 150 units each way from the middle.
             GameObject& mask = GameObject::Create("Mask");
             mask.transform().SetParent(b.transform().parent(), false);
             RectTransform& rect = mask.AddComponent<RectTransform>();
             rect.SetSizeDelta({10, 10});
             rect.SetAnchoredPosition({500, 0});
             mask.AddComponent<RectMask2D>();
             // Keeping the world pose leaves the button under the tap point. If it moved along
             // with its new parent, the tap would miss it whether or not the mask clipped
             // anything.
             b.transform().SetParent(&mask.transform(), true);
         }},
    };
    for (const HiddenCase& c : cases) {
        // Nothing undoes what hide does, so each row needs its own scene.
        HubScene fresh;
        c.hide(*fresh.button);
        fresh.ui.Tap(fresh.onButton);
        EXPECT_EQ(fresh.clicks, 0) << c.what;
        EXPECT_EQ(fresh.hub->Presses(), (Events{"down", "up", "click"})) << c.what;
    }
}

// The root raycaster answers for the hub and the first button, the nested one for the popup's
// button. With only the nested one off, the tap falls through to the hub; with the root off, the
// hub stays silent whatever the nested one does.
struct NestedCanvasCase {
    bool rootCasts;
    bool nestedCasts;
    // What a tap on the nested canvas's button gives it and the hub below it.
    int nestedClicks;
    Events hub;
};

TEST(NestedCanvasTest, EachCanvasRaycasterDecidesForTheElementsItOwns) {
    const NestedCanvasCase cases[] = {
        {true, true, 1, {}},
        {true, false, 0, {"down", "up", "click"}},
        {false, true, 1, {}},
        {false, false, 0, {}},
    };
    for (const NestedCanvasCase& c : cases) {
        HubScene scene;
        GameObject& popup = scene.ui.Element("Popup", {}, {});
        // The popup covers the screen but has no graphic of its own, so it blocks nothing except
        // where its button is.
        popup.GetComponent<RectTransform>()->FillParent();
        popup.AddComponent<Canvas>();
        GraphicRaycaster& nestedRaycaster = popup.AddComponent<GraphicRaycaster>();
        // Canvas (0, 400) is the scene's "elsewhere" point, where only the hub lay before.
        Image& okImage = scene.ui.ImageElement("Ok", {0, 400}, {300, 120}, &popup);
        int nestedClicks = 0;
        okImage.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++nestedClicks; });
        scene.ui.raycaster->SetEnabled(c.rootCasts);
        nestedRaycaster.SetEnabled(c.nestedCasts);
        scene.ui.world.Step();

        scene.ui.Tap(scene.elsewhere);
        std::string what =
            std::string("root ") + (c.rootCasts ? "on" : "off") + ", nested " + (c.nestedCasts ? "on" : "off");
        EXPECT_EQ(nestedClicks, c.nestedClicks) << what;
        EXPECT_EQ(scene.hub->Presses(), c.hub) << what;
        // The root canvas's own button answers to the root's raycaster alone.
        scene.ui.Tap(scene.onButton);
        EXPECT_EQ(scene.clicks, c.rootCasts ? 1 : 0) << what;
    }
}

TEST_F(HubTest, EnterAndExitFollowThePointer) {
    RecordingHandler& recorder = button->gameObject().AddComponent<RecordingHandler>();
    // No press is involved here: moves alone bring enter and exit. The first one puts the pointer
    // on the hub, which accounts for the hub's first enter.
    ui.input().PointerMove(-1, elsewhere);
    ui.world.Step();
    ui.input().PointerMove(-1, onButton);
    ui.world.Step();
    ui.input().PointerMove(-1, elsewhere);
    ui.world.Step();
    EXPECT_EQ(recorder.events, (Events{"enter", "exit"}));
    // The hub is the button's sibling, not its parent: it was left while over the button.
    EXPECT_EQ(hub->events, (Events{"enter", "exit", "enter"}));
    const PointerEventData* mouse = ui.input().FindPointer(-1);
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->pointerEnter.get(), &hub->gameObject());
}

TEST_F(HubTest, ThePointerRecordNamesThePressAndDragTargets) {
    ui.input().PointerDown(-1, elsewhere);
    ui.world.Step();
    const PointerEventData* mouse = ui.input().FindPointer(-1);
    ASSERT_NE(mouse, nullptr);
    // Both targets are set by the press itself, before any movement, so the drag target is known
    // even when no drag follows.
    EXPECT_EQ(mouse->pointerPress.get(), &hub->gameObject());
    EXPECT_EQ(mouse->pointerDrag.get(), &hub->gameObject());
    ui.input().PointerUp(-1, elsewhere);
    ui.world.Step();
    // The pointer fetched before the release is read again: the mouse's record outlives the press,
    // and only its press target is cleared.
    EXPECT_EQ(mouse->pointerPress.get(), nullptr);
}

TEST_F(HubTest, AThrowingListenerIsLoggedAndTheOthersRun) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([] { throw std::runtime_error("boom"); });
    // The recorder is a second click handler on the same object as the button. Its "click" entry
    // shows that the exception was caught and did not cut off delivery to the object's other
    // components.
    RecordingHandler& recorder = button->gameObject().AddComponent<RecordingHandler>();
    ui.Tap(onButton);
    EXPECT_TRUE(ui.world.HasLog(LogLevel::Error, "boom"));
    EXPECT_EQ(recorder.Presses(), (Events{"down", "up", "click"}));
}

// Two equal, fully overlapping elements at the screen centre, so that only their order decides
// which one is hit.
class HitOrderTest : public ::testing::Test {
protected:
    HitOrderTest() {
        first = &ui.ImageElement("First", {}, {200, 200}).gameObject().AddComponent<RecordingHandler>();
        second = &ui.ImageElement("Second", {}, {200, 200}).gameObject().AddComponent<RecordingHandler>();
        ui.world.Step();
    }

    // Lists the names of all elements hit at a screen point, topmost first; the front entry is the
    // one whose object, or nearest handling parent, gets the events.
    std::vector<std::string> HitNames(Vector2 point) {
        std::vector<RaycastResult> hits;
        ui.ui().RaycastAll(point, hits);
        std::vector<std::string> names;
        for (const RaycastResult& hit : hits) names.push_back(hit.gameObject->name());
        return names;
    }

    UiTestScene ui;
    RecordingHandler* first = nullptr;
    RecordingHandler* second = nullptr;
    Vector2 centre{270, 480};
};

TEST_F(HitOrderTest, TheLastSiblingIsHitFirst) {
    EXPECT_EQ(HitNames(centre), (Events{"Second", "First"}));
    ui.Tap(centre);
    EXPECT_EQ(second->Presses(), (Events{"down", "up", "click"}));
    EXPECT_EQ(first->Presses(), Events{});

    // There is no step between reordering and the next query: hit order has to follow the
    // hierarchy at once, not from the next frame.
    first->transform().SetAsLastSibling();
    EXPECT_EQ(HitNames(centre), (Events{"First", "Second"}));
    ui.Tap(centre);
    EXPECT_EQ(first->Presses(), (Events{"down", "up", "click"}));
}

// The root canvas sorts between the two values tried here, so the overlay's element goes from the
// front of the list to the back. The change of order counts at once, without a step.
TEST_F(HitOrderTest, HigherSortingOrderCanvasesAreOnTop) {
    GameObject& overlay = GameObject::Create("Overlay");
    overlay.AddComponent<Canvas>().SetSortingOrder(5);
    overlay.AddComponent<GraphicRaycaster>();
    GameObject& cover = GameObject::Create("Cover");
    cover.transform().SetParent(&overlay.transform(), false);
    cover.AddComponent<Image>().rectTransform().SetSizeDelta({50, 50});
    ui.world.Step();
    EXPECT_EQ(HitNames(centre), (Events{"Cover", "Second", "First"}));
    overlay.GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(HitNames(centre), (Events{"Second", "First", "Cover"}));
}

// The panel is the last sibling and covers both others. A handler is looked for on the hit element
// and its parents, not on siblings beneath it, so the tap ends with the panel.
TEST_F(HitOrderTest, AnElementWithoutHandlersBlocksThoseBelowIt) {
    Image& panel = ui.ImageElement("Panel", {}, {400, 400});
    panel.SetColor(Color::clear());
    ui.world.Step();
    ui.Tap(centre);
    EXPECT_EQ(first->Presses(), Events{});
    EXPECT_EQ(second->Presses(), Events{});
}

TEST_F(HitOrderTest, EventsBubbleToTheFirstParentWithAHandler) {
    // Unlike the panel above, the label is a child of an element with a handler, so the search
    // upwards finds one.
    Image& label = ui.ImageElement("Label", {}, {50, 50}, &second->gameObject());
    ui.world.Step();
    ui.Tap(centre);
    EXPECT_EQ(HitNames(centre).front(), label.gameObject().name());
    EXPECT_EQ(second->Presses(), (Events{"down", "up", "click"}));
}

class ScrollViewTest : public ::testing::Test {
protected:
    ScrollViewTest() {
        // A 600x600 view over a 600x2000 column, with a button in the content.
        GameObject& view = ui.ImageElement("ScrollView", {}, {600, 600}).gameObject();
        scroll = &view.AddComponent<ScrollRect>();
        GameObject& viewport = ui.Element("Viewport", {}, {}, &view);
        viewport.GetComponent<RectTransform>()->FillParent();
        viewport.AddComponent<Image>();
        content = ui.Element("Content", {}, {0, 2000}, &viewport).GetComponent<RectTransform>();
        // The content is stretched across the top edge with its pivot there, so an anchored y of 0
        // shows the top of the column and larger values scroll further down it.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        Image& buttonImage = ui.ImageElement("Item", {0, -300}, {400, 200}, &content->gameObject());
        // With its anchor at the content's top edge, the item's -300 places its centre 300 units
        // below that edge. The view's top is at canvas y 300, so the button starts at the canvas
        // centre.
        buttonImage.rectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
        button = &buttonImage.gameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        scroll->SetViewport(viewport.GetComponent<RectTransform>());
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        ui.world.Step();
    }

    UiTestScene ui;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    Vector2 onButton = UiTestScene::ScreenOf({0, 300 - 300});
};

TEST_F(ScrollViewTest, ADragOverTheViewScrollsItAndDoesNotClickTheButtonUnderThePress) {
    // Without inertia the content stays where the release left it, so the distance can be compared
    // with the drag's length.
    scroll->SetInertia(false);
    ui.Drag(onButton, onButton + Vector2(0, 100), 5);
    EXPECT_EQ(clicks, 0);
    // 100 pixels are 200 content units.
    EXPECT_NEAR(content->anchoredPosition().y, 200, 0.5f);
    // The content moved along with the pointer, so the button is still beneath it: Highlighted
    // rather than Normal. There is no click even so, because the scroll view took over the press
    // when its drag began.
    EXPECT_EQ(button->currentState(), Selectable::State::Highlighted) << "released, no longer pressed";
}

TEST_F(ScrollViewTest, ATapOnTheButtonInsideStillClicks) {
    ui.Tap(onButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ScrollViewTest, ReleasedItGlidesOnAndSlowsDown) {
    ui.input().PointerDown(-1, onButton);
    ui.world.Step();
    for (int i = 1; i <= 5; ++i) {
        // Each frame moves 20 pixels, or 40 content units, so the view has a steady speed to carry
        // on with after the release.
        ui.input().PointerMove(-1, onButton + Vector2(0, 20.0f * i));
        ui.world.Step();
    }
    ui.input().PointerUp(-1, onButton + Vector2(0, 100));
    ui.world.Step();
    float released = content->anchoredPosition().y;
    float speed = scroll->velocity().y;
    EXPECT_GT(speed, 100);
    ui.world.Step(10);
    float later = content->anchoredPosition().y;
    EXPECT_GT(later, released);
    EXPECT_LT(scroll->velocity().y, speed);
    ui.world.StepSeconds(10);
    // The comparison is exact on purpose: the glide has to come to a full stop, not just become
    // very slow.
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollViewTest, PulledPastTheEdgeItStretchesLessAndSpringsBack) {
    ui.Drag(onButton, onButton - Vector2(0, 200), 8);
    float stretched = content->anchoredPosition().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -400) << "rubber band: less than the 400 units dragged";
    ui.world.StepSeconds(2);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
    // A normalized y of 1 is the top of the column, matching the anchored position of 0.
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-3f);
}

TEST_F(ScrollViewTest, DisabledItDoesNotScroll) {
    scroll->SetEnabled(false);
    ui.Drag(onButton, onButton + Vector2(0, 100), 5);
    // The button reaches 50 pixels from its centre and did not move with the pointer this time, so
    // a release 100 pixels up is off it.
    EXPECT_EQ(content->anchoredPosition().y, 0);
    // Nothing takes the drag, so the button keeps its press; released off it, no click.
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, NormalizedPositionSetsAndReadsTheScroll) {
    scroll->SetVerticalNormalizedPosition(0);
    // The scroll range is the content's height less the view's, 2000 - 600 = 1400 units.
    // Normalized 0 is the bottom, so y is 1400, and 0.5 gives 700.
    EXPECT_NEAR(content->anchoredPosition().y, 1400, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 700, 0.01f);
}

TEST_F(ScrollViewTest, ContentScrolledOutOfTheViewTakesNoTouches) {
    // A y of 1000 lies within the scroll range of 0 to 1400, so there is no edge for the view to
    // spring back from during the step.
    content->SetAnchoredPosition({0, 1000});
    ui.world.Step();
    // The button now sits 1000 units above the view's top edge.
    ui.Tap(UiTestScene::ScreenOf({0, 1000}));
    EXPECT_EQ(clicks, 0);
}

} // namespace
