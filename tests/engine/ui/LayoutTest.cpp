/*
 * Checks where layout groups, grids and size fitters put their children. A test makes a parent
 * with a layout component, adds children and configures them, and Expect then steps the world so
 * that layout runs, and compares each child's rectangle with the expected one. All numbers are
 * canvas units, so the canvas's scale to screen pixels plays no part in them. Table-driven tests
 * build a new parent for every case and deactivate it afterwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using engine::uitest::UiTestScene;

namespace {

// A child's rectangle measured from its parent's top-left corner, y down, as layouts think.
struct Placed {
    float left, top, width, height;
};

// The tolerance covers expected values written to three decimals, such as 193.333 for 580 / 3, as
// well as float rounding.
bool Near(const Placed& a, const Placed& b) {
    return std::fabs(a.left - b.left) < 0.02f && std::fabs(a.top - b.top) < 0.02f &&
           std::fabs(a.width - b.width) < 0.02f && std::fabs(a.height - b.height) < 0.02f;
}

std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << "{" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << "}";
}

class LayoutTest : public ::testing::Test {
protected:
    GameObject& Parent(Vector2 size) { return ui.Element("Parent", {}, size); }

    std::vector<RectTransform*> Children(GameObject& parent, const std::vector<Vector2>& sizes) {
        std::vector<RectTransform*> children;
        for (Vector2 size : sizes)
            children.push_back(ui.Element("Child", {}, size, &parent).GetComponent<RectTransform>());
        return children;
    }

    // Both rectangles are relative to their own pivots and the local position runs from the
    // parent's pivot to the child's, so child must be a direct child of parent. In a centred 600
    // by 200 parent, a 100 by 50 child at (-250, 75) gives left -250 - 50 + 300 = 0 and top 100 -
    // (75 + 25) = 0. Scale and rotation are not considered.
    static Placed PlacedIn(const RectTransform& child, const RectTransform& parent) {
        Rect outer = parent.rect(), inner = child.rect();
        Vector3 at = child.transform().localPosition();
        return {at.x + inner.xMin() - outer.xMin(), outer.yMax() - (at.y + inner.yMax()), inner.width, inner.height};
    }

    void Expect(const std::vector<RectTransform*>& children, const RectTransform& parent,
                const std::vector<Placed>& expected, const char* what) {
        ui.world.Step();
        // A failed ASSERT leaves only this function, which keeps the loop below from indexing past
        // the expected values; the calling test carries on.
        ASSERT_EQ(children.size(), expected.size());
        for (size_t i = 0; i < children.size(); ++i) {
            Placed actual = PlacedIn(*children[i], parent);
            EXPECT_TRUE(Near(actual, expected[i])) << what << ", child " << i << ": " << actual << " vs " << expected[i];
        }
    }

    UiTestScene ui;
};

struct LinearCase {
    const char* what;
    // Receives the children as well, so a case can add layout elements to them.
    std::function<void(HorizontalOrVerticalLayoutGroup&, std::vector<RectTransform*>&)> configure;
    std::vector<Placed> expected;
};

TEST_F(LayoutTest, AHorizontalGroupPlacesChildrenInARow) {
    const LinearCase cases[] = {
        {"sizes kept, packed left",
         [](auto& g, auto&) {
             // Each child starts where the last one ended plus the spacing: 100 + 10 = 110, then
             // 110 + 150 + 10 = 270.
             g.SetChildControlWidth(false);
             g.SetChildControlHeight(false);
             g.SetChildForceExpandWidth(false);
             g.SetChildForceExpandHeight(false);
             g.SetSpacing(10);
         },
         {{0, 0, 100, 50}, {110, 0, 150, 50}, {270, 0, 50, 50}}},
        {"sizes kept, centred",
         [](auto& g, auto&) {
             // The row is 100 + 150 + 50 + 2 * 10 = 320 wide, which leaves (600 - 320) / 2 = 140
             // on the left and (200 - 50) / 2 = 75 above.
             g.SetChildControlWidth(false);
             g.SetChildControlHeight(false);
             g.SetChildForceExpandWidth(false);
             g.SetChildForceExpandHeight(false);
             g.SetSpacing(10);
             g.SetChildAlignment(TextAnchor::MiddleCenter);
         },
         {{140, 75, 100, 50}, {250, 75, 150, 50}, {410, 75, 50, 50}}},
        {"sizes kept, cells expanded",
         [](auto& g, auto&) {
             // Width expansion stays at its default, on. The spare 280 is shared equally, 93.333
             // to each cell, while children keep their own size at the cell's left edge: the
             // second cell starts at 100 + 93.333 + 10 = 203.333.
             g.SetChildControlWidth(false);
             g.SetChildControlHeight(false);
             g.SetChildForceExpandHeight(false);
             g.SetSpacing(10);
         },
         {{0, 0, 100, 50}, {203.333f, 0, 150, 50}, {456.667f, 0, 50, 50}}},
        {"sizes controlled and expanded (the defaults)",
         [](auto& g, auto&) { g.SetSpacing(10); },
         {{0, 0, 193.333f, 200}, {203.333f, 0, 193.333f, 200}, {406.667f, 0, 193.333f, 200}}},
        {"preferred widths from layout elements, padded",
         [](auto& g, auto& children) {
             // With width controlled, the preferred widths decide and are not stretched once
             // expansion is off. Height is still controlled and expanded, so it fills what the
             // padding leaves: 200 - 10 - 10 = 180.
             g.SetChildForceExpandWidth(false);
             g.SetSpacing(10);
             g.SetPadding({20, 20, 10, 10});
             float widths[] = {100, 150, 50};
             for (size_t i = 0; i < children.size(); ++i)
                 children[i]->gameObject().template AddComponent<LayoutElement>().SetPreferredWidth(widths[i]);
         },
         {{20, 10, 100, 180}, {130, 10, 150, 180}, {290, 10, 50, 180}}},
        {"squeezed between minimum and preferred",
         [](auto& g, auto& children) {
             g.SetChildForceExpandWidth(false);
             for (RectTransform* child : children) {
                 auto& element = child->gameObject().template AddComponent<LayoutElement>();
                 // Free space above the minimum is (600 - 300) / (900 - 300) = 0.5 of what is
                 // wanted, so each child gets 100 + 0.5 * (300 - 100) = 200.
                 element.SetMinWidth(100);
                 element.SetPreferredWidth(300);
             }
         },
         // 600 units for three that want 900 and need 300: half way from min to preferred.
         {{0, 0, 200, 200}, {200, 0, 200, 200}, {400, 0, 200, 200}}},
    };
    for (const LinearCase& c : cases) {
        GameObject& parent = Parent({600, 200});
        auto& group = parent.AddComponent<HorizontalLayoutGroup>();
        // The children must exist before configure runs, since some cases attach components to
        // them.
        auto children = Children(parent, {{100, 50}, {150, 50}, {50, 50}});
        c.configure(group, children);
        Expect(children, *parent.GetComponent<RectTransform>(), c.expected, c.what);
        // Earlier parents stay under the shared canvas, so each is switched off before the next
        // case.
        parent.SetActive(false);
    }
}

TEST_F(LayoutTest, AVerticalGroupStacksChildrenDownwards) {
    GameObject& parent = Parent({200, 600});
    auto& group = parent.AddComponent<VerticalLayoutGroup>();
    group.SetChildControlWidth(false);
    group.SetChildControlHeight(false);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetSpacing(20);
    group.SetChildAlignment(TextAnchor::LowerCenter);
    auto children = Children(parent, {{100, 50}, {150, 50}, {50, 50}});
    // The stack is 3 * 50 + 2 * 20 = 190 high and sits at the bottom, so it starts at 600 - 190 =
    // 410. Each child is centred on its own width: (200 - 150) / 2 = 25 for the widest.
    Expect(children, *parent.GetComponent<RectTransform>(), {{50, 410, 100, 50}, {25, 480, 150, 50}, {75, 550, 50, 50}},
           "bottom centre");

    // Inactive children and those that ignore layout take no room.
    children[0]->gameObject().SetActive(false);
    children[1]->gameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    group.SetChildAlignment(TextAnchor::UpperLeft);
    // A top of 0 shows that skipped children leave no spacing behind either.
    Expect({children[2]}, *parent.GetComponent<RectTransform>(), {{0, 0, 50, 50}}, "only the last child counts");
}

struct GridCase {
    const char* what;
    std::function<void(GridLayoutGroup&)> configure;
    std::vector<Placed> expected;
};

TEST_F(LayoutTest, AGridFillsCellsFromItsStartCorner) {
    // In the first case five columns fit, since 5 * 100 + 4 * 10 = 540 is within 600 and a sixth
    // would need 650. The two-column block is 210 by 320, so centring puts it at (195, 40). The
    // start corner changes the filling order but not the block's place: from the lower right, the
    // odd fifth child ends up at the top right.
    const GridCase cases[] = {
        {"as many columns as fit",
         [](GridLayoutGroup&) {},
         {{0, 0, 100, 100}, {110, 0, 100, 100}, {220, 0, 100, 100}, {330, 0, 100, 100}, {440, 0, 100, 100}}},
        {"two columns, centred",
         [](GridLayoutGroup& g) {
             g.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
             g.SetConstraintCount(2);
             g.SetChildAlignment(TextAnchor::MiddleCenter);
         },
         {{195, 40, 100, 100}, {305, 40, 100, 100}, {195, 150, 100, 100}, {305, 150, 100, 100}, {195, 260, 100, 100}}},
        {"two columns from the lower right",
         [](GridLayoutGroup& g) {
             g.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
             g.SetConstraintCount(2);
             g.SetChildAlignment(TextAnchor::MiddleCenter);
             g.SetStartCorner(GridLayoutGroup::Corner::LowerRight);
         },
         {{305, 260, 100, 100}, {195, 260, 100, 100}, {305, 150, 100, 100}, {195, 150, 100, 100}, {305, 40, 100, 100}}},
        {"two rows, filled down first",
         [](GridLayoutGroup& g) {
             g.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
             g.SetConstraintCount(2);
             // Children go down a column before moving right, so five of them in two rows need
             // three columns and the last column holds one.
             g.SetStartAxis(GridLayoutGroup::Axis::Vertical);
         },
         {{0, 0, 100, 100}, {0, 110, 100, 100}, {110, 0, 100, 100}, {110, 110, 100, 100}, {220, 0, 100, 100}}},
    };
    for (const GridCase& c : cases) {
        GameObject& parent = Parent({600, 400});
        auto& grid = parent.AddComponent<GridLayoutGroup>();
        grid.SetCellSize({100, 100});
        grid.SetSpacing({10, 10});
        c.configure(grid);
        // The odd sizes from 1 to 5 show that the grid replaces a child's own size with the cell
        // size.
        auto children = Children(parent, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
        Expect(children, *parent.GetComponent<RectTransform>(), c.expected, c.what);
        parent.SetActive(false);
    }
}

TEST_F(LayoutTest, AContentSizeFitterGrowsWithItsGroup) {
    GameObject& content = Parent({300, 0});
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpandHeight(false);
    group.SetSpacing(10);
    group.SetPadding({0, 0, 5, 5});
    // The content starts with height 0, so its final height comes wholly from the group's
    // preferred height: rows, the gaps between them, and 5 of padding at top and bottom.
    content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i)
        ui.Element("Row", {}, {}, &content).AddComponent<LayoutElement>().SetPreferredHeight(80);
    ui.world.Step();
    EXPECT_FLOAT_EQ(content.GetComponent<RectTransform>()->rect().height, 4 * 80 + 3 * 10 + 10);
    // A row taken away shrinks it at the next layout.
    content.transform().GetChild(0)->gameObject().SetActive(false);
    ui.world.Step();
    // One gap goes along with the row, so the height falls by 90, from 360 to 270.
    EXPECT_FLOAT_EQ(content.GetComponent<RectTransform>()->rect().height, 3 * 80 + 2 * 10 + 10);
}

TEST_F(LayoutTest, LabelsInAControlledRowTakeTheirTextWidth) {
    // The row is far wider than both labels need, so neither is squeezed below its preferred
    // width.
    GameObject& row = Parent({2000, 100});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    // With expansion on, the spare width would be shared out and the labels would no longer
    // measure their text.
    group.SetChildForceExpandWidth(false);
    Text& shortLabel = ui.Element("Short", {}, {}, &row).AddComponent<Text>();
    shortLabel.SetText("Hi");
    Text& longLabel = ui.Element("Long", {}, {}, &row).AddComponent<Text>();
    longLabel.SetText("Hello there");
    ui.world.Step();
    float shortWidth = shortLabel.rectTransform().rect().width, longWidth = longLabel.rectTransform().rect().width;
    EXPECT_GT(shortWidth, 0);
    EXPECT_GT(longWidth, shortWidth * 3);
    // No spacing is set, so the second label begins exactly where the first one ends.
    EXPECT_NEAR(PlacedIn(longLabel.rectTransform(), *row.GetComponent<RectTransform>()).left, shortWidth, 0.01f);
}

} // namespace
