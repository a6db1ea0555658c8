/*
 * Drives the sticker tray through a small scene built in code and checks how it fills, scrolls,
 * grips and drags images, unlocks its epic slot and counts used stickers. The fixture's Build
 * configures the settings and makes the tray, Fill gives it stickers and lets the slots pop in,
 * and the pointer helpers then play one finger against it. Input is followed by world steps before
 * its effect is checked, so the order is build, fill, press, step, look. Picks arrive through a
 * static event into a list on the fixture. The GameStash values are static as well, so the fixture
 * puts them back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DefaultMaterials.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSet.h"
#include "game/interface/AdsMediator.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/QvManager.h"
#include "game/interface/UIScreens.h"
#include "game/phases/sticker/StickerContainerWidget.h"
#include "game/phases/sticker/UISticker.h"
#include "game/phases/sticker/UIStickerImage.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Result = AdsMediator::ResultMediator;

constexpr Vector2 kCell{70, 70};

// Adds a named child with its own RectTransform. The returned reference belongs to the scene, not
// the caller: callers hang further components on it, and it goes when its root is destroyed.
GameObject& Rect(const std::string& name, engine::Transform& parent, Vector2 position, Vector2 size) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent, false);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

// Six 70-pixel cells with five 10-pixel gaps take 470 pixels, so a full row fits the 540-pixel
// width. Neighbouring slots are 80 pixels apart.
void SixInARow(GameObject& row) {
    auto& grid = row.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(kCell);
    grid.SetSpacing({10, 10});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(6);
}

// A slot of a 70-pixel cell: the image, the reward badge and the offer widget (no buttons).
engine::ObjectTemplate SlotTemplate() {
    // The lambda captures nothing and makes a new object on each call, so slots share no children
    // or components.
    return {"Slot", []() -> GameObject& {
        GameObject& object = GameObject::Create("Slot");
        object.AddComponent<engine::RectTransform>().SetSizeDelta(kCell);
        auto& slot = object.AddComponent<UISticker>();
        GameObject& image = Rect("Image", object.transform(), {}, {60, 60});
        image.AddComponent<engine::Image>();
        slot.stickerImage = &image.AddComponent<UIStickerImage>();
        // The drag tests depend on this 40: an image held long enough sits 40 pixels above the
        // finger.
        slot.stickerImage->dragOffset = {0, 40, 0};
        // Red, so that a tinted image can be told from the white it must return to in the tray.
        slot.stickerImage->notStickColor = {1, 0, 0, 1};
        slot.rewardInfo = &Rect("Badge", object.transform(), {25, 25}, {20, 20});
        slot.adsMediator = &Rect("Offer", object.transform(), {}, kCell).AddComponent<AdsMediator>();
        return object;
    }};
}

// The index is the identity the tests look for: index 6 gives the key "k6", which the tray's slots
// hand back through StickerInfo().
StickerInfo Info(int index, bool flipBook = false) {
    StickerInfo info;
    info.rewardKey = std::string("k").append(std::to_string(index));
    info.isFlipBook = flipBook;
    return info;
}

// Six plain infos, then the flip-book one as the seventh, then plain ones again.
std::vector<StickerInfo> Infos(int count) {
    std::vector<StickerInfo> infos;
    // Infos(6) therefore holds no flip-book info and Infos(7) exactly one, as its last. Tests that
    // need an epic slot ask for at least seven.
    for (int i = 0; i < count; ++i) infos.push_back(Info(i, i == 6));
    return infos;
}

// A 540x960 canvas with the tray along its bottom: the fixed row, and the scroll view whose
// content takes one row per set. The remote "scrollStickers" is read when the tray is made.
class StickerTrayTest : public gametest::GameTest {
protected:
    // These are statics that outlive the fixture. A test that turned ads off or left a chosen set
    // would otherwise change the offers and reports seen by the next one.
    ~StickerTrayTest() override {
        GameStash::useRemote = true;
        GameStash::useEpicStickers = true;
        GameStash::isAdsOff = false;
        GameStash::set = nullptr;
        GameStash::stickersUsed = 0;
    }

    // Call this before anything that uses tray or scroll. Only scrollStickers is set here; the
    // other settings keep their defaults, and tests that expect "k6" in slot 5 lean on those.
    void Build(bool scrolls, double frameTime = 1.0 / 60) {
        PublisherSettings settings;
        settings.gameConfig.scrollStickers = scrolls ? 1 : 0;
        MoravelInternal::QvManager::Instance().Configure(settings);
        world.SetFrameTime(frameTime);
        {
            // Components are added first and their public fields filled in afterwards, so the
            // whole tray is put together within one scope, which closes before the tray is shown.
            engine::ConstructionScope scope;
            BuildTray();
        }
        // The screen manager hides its elements at set-up; the phase's screen shows the tray.
        tray->Show(true);
    }

    void BuildTray() {
        GameObject& canvasObject = GameObject::Create("Canvas");
        auto& canvas = canvasObject.AddComponent<engine::Canvas>();
        canvasObject.AddComponent<UI::UIScreens>().canvas = &canvas;
        canvasObject.AddComponent<engine::GraphicRaycaster>();
        // The canvas is centred on its origin, so -400 puts the middle of this 160-pixel tray 80
        // pixels above the bottom edge, and its top at 160.
        GameObject& trayObject = Rect("Tray", canvasObject.transform(), {0, -400}, {540, 160});
        tray = &trayObject.AddComponent<UI::StickerContainerWidget>();
        tray->group = &trayObject.AddComponent<engine::CanvasGroup>();
        GameObject& row = Rect("Row", trayObject.transform(), {}, {540, 80});
        SixInARow(row);
        tray->stickerContainerA = row.GetComponent<engine::RectTransform>();
        GameObject& panel = Rect("ScrollPanel", trayObject.transform(), {}, {540, 80});
        // Held still, so that a judged press still meets the image it began on.
        scroll = &panel.AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetVertical(false);
        GameObject& content = Rect("Content", panel.transform(), {}, {540, 80});
        scroll->SetContent(content.GetComponent<engine::RectTransform>());
        tray->scrollPanel = &panel;
        tray->stickerContainerB = content.GetComponent<engine::RectTransform>();
        tray->uiStickerPrefab = SlotTemplate();
        // Used for the scrolling strip, where each set gets a container of its own. It has the
        // same grid as the fixed row, so slots are laid out alike in both modes.
        tray->stickerContainerPrefab = {"Row", []() -> GameObject& {
                                            GameObject& row = GameObject::Create("Row");
                                            row.AddComponent<engine::RectTransform>().SetSizeDelta({540, 80});
                                            SixInARow(row);
                                            return row;
                                        }};
        // Tests that build several trays rely on this subscription ending with the tray object
        // given as its owner. If older ones lived on, a single press would be recorded more than
        // once and the size checks on picked would fail.
        picks = UIStickerImage::OnUIStickerPick.Add([this](UIStickerImage& image) { picked.push_back(&image); },
                                                    &trayObject);
    }

    // Everything gone, for the next case of a table.
    void Clear() {
        for (engine::Transform* root : engine::Scene::Current().roots()) engine::Destroy(root->gameObject());
        world.Step();
        // Emptied after the step, so that a pick raised while the old scene is going cannot count
        // for the next case.
        picked.clear();
    }

    // The tray filled as the sticker phase fills it in each mode, its slots popped in.
    void Fill(const std::vector<StickerInfo>& infos) {
        // The panel's active state tells which mode the tray took from the settings. The scrolling
        // tray takes a list of sets, here a single one, and the fixed tray takes the infos
        // directly.
        if (tray->scrollPanel->activeSelf()) {
            auto set = std::make_shared<StickerSetData>();
            set->stickerInfos = infos;
            tray->InitializeUIStickers(std::vector<std::shared_ptr<StickerSetData>>{set});
        } else {
            tray->InitializeUIStickers(infos);
        }
        // Slots start at zero scale and settle after 0.3 seconds, so 0.35 leaves them at full size
        // before a test presses on them.
        world.StepSeconds(0.35);
    }

    // Looks the slot up afresh on every call, so after a refill the same index gives the new slot.
    // References kept from before a refill belong to the old ones. An index past the end throws
    // instead of reading beyond the list.
    UISticker& Slot(size_t index) const { return *tray->ActiveUIStickers().at(index); }
    UIStickerImage& ImageOf(size_t index) const { return Slot(index).UiStickerImage(); }
    static Vector2 Centre(const UIStickerImage& image) { return image.RTransform().screenRect().center(); }

    engine::InputSystem& Input() { return world.scene().System<engine::InputSystem>(); }
    // All three helpers use pointer 0, so a press, its moves and its release belong to one finger.
    void Press(Vector2 at) { Input().PointerDown(0, at); }
    void MoveTo(Vector2 at) { Input().PointerMove(0, at); }
    void Release(Vector2 at) { Input().PointerUp(0, at); }

    // Set by Build and owned by the scene, as is scroll.
    UI::StickerContainerWidget* tray = nullptr;
    engine::ScrollRect* scroll = nullptr;
    // Images in the order they were picked. An entry may outlive its image when the tray is
    // refilled, so compare these pointers but do not follow old ones.
    std::vector<UIStickerImage*> picked;
    engine::EventToken picks;
};

// Keys in slot order, so comparing the result checks which stickers were chosen, how many, and
// their order at once.
std::vector<std::string> ShownKeys(const UI::StickerContainerWidget& tray) {
    std::vector<std::string> keys;
    for (const auto& slot : tray.ActiveUIStickers()) keys.push_back(slot->StickerInfo().rewardKey);
    return keys;
}

// With useRemote on, rewardStickers decides whether the flip-book info takes the sixth slot; with
// it off, useEpicStickers does. The fourth and sixth cases set the two against each other to show
// that the other value is ignored. With eight infos "k6" replaces "k5" and "k7" is left out, while
// fewer than six infos simply give fewer slots.
TEST_F(StickerTrayTest, EachSetFillsItsSlotsByTheRewardRule) {
    struct Case {
        int infos;
        bool useRemote;
        int rewardStickers;
        bool useEpicStickers;
        std::vector<std::string> shown;
    };
    const std::vector<std::string> firstSix{"k0", "k1", "k2", "k3", "k4", "k5"};
    const std::vector<std::string> withEpic{"k0", "k1", "k2", "k3", "k4", "k6"};
    for (const Case& c : {Case{6, true, 1, true, firstSix}, Case{7, true, 1, true, withEpic},
                          Case{8, true, 1, true, withEpic}, Case{7, true, 0, true, firstSix},
                          Case{7, false, 1, true, withEpic}, Case{8, false, 1, false, firstSix},
                          Case{4, true, 1, true, {"k0", "k1", "k2", "k3"}}, Case{0, true, 1, true, {}}}) {
        SCOPED_TRACE(testing::Message() << c.infos << " infos, remote " << c.useRemote << ", reward "
                                        << c.rewardStickers << ", epic " << c.useEpicStickers);
        GameStash::useRemote = c.useRemote;
        GameStash::useEpicStickers = c.useEpicStickers;
        PublisherSettings settings;
        settings.gameConfig.rewardStickers = c.rewardStickers;
        MoravelInternal::QvManager::Instance().Configure(settings);
        std::vector<std::string> keys;
        for (const StickerInfo& info : UI::StickerContainerWidget::ChooseSlotInfos(Infos(c.infos)))
            keys.push_back(info.rewardKey);
        EXPECT_EQ(keys, c.shown);
    }
}

TEST_F(StickerTrayTest, FillingBuildsOneSlotPerChosenInfoAndReplacesTheLastFill) {
    Build(false);
    Fill(Infos(8));
    ASSERT_EQ(ShownKeys(*tray), (std::vector<std::string>{"k0", "k1", "k2", "k3", "k4", "k6"}));
    EXPECT_TRUE(Slot(5).rewardInfo->activeSelf()) << "the epic slot wears the badge";
    EXPECT_FALSE(Slot(0).rewardInfo->activeSelf());
    // The second fill is smaller on purpose: a slot left over from the first would show up both in
    // the keys and in the child count.
    Fill(Infos(3));
    EXPECT_EQ(ShownKeys(*tray), (std::vector<std::string>{"k0", "k1", "k2"}));
    EXPECT_EQ(tray->stickerContainerA->transform().childCount(), 3) << "the first fill's slots are gone";
}

TEST_F(StickerTrayTest, ATrayFilledWhileHiddenGripsAndCountsOnceShown) {
    Build(false);
    tray->Hide(true);
    // Called directly because Fill would also run the pop-in time. Here the tray gets one frame
    // while hidden, and the 0.35 seconds come after Show, so the slots can settle on screen.
    tray->InitializeUIStickers(Infos(6));
    world.Step();
    tray->Show(true);
    world.StepSeconds(0.35);
    Press(Centre(ImageOf(3)));
    world.Step();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], &ImageOf(3));
    ImageOf(3).SetAsUsed();
    EXPECT_EQ(GameStash::stickersUsed, 1);
    EXPECT_TRUE(Slot(3).IsUsed());
}

TEST_F(StickerTrayTest, TheScrollingStripHoldsOneContainerPerSetInOrder) {
    Build(true);
    EXPECT_FALSE(tray->stickerContainerA->gameObject().activeSelf());
    EXPECT_TRUE(tray->scrollPanel->activeSelf());
    auto first = std::make_shared<StickerSetData>(), second = std::make_shared<StickerSetData>();
    first->stickerInfos = Infos(6);
    second->stickerInfos = {Info(10), Info(11), Info(12), Info(13), Info(14), Info(15)};
    // Moved away first, so that finding the strip at zero afterwards proves that filling put it
    // back.
    tray->stickerContainerB->SetAnchoredPosition({-300, 0});
    tray->InitializeUIStickers(std::vector<std::shared_ptr<StickerSetData>>{first, second});
    world.Step();
    ASSERT_EQ(tray->Containers().size(), 2u);
    ASSERT_EQ(tray->ActiveUIStickers().size(), 12u);
    // Six slots per set make index 6 the first slot of the second set. Its keys start at "k10" so
    // they cannot be mistaken for the first set's "k0" to "k5".
    EXPECT_EQ(Slot(6).StickerInfo().rewardKey, "k10");
    EXPECT_EQ(Slot(6).transform().parent(), &tray->Containers()[1]->transform());
    EXPECT_EQ(tray->stickerContainerB->anchoredPosition(), Vector2(0, 0)) << "the strip starts at its start";
}

TEST_F(StickerTrayTest, ThreeOfTwelveStuckIsAQuarter) {
    Build(true);
    auto first = std::make_shared<StickerSetData>(), second = std::make_shared<StickerSetData>();
    // Both sets carry the same keys, so the share has to be counted by slot: 3 of 12 gives 0.25,
    // though there are only six different keys.
    first->stickerInfos = second->stickerInfos = Infos(6);
    // With no slots there is nothing to divide by, and the answer must still be exactly zero.
    EXPECT_EQ(tray->CompletePercent(), 0.0f) << "an empty tray";
    tray->InitializeUIStickers(std::vector<std::shared_ptr<StickerSetData>>{first, second});
    // Indices 0 and 5 lie in the first set and 11 in the second, so both containers must be
    // counted.
    for (size_t i : {0u, 5u, 11u}) ImageOf(i).SetIsStickered(true);
    EXPECT_FLOAT_EQ(tray->CompletePercent(), 0.25f);
}

// A press held still, or moved at once by `move` and held, on the first image: the frame it is
// gripped in, counted from the press, or none.
struct GripCase {
    bool scrolls;
    double frameTime;
    Vector2 move;
    // In seconds. Zero means gripped in the press frame itself, which is not the same as having no
    // value: then the press never grips.
    std::optional<double> gripAfter;
};

TEST_F(StickerTrayTest, APressGripsAtOnceWithoutScrollingAndAfterAShortHoldUnlessItScrolls) {
    // In the scrolling cases sideways travel makes the difference: 40 or 60 pixels across still
    // grip, and so does 120 straight up, while 80 or -70 across do not. The move of (60, 70) is
    // longer than the one of (80, 0) yet grips, so total distance is not what counts.
    const std::vector<GripCase> cases{
        {false, 1.0 / 60, {}, 0}, {false, 1.0 / 30, {}, 0},
        {false, 1.0 / 60, {200, 0}, 0},
        {true, 1.0 / 60, {}, 0.2}, {true, 1.0 / 30, {}, 0.2},
        {true, 1.0 / 60, {40, 0}, 0.2}, {true, 1.0 / 30, {0, 120}, 0.2},
        {true, 1.0 / 60, {60, 70}, 0.2}, {true, 1.0 / 60, {80, 0}, std::nullopt},
        {true, 1.0 / 30, {-70, 20}, std::nullopt},
    };
    for (const GripCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "scrolls " << c.scrolls << ", frame " << c.frameTime << ", move ("
                                        << c.move.x << ", " << c.move.y << ")");
        Clear();
        Build(c.scrolls, c.frameTime);
        Fill(Infos(6));
        const Vector2 at = Centre(ImageOf(0));
        Press(at);
        world.Step();
        // Comes after the first step, so without scrolling the image is already gripped when the
        // finger moves, even by 200 pixels.
        if (c.move != Vector2::zero()) MoveTo(at + c.move);
        // The press frame counts toward the hold.
        const int gripFrame = c.gripAfter ? static_cast<int>(std::lround(*c.gripAfter / c.frameTime)) : 0;
        // One step has already run, so gripFrame - 1 more are taken, each after checking that
        // nothing was picked yet. For 12 frames that is 11 checks, and the grip must come in the
        // last step.
        for (int frame = 1; frame < gripFrame; ++frame) {
            EXPECT_TRUE(picked.empty()) << "gripped early, frame " << frame;
            world.Step();
        }
        if (c.gripAfter) {
            ASSERT_EQ(picked.size(), 1u);
            EXPECT_EQ(picked[0], &ImageOf(0));
            EXPECT_EQ(tray->GrippedSticker(), &ImageOf(0));
            EXPECT_TRUE(world.HasLog(engine::LogLevel::Info, "picked"));
            EXPECT_EQ(scroll->enabled(), !c.scrolls) << "the strip stays put under a gripped image";
        } else {
            // Waits well past the 0.2 second hold, so a grip that was merely late would be caught
            // too.
            world.StepSeconds(0.5);
            EXPECT_TRUE(picked.empty());
            EXPECT_EQ(tray->GrippedSticker(), nullptr);
        }
        Release(at + c.move);
        world.Step();
        EXPECT_EQ(tray->GrippedSticker(), nullptr);
        // Holds for each case: a strip that was switched off by a grip has to work again once the
        // finger is up.
        EXPECT_TRUE(scroll->enabled());
    }
}

TEST_F(StickerTrayTest, APressBesideEveryImageGripsNothing) {
    Build(false);
    Fill(Infos(6));
    // Far above the tray, whose top is at 160. One step is enough to judge it, as a press on an
    // image grips at once in this mode.
    Press({270, 700});
    world.Step();
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(tray->GrippedSticker(), nullptr);
}

TEST_F(StickerTrayTest, TheDragOffsetEasesInOverAThirdOfASecondAtAnyFrameTime) {
    for (double frameTime : {1.0 / 60, 1.0 / 30, 0.05}) {
        SCOPED_TRACE(frameTime);
        Clear();
        Build(false, frameTime);
        Fill(Infos(6));
        const Vector2 at = Centre(ImageOf(0));
        Press(at);
        world.Step();
        EXPECT_NEAR(ImageOf(0).ScreenPosition().y, at.y, 1e-3f) << "under the finger at the press";
        // 0.14 seconds is not a whole number of frames at any of the three rates, so the check
        // below only asks that the lift lies clearly between 0 and 40 pixels.
        world.StepSeconds(0.14);
        const float halfway = ImageOf(0).ScreenPosition().y - at.y;
        EXPECT_GT(halfway, 5.0f);
        EXPECT_LT(halfway, 39.0f);
        // Brings the total to 0.34 seconds, just past the third of a second, so the full 40 pixels
        // must be reached while the finger has not moved at all.
        world.StepSeconds(0.2);
        EXPECT_NEAR(ImageOf(0).ScreenPosition().y, at.y + 40, 1e-3f);
        EXPECT_NEAR(ImageOf(0).ScreenPosition().x, at.x, 1e-3f);
        Release(at);
        world.Step();
    }
}

TEST_F(StickerTrayTest, DraggedOutOfTheTrayAndBackTheImageReturnsAndStopsFollowing) {
    Build(false);
    Fill(Infos(6));
    UIStickerImage& image = ImageOf(2);
    const Vector2 home = Centre(image);
    Press(home);
    world.Step();
    MoveTo(home + Vector2(0, 300));
    // Long enough for the lift to finish: 300 pixels of finger travel plus the 40 of the drag
    // offset give the 340 checked below.
    world.StepSeconds(0.4);
    EXPECT_TRUE(image.IsHolding());
    EXPECT_NEAR(image.ScreenPosition().y, home.y + 340, 1e-3f) << "it follows the finger, lifted";
    // Tints the image as over a spot where it does not stick, so the white checked after the
    // return is a real change.
    image.StickColor(false);
    // Thirty pixels below the image's home is back inside the tray, which ends the hold although
    // the finger is still down.
    MoveTo(home + Vector2(0, -30));
    world.Step();
    EXPECT_FALSE(image.IsHolding());
    EXPECT_EQ(image.Image().color(), engine::Color::white()) << "back in the tray colours";
    int ups = 0;
    // Added after the image went home: the finger's release must still be reported to it, exactly
    // once, though it no longer follows.
    engine::EventToken token = image.OnTouchUp.Add([&] { ++ups; });
    MoveTo(home + Vector2(0, 250));
    world.StepSeconds(0.4);
    EXPECT_NEAR(image.ScreenPosition().x, home.x, 1e-3f);
    EXPECT_NEAR(image.ScreenPosition().y, home.y, 1e-3f) << "home again and no longer following";
    Release(home + Vector2(0, 250));
    world.Step();
    EXPECT_EQ(ups, 1);
    // The handler holds a reference to the local counter, so it must be gone before the test
    // returns.
    image.OnTouchUp.Remove(token);
}

TEST_F(StickerTrayTest, AReleaseSwapsBackToTheRestingMaterialAndReturnsTheImage) {
    Build(false);
    Fill(Infos(6));
    UIStickerImage& image = ImageOf(0);
    image.defaultSourceMaterial = engine::DefaultMaterials::Sprite();
    image.pickSourceMaterial = engine::DefaultMaterials::Sprite();
    // The slot template sets no source materials, so the image is initialized again once they are
    // given. Both sources are the same sprite material, which is why the test also checks that the
    // pick material is a separate copy.
    image.Initialize(Info(0));
    const Vector2 home = Centre(image);
    Press(home);
    world.Step();
    MoveTo(home + Vector2(0, 200));
    world.Step();
    EXPECT_EQ(image.Image().material(), image.PickMaterial());
    EXPECT_NE(image.PickMaterial(), image.pickSourceMaterial) << "its own copy";
    Release(home + Vector2(0, 200));
    // No sticker was placed, so the image has to travel the 200 pixels home; 0.35 seconds gives it
    // time to arrive.
    world.StepSeconds(0.35);
    EXPECT_EQ(image.Image().material(), image.DefaultMaterial());
    EXPECT_FALSE(image.IsHolding());
    EXPECT_NEAR(image.ScreenPosition().y, home.y, 1e-3f);
}

TEST_F(StickerTrayTest, TheEpicImageStaysLockedUntilTheOfferPaysOut) {
    struct Case {
        Result result;
        bool opens;
    };
    for (const Case& c : {Case{Result::NoThanks, false}, Case{Result::AdsAbort, false}, Case{Result::AdsDone, true}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        Clear();
        // Each case logs the same offer line. Without clearing, the line from an earlier case
        // would satisfy the check below.
        world.ClearLog();
        Build(false);
        Fill(Infos(7));
        UISticker& epic = Slot(5);
        EXPECT_FALSE(epic.IsOpen());
        EXPECT_TRUE(epic.adsMediator->gameObject().activeSelf());
        EXPECT_TRUE(world.HasLog(engine::LogLevel::Info, "Show offer: ad_rewarded_epic_sticker"));
        const Vector2 at = Centre(epic.UiStickerImage());
        // First press, on the locked image. It is released again before the result comes in, so
        // the later press is a new one and not a continued hold.
        Press(at);
        world.Step();
        EXPECT_TRUE(picked.empty()) << "locked";
        Release(at);
        world.Step();

        // Hands the slot the offer's outcome directly. Only AdsDone opens it; declining or
        // aborting leaves both the lock and the offer in place.
        epic.OnAdsMediatorResult(c.result);
        EXPECT_EQ(epic.IsOpen(), c.opens);
        EXPECT_EQ(epic.adsMediator->gameObject().activeSelf(), !c.opens);
        Press(at);
        world.Step();
        EXPECT_EQ(picked.size(), c.opens ? 1u : 0u);
        Release(at);
        world.Step();
    }
}

TEST_F(StickerTrayTest, APaidOfferIsReportedUnderTheChosenSetOnly) {
    Build(false);
    Fill(Infos(7));
    Slot(5).OnAdsMediatorResult(Result::AdsDone);
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Info, "Reward success"));
    EXPECT_EQ(CountAnalytics("trackItem"), 0) << "no chosen set, nothing to report it under";

    GameStash::set = std::make_shared<ModelSet>();
    GameStash::set->setType = Heroes;
    // The first epic slot has already been opened, so a refill supplies a new locked one to be
    // paid for under the chosen set.
    Fill(Infos(7));
    Slot(5).OnAdsMediatorResult(Result::AdsDone);
    const std::string item = GameStash::set->FullTag() + "_k6";
    const int count = GameStash::set->CountOfGettedModels();
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Info, "Reward success: " + item + ", " + std::to_string(count)));
    const auto lines = AnalyticsLines();
    // Two offers were paid in this test, but only the second had a set, so one event in total is
    // right.
    ASSERT_EQ(CountAnalytics("trackItem"), 1);
    for (const auto& line : lines) {
        if (line["event"] != "trackItem") continue;
        EXPECT_EQ(line["args"]["item"], item);
    }
}

TEST_F(StickerTrayTest, WithAdsOffTheEpicStickerIsOpenAndNothingIsOffered) {
    // Set before the tray is built and filled, so the epic slot is open from the start and no
    // offer line is ever logged.
    GameStash::isAdsOff = true;
    Build(false);
    Fill(Infos(7));
    UISticker& epic = Slot(5);
    EXPECT_TRUE(epic.IsOpen());
    EXPECT_TRUE(epic.UiStickerImage().IsUseable());
    EXPECT_FALSE(epic.adsMediator->gameObject().activeSelf());
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Info, "Show offer"));
    Press(Centre(epic.UiStickerImage()));
    world.Step();
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(StickerTrayTest, AUsedStickerShrinksItsBadgeCountsOnceAndHidesItsImage) {
    // Opens the epic slot without an offer, so the badge and the count can be tested on it
    // directly.
    GameStash::isAdsOff = true;
    Build(false);
    Fill(Infos(7));
    // Starts from 2 rather than 0, so the result of 3 shows that the use was added once to the
    // existing count.
    GameStash::stickersUsed = 2;
    UISticker& epic = Slot(5);
    epic.UiStickerImage().SetAsUsed();
    EXPECT_TRUE(epic.IsUsed());
    EXPECT_EQ(GameStash::stickersUsed, 3);
    EXPECT_FALSE(epic.UiStickerImage().gameObject().activeSelf());
    // Partway through the shrink. The wide bounds only require the badge to be between full size
    // and gone; after 0.35 seconds in all it must be exactly zero.
    world.StepSeconds(0.15);
    const float half = epic.rewardInfo->transform().localScale().x;
    EXPECT_GT(half, 0.05f);
    EXPECT_LT(half, 0.95f);
    world.StepSeconds(0.2);
    EXPECT_EQ(epic.rewardInfo->transform().localScale(), Vector3::zero());
    Press(Centre(epic.UiStickerImage()));
    world.Step();
    EXPECT_TRUE(picked.empty()) << "a used image is not picked again";
}

TEST_F(StickerTrayTest, EachSlotPopsInPastItsSizeAndSettles) {
    for (double frameTime : {1.0 / 60, 1.0 / 30}) {
        SCOPED_TRACE(frameTime);
        Clear();
        Build(false, frameTime);
        // Not through Fill, which would step past the whole animation before it could be measured.
        tray->InitializeUIStickers(Infos(6));
        EXPECT_EQ(Slot(0).transform().localScale(), Vector3::zero());
        // A whole number of frames at both rates, 12 or 6, so the peak of 1.1 falls on a frame.
        // The 0.1 seconds that follow are also whole, 6 or 3, and end at normal size.
        world.StepSeconds(0.2);
        EXPECT_NEAR(Slot(0).transform().localScale().x, 1.1f, 1e-3f);
        world.StepSeconds(0.1);
        EXPECT_NEAR(Slot(0).transform().localScale().x, 1.0f, 1e-3f);
    }
}

TEST_F(StickerTrayTest, APickHandlerThatRefillsTheTrayLeavesTheNewSlotsUsable) {
    Build(false);
    Fill(Infos(6));
    // Runs while the tray is still handling the press, so the image being picked is replaced under
    // it. The fixture's own handler was added earlier and still records that pick.
    engine::EventToken refill = UIStickerImage::OnUIStickerPick.Add([this](UIStickerImage&) {
        tray->InitializeUIStickers(Infos(7));
    }, tray);
    const Vector2 at = Centre(ImageOf(1));
    Press(at);
    world.Step();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(tray->GrippedSticker(), nullptr) << "the gripped image went with the old slots";
    // The finger carries on with a press whose image has gone. Moving and releasing it must
    // neither grip a new slot nor disturb the later press.
    MoveTo(at + Vector2(0, 200));
    world.Step();
    Release(at + Vector2(0, 200));
    world.Step();
    // Taken off before the second press, which would otherwise refill the tray again and leave
    // picked[1] pointing at a replaced image.
    UIStickerImage::OnUIStickerPick.Remove(refill);
    ASSERT_EQ(tray->ActiveUIStickers().size(), 6u);
    EXPECT_EQ(tray->stickerContainerA->transform().childCount(), 6) << "the old slots are gone";
    world.StepSeconds(0.3);
    Press(Centre(ImageOf(1)));
    world.Step();
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[1], &ImageOf(1));
}

TEST_F(StickerTrayTest, APickHandlerThatHidesTheTrayEndsThePressQuietly) {
    Build(false);
    Fill(Infos(6));
    // Hides the tray from inside the pick. The release then reaches a tray that is no longer
    // active, and the old press must not linger and block the next one.
    engine::EventToken hide = UIStickerImage::OnUIStickerPick.Add([this](UIStickerImage&) { tray->Hide(true); }, tray);
    const Vector2 at = Centre(ImageOf(0));
    Press(at);
    world.Step();
    UIStickerImage::OnUIStickerPick.Remove(hide);
    EXPECT_FALSE(tray->gameObject().activeSelf());
    Release(at);
    world.Step();
    tray->Show(true);
    world.Step();
    Press(at);
    world.Step();
    // One pick from each press. The tray is not refilled in between, so both land on the same
    // image.
    EXPECT_EQ(picked.size(), 2u) << "the next press grips again";
}

} // namespace
