#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using engine::uitest::UiTestScene;

namespace {

class RectTransformTest : public ::testing::Test {
protected:
    UiTestScene ui;
    // A 400x200 parent at the canvas centre, pivot in the middle.
    GameObject& parentObject = ui.Element("Parent", {0, 0}, {400, 200});
    RectTransform& parent = *parentObject.GetComponent<RectTransform>();
    GameObject& childObject = ui.Element("Child", {0, 0}, {100, 50}, &parentObject);
    RectTransform& child = *childObject.GetComponent<RectTransform>();
};

struct AnchorCase {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expectedInParent;  // the child's rectangle in its parent's local space
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInsideTheParent) {
    const AnchorCase cases[] = {
        // Centred, pivot in the middle.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}},
        // Anchored at the parent's top-left corner, pivot at the child's top-left.
        {{0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {-190, 30, 100, 50}},
        // Stretched over the parent with 10-unit margins.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {-190, -90, 380, 180}},
        // Stretched across the bottom half, 30 high at the bottom edge.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 0}, {-200, -100, 400, 30}},
    };
    for (const AnchorCase& c : cases) {
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        Rect local = child.rect();
        Vector3 position = child.transform().localPosition();
        Rect inParent(local.x + position.x, local.y + position.y, local.width, local.height);
        EXPECT_EQ(inParent, c.expectedInParent) << "anchors " << c.anchorMin << "-" << c.anchorMax;
    }
}

TEST_F(RectTransformTest, OffsetsMoveEdgesAndKeepTheOthers) {
    child.SetAnchors({0, 0}, {1, 1});
    child.SetSizeDelta({0, 0});
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    EXPECT_EQ(child.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child.offsetMax(), Vector2(-30, -40));
    EXPECT_EQ(child.rect().size(), Vector2(360, 140));
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPositionWhenTheParentResizes) {
    child.SetAnchors({1, 1}, {1, 1});
    child.SetAnchoredPosition({-10, -10});
    parent.SetSizeDelta({800, 400});
    EXPECT_EQ(child.anchoredPosition(), Vector2(-10, -10));
    // The child moved with the parent's top-right corner at once.
    EXPECT_EQ(Vector2(child.transform().localPosition()), Vector2(390, 190));
}

TEST_F(RectTransformTest, ATransformMovedFromOutsideMovesTheAnchoredPosition) {
    ui.world.Step();
    Vector2 start = Vector2(child.worldCorners()[0]);
    Tweens::LocalMoveX(child.transform(), 40, 0.1f).SetEase(Ease::Linear);
    ui.world.StepSeconds(0.2);
    EXPECT_EQ(child.anchoredPosition(), Vector2(40, 0));
    // 40 canvas units are 20 screen pixels.
    EXPECT_EQ(Vector2(child.worldCorners()[0]), start + Vector2(20, 0));
    // Layout afterwards keeps what the tween did.
    parent.SetSizeDelta({600, 200});
    ui.world.Step();
    EXPECT_EQ(child.anchoredPosition(), Vector2(40, 0));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPoseOrTheAnchoredPositionAsAsked) {
    child.SetAnchoredPosition({50, 0});
    GameObject& other = ui.Element("Other", {-300, 0}, {200, 200});
    ui.world.Step();
    Vector2 worldBefore = Vector2(child.transform().position());
    child.transform().SetParent(&other.transform(), true);
    ui.world.Step();
    EXPECT_EQ(Vector2(child.transform().position()), worldBefore);
    EXPECT_EQ(child.anchoredPosition(), Vector2(350, 0));

    child.transform().SetParent(&parentObject.transform(), false);
    ui.world.Step();
    EXPECT_EQ(child.anchoredPosition(), Vector2(350, 0));
    EXPECT_EQ(Vector2(child.transform().localPosition()), Vector2(350, 0));
}

// Layout hands each level's rectangle down: a leaf moved with its Transform left as it was
// under a stretched element two levels deep lands against that element's corner, not an outer one.
TEST_F(RectTransformTest, ReparentingDeepKeepsTheAnchoredPositionInsideTheNewParent) {
    GameObject& middleObject = ui.Element("Middle", {0, 0}, {-100, -50}, &parentObject);
    RectTransform& middle = *middleObject.GetComponent<RectTransform>();
    middle.SetAnchors({0, 0}, {1, 1});
    middle.SetPivot({0, 0});
    middle.SetAnchoredPosition({0, 0});
    GameObject& leafObject = ui.Element("Leaf", {0, 0}, {20, 20});
    RectTransform& leaf = *leafObject.GetComponent<RectTransform>();
    leaf.SetAnchors({1, 1}, {1, 1});
    leaf.SetAnchoredPosition({-10, -20});
    ui.world.Step();

    leaf.transform().SetParent(&middle.transform(), false);
    ui.world.Step();
    // Middle is 300x150 from its pivot at its lower-left corner.
    EXPECT_EQ(Vector2(leaf.transform().localPosition()), Vector2(290, 130));
    EXPECT_EQ(leaf.anchoredPosition(), Vector2(-10, -20));

    // Moving Middle from outside moves the leaf with it and leaves its place inside alone.
    middle.transform().SetLocalPosition({-150, -100, 0});
    ui.world.Step();
    EXPECT_EQ(middle.anchoredPosition(), Vector2(50, 0));
    EXPECT_EQ(Vector2(leaf.transform().localPosition()), Vector2(290, 130));
    parent.SetSizeDelta({600, 200});
    ui.world.Step();
    EXPECT_EQ(Vector2(middle.transform().localPosition()), Vector2(-250, -100));
    EXPECT_EQ(middle.rect().size(), Vector2(500, 150));
    EXPECT_EQ(Vector2(leaf.transform().localPosition()), Vector2(490, 130));
}

// What an element carries is looked up again after a component came or went on that object,
// and the parent's rectangle after one came on the parent.
TEST_F(RectTransformTest, LookupsFollowComponentsAddedAndRemoved) {
    EXPECT_EQ(child.parts().canvasGroup, nullptr);
    CanvasGroup& group = childObject.AddComponent<CanvasGroup>();
    EXPECT_EQ(child.parts().canvasGroup, &group);
    EXPECT_EQ(parent.parts().canvasGroup, nullptr);
    group.SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(childObject).alpha, 0.25f);
    Destroy(group);
    ui.world.Step();
    EXPECT_EQ(child.parts().canvasGroup, nullptr);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(childObject).alpha, 1);

