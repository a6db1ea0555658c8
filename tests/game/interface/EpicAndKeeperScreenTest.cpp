/*
 * Tests the timing and state of the epic toy screen and the shelf keeper screen, built by hand
 * with just the parts they need. Checks sit shortly before and after the moment a step of an
 * animation should begin or end, so a shift of a few hundredths of a second fails. StepTo measures
 * from the fixture's creation and suits the first show of a test; later shows are timed with
 * StepSeconds from the call. Several tests interrupt one animation with another to see that
 * nothing of the first one survives.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/EpicToyScreen.h"
#include "game/interface/OpenShelfKeeperScreen.h"
#include "tests/game/interface/EndScreenFixture.h"

namespace {

using engine::GameObject;

class EpicAndKeeperScreenTest : public endscreens::EndScreenFixture {
protected:
    EpicAndKeeperScreenTest() {
        Build([this] {
            GameObject& epicObject = Child("EpicToyScreen");
            epic = &epicObject.AddComponent<EpicToyScreen>();
            for (int i = 0; i < 3; ++i)
                epic->group.push_back(&Child("Group" + std::to_string(i), &epicObject).AddComponent<engine::CanvasGroup>());
            epic->topPanelImage = &Child("TopPanel", &epicObject).AddComponent<engine::Image>();
            epic->topPanelInfo = &Child("TopPanelInfo", &epicObject).AddComponent<engine::RectTransform>();
            // This order fixes the positions in BannersShown: Heroes, Monsters, Mages.
            for (ModelSetType type : {Heroes, Monsters, Mages}) {
                GameObject& banner = Child("Banner " + ModelSetTypeName(type), &epicObject);
                epic->toySets.push_back({type, &banner, nullptr});
            }

            GameObject& keeperObject = Child("OpenShelfKeeperScreen");
            keeper = &keeperObject.AddComponent<OpenShelfKeeperScreen>();
            keeper->group = &keeperObject.AddComponent<engine::CanvasGroup>();
            keeper->acceptButton = &Child("Accept", &keeperObject).AddComponent<engine::Button>();
            keeper->titleTMP = &Child("Title", &keeperObject).AddComponent<engine::Text>();
            keeper->unlockTransform = &Child("Unlock", &keeperObject).AddComponent<engine::RectTransform>();
            keeper->viewImage = &Child("View", &keeperObject).AddComponent<engine::Image>();
        });
    }

    std::vector<bool> BannersShown() const {
        std::vector<bool> shown;
        for (const auto& set : epic->toySets) shown.push_back(set.setObject->activeSelf());
        return shown;
    }
    // Any alpha above zero counts, so a group turns visible at the start of its fade and not at
    // its end.
    std::vector<bool> GroupsVisible() const {
        std::vector<bool> visible;
        for (const auto& group : epic->group) visible.push_back(group->alpha() > 0);
        return visible;
    }

    EpicToyScreen* epic = nullptr;
    OpenShelfKeeperScreen* keeper = nullptr;
};

TEST_F(EpicAndKeeperScreenTest, TheBannerOfTheSetShowsElseTheMonstersOneElseNone) {
    struct BannerCase {
        ModelSetType type;
        std::vector<bool> shown;
    };
    // Mages and Heroes have banners of their own. Halloween has none and falls back to Monsters,
    // the middle one. Each case also has to hide the banner shown by the case before.
    for (const BannerCase& c : {BannerCase{Mages, {false, false, true}}, {Heroes, {true, false, false}},
                                {Halloween, {false, true, false}}}) {
        epic->InitializeSet(c.type);
        EXPECT_EQ(BannersShown(), c.shown) << ModelSetTypeName(c.type);
    }
    // Removes the Monsters row, so there is nothing to fall back to and the two banners left must
    // both be hidden.
    epic->toySets.erase(epic->toySets.begin() + 1);
    epic->InitializeSet(Halloween);
    EXPECT_EQ(BannersShown(), (std::vector<bool>{false, false}));
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "no banner for set type Halloween"));
}

TEST_F(EpicAndKeeperScreenTest, TheEpicGroupsComeInOneAfterAnotherAndALateShowDoesNotLeakIntoTheNext) {
    // Shown before any frame has run, so the times given to StepTo are also times since the show.
    epic->Show(false);
    EXPECT_TRUE(Playing("epicScreen"));
    StepTo(0.35);
    EXPECT_EQ(epic->topPanelImage->color().a, 1);
    EXPECT_EQ(epic->topPanelInfo->transform().localScale().x, 1);
    struct Moment {
        double at;
        std::vector<bool> visible;
    };
    // The pairs enclose the three fade starts, at about 1.2, 1.4 and 1.7 seconds.
    for (const Moment& m : {Moment{1.18, {false, false, false}}, {1.23, {true, false, false}}, {1.38, {true, false, false}},
                            {1.43, {true, true, false}}, {1.68, {true, true, false}}, {1.73, {true, true, true}}}) {
        StepTo(m.at);
        EXPECT_EQ(GroupsVisible(), m.visible) << m.at << " s";
    }

    epic->Show(false);
    world.StepSeconds(0.5);
    epic->Hide(false);
    world.StepSeconds(0.2);
    EXPECT_TRUE(epic->gameObject().activeSelf()) << "until the panel info has shrunk, 0.31 s";
    world.StepSeconds(0.15);
    EXPECT_FALSE(epic->gameObject().activeSelf());
    epic->Show(false);
    // The cut-short show began 0.85 s before this one. Had its fades survived, they would start
    // about 0.35, 0.55 and 0.85 s into the new show, so all three groups would be visible by 1.1
    // s. The new show's own first fade is due only at 1.2 s.
    world.StepSeconds(1.1);
    EXPECT_EQ(GroupsVisible(), (std::vector<bool>{false, false, false})) << "no fade of the cut-short show is left";
    world.StepSeconds(0.7);
    EXPECT_EQ(GroupsVisible(), (std::vector<bool>{true, true, true}));
}

TEST_F(EpicAndKeeperScreenTest, TheKeeperTitleNamesTheRoomAndTheAcceptButtonComesAfterOneAndAHalfSeconds) {
    ShelfKeeperView view;
    view.keeperName = "pastel";
    keeper->Show(false);
    keeper->UpdateInformation(view);
    EXPECT_EQ(keeper->titleTMP->text(), "pastel room");
    // Checked before time moves on, as the clip lasts only 0.2 s.
    EXPECT_TRUE(Playing("travelScreen"));
    engine::Transform& accept = keeper->acceptButton->transform();
    StepTo(1.48);
    EXPECT_EQ(accept.localScale().x, 0);
    EXPECT_EQ(keeper->unlockTransform->transform().localScale().x, 1) << "the badge settled at 0.8 s";
    EXPECT_EQ(keeper->titleTMP->color().a, 1);
    StepTo(1.53);
    EXPECT_GT(accept.localScale().x, 0);
    // By now the button has reached full size, and the click below must give one sound and one
    // haptic.
    StepTo(1.85);
    EXPECT_EQ(accept.localScale().x, 1);
    endscreens::Click(*keeper->acceptButton);
    EXPECT_TRUE(Playing("nextPhase"));
    EXPECT_EQ(Haptics(), 1);
}

TEST_F(EpicAndKeeperScreenTest, TheKeeperIsEvaluatingFromItsShowUntilItsHideEnds) {
    EXPECT_FALSE(keeper->IsEvaluating());
    // As the finish does: its accept handler puts the screen away from inside the click.
    keeper->OnAcceptButtonClick.Add([this] { keeper->Hide(false); }, keeper);
    keeper->Show(false);
    EXPECT_TRUE(keeper->IsEvaluating());
    world.StepSeconds(2);
    endscreens::Click(*keeper->acceptButton);
    // Halfway through the fade-out of about 0.3 s. The next check comes 0.65 s after the click,
    // well past the point where the old hide would have switched the object off and cleared the
    // flag.
    world.StepSeconds(0.15);
    keeper->Show(false);
    world.StepSeconds(0.5);
    EXPECT_TRUE(keeper->IsEvaluating()) << "shown again during the fade-out, the hide's end never comes";
    EXPECT_TRUE(keeper->gameObject().activeSelf());
    // Two seconds after the second show, the accept button is back in place and takes the click
    // that starts an undisturbed hide.
    world.StepSeconds(1.5);
    endscreens::Click(*keeper->acceptButton);
    world.StepSeconds(0.28);
    EXPECT_TRUE(keeper->IsEvaluating()) << "through the fade-out";
    EXPECT_TRUE(keeper->gameObject().activeSelf());
    // Together with the 0.28 s before, this makes 0.32 s, just past the end of the fade-out.
    world.StepSeconds(0.04);
    EXPECT_FALSE(keeper->IsEvaluating());
    EXPECT_FALSE(keeper->gameObject().activeSelf());

    // At once, the flag drops with the hide itself.
    keeper->Show(true);
    EXPECT_EQ(keeper->acceptButton->transform().localScale().x, 1);
    keeper->Hide(true);
    EXPECT_FALSE(keeper->IsEvaluating());
}

TEST_F(EpicAndKeeperScreenTest, TheKeeperButtonPopsInAndOut) {
    // An immediate show puts the button at full size, so there is no entrance to wait for. Hiding
    // and showing it change whether it can be pressed at once, while its size follows within 0.35
    // s.
    keeper->Show(true);
    keeper->HideButton();
    EXPECT_FALSE(keeper->acceptButton->interactable());
    world.StepSeconds(0.35);
    EXPECT_EQ(keeper->acceptButton->transform().localScale().x, 0);
    keeper->ShowButton();
    EXPECT_TRUE(keeper->acceptButton->interactable());
    world.StepSeconds(0.35);
    EXPECT_EQ(keeper->acceptButton->transform().localScale().x, 1);
}

} // namespace