    GameObject& plain = GameObject::Create("Plain");
    plain.transform().SetParent(&parentObject.transform(), false);
    GameObject& inner = ui.Element("Inner", {0, 0}, {10, 10}, &plain);
    RectTransform& innerRect = *inner.GetComponent<RectTransform>();
    EXPECT_EQ(innerRect.parentRect(), nullptr);
    RectTransform& plainRect = RectTransform::Ensure(plain);
    EXPECT_EQ(innerRect.parentRect(), &plainRect);
}

// Layout leaves inactive elements alone, but for one moved to another parent: that one lands in
// its new parent at the next layout all the same.
TEST_F(RectTransformTest, InactiveElementMovedToAnotherParentIsPlacedInIt) {
    GameObject& other = ui.Element("Other", {-300, 0}, {200, 200});
    child.SetAnchors({1, 1}, {1, 1});
    child.SetAnchoredPosition({-10, -10});
    ui.world.Step();
    EXPECT_EQ(Vector2(child.transform().localPosition()), Vector2(190, 90));
    childObject.SetActive(false);
    child.transform().SetParent(&other.transform(), false);
    ui.world.Step();
    // Other's top-right corner is (100, 100) in its own space.
    EXPECT_EQ(Vector2(child.transform().localPosition()), Vector2(90, 90));
    EXPECT_EQ(child.anchoredPosition(), Vector2(-10, -10));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTheRectangleThroughScaleAndRotation) {
    ui.world.Step();
    // The parent is 400x200 units = 200x100 pixels around the screen centre.
    Vector2 local;
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(parent, {370, 530}, local));
    EXPECT_EQ(local, Vector2(200, 100));
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(parent, {369, 529}));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(parent, {372, 480}));

    parent.transform().SetLocalEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 1});
    // Turned a quarter and doubled: the long side now runs up the screen, 200 pixels each way.
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(parent, {270, 675}));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(parent, {400, 480}));

    // Seen edge-on there is no point to map.
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(RectTransform::ScreenPointToLocalPointInRectangle(parent, {270, 480}, local));
}

TEST_F(RectTransformTest, AnchoredPositionAndSizeTweensMoveTheRectangle) {
    UiTweens::AnchorPos(child, {100, -50}, 0.3f);
    UiTweens::SizeDelta(child, {300, 10}, 0.3f);
    ui.world.StepSeconds(0.15);
    Vector2 halfway = child.anchoredPosition();
    EXPECT_GT(halfway.x, 0);
    EXPECT_LT(halfway.x, 100);
    ui.world.StepSeconds(0.2);
    EXPECT_EQ(child.anchoredPosition(), Vector2(100, -50));
    EXPECT_EQ(child.sizeDelta(), Vector2(300, 10));
    UiTweens::AnchorPosY(child, 0, 0.1f);
    ui.world.StepSeconds(0.2);
    EXPECT_EQ(child.anchoredPosition(), Vector2(100, 0));
}

} // namespace
