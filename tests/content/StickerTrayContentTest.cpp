/*
 * Builds the HUD on the shipped canvas, opens the sticker screen and measures the tray's layout in
 * screen rectangles. Build must run first in each test, since it sets the remote value, creates
 * the screens and fills the fixture's `hud` and `tray`. With 0 the tray shows one set in fixed
 * slots; with 1 it lays out a row for each set in a scrolling strip. Simulated time passes between
 * an action and its measurement so that layout and animations can settle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/interface/HudContent.h"
#include "content/interface/ScreenCompositions.h"
#include "content/scene/SceneLook.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataAssetLoaders.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/QvManager.h"
#include "game/interface/StickerPhaseScreen.h"
#include "game/interface/UIScreens.h"
#include "game/phases/sticker/StickerContainerWidget.h"
#include "game/phases/sticker/UISticker.h"
#include "game/phases/sticker/UIStickerImage.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::Rect;

constexpr Rect kScreen{0, 0, 540, 960};

// Half a pixel of slack on each side absorbs rounding in the layout: against an outer edge at 0,
// an inner edge at -0.4 passes and one at -0.6 does not.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.yMax() <= outer.yMax() + 0.5f;
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x 100
// and another starting at 100 count as side by side.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// The HUDs on the shipped canvas, the remote "scrollStickers" as given, a shipped set at hand.
class StickerTrayContentTest : public gametest::GameTest {
protected:
    StickerTrayContentTest() {
        engine::RegisterEngineAssetLoaders();
        DataAssetLoaders::Register();
    }

    void Build(int scrollStickers) {
        PublisherSettings settings;
        settings.gameConfig.scrollStickers = scrollStickers;
        // The setting goes in before the HUD is built, so the tray finds the chosen mode from the
        // start.
        MoravelInternal::QvManager::Instance().Configure(settings);
        {
            // The inner braces end the construction scope before the screens are used below, by
            // which time they have been given their elements.
            engine::ConstructionScope scope;
            engine::GameObject& canvas = SceneLook::AddCanvas();
            auto& screens = canvas.AddComponent<UI::UIScreens>();
            hud = HudContent::Build(canvas.transform());
            ScreenCompositions::Elements elements;
            hud.AddTo(elements);
            ScreenCompositions::Build(screens, elements);
        }
        UI::UIScreens::Instance()->GoToScreen(TypeScreen::STICKER_PHASE_SCREEN, false);
        world.StepSeconds(0.4);
        tray = UI::UIScreens::Instance()->GetElement<UI::StickerContainerWidget>();
    }

    static std::shared_ptr<StickerSetData> Set(const char* name) {
        auto& assets = engine::Scene::Current().System<engine::AssetSystem>();
        return assets.LoadAsync<StickerSetData>(name).WaitForCompletion();
    }

    static Rect ScreenRectOf(const engine::Component& component) {
        return engine::RectTransform::Of(component.gameObject())->screenRect();
    }

    HudContent::Built hud;
    UI::StickerContainerWidget* tray = nullptr;
};

TEST_F(StickerTrayContentTest, TheTrayComesWithTheStickerHudAndItsSixSlotsFitTheScreenSideBySide) {
    Build(0);
    ASSERT_EQ(tray, hud.stickerTray);
    EXPECT_TRUE(tray->gameObject().activeInHierarchy());
    const std::shared_ptr<StickerSetData> set = Set("StickerSet_Blocks");
    ASSERT_TRUE(set);
    // More than six stickers are needed to show that the tray picks six and does not simply show
    // the whole list.
    ASSERT_GT(set->stickerInfos.size(), 6u) << "a set built for the reward rule";
    tray->InitializeUIStickers(set->stickerInfos);
    world.StepSeconds(0.4);

    const Rect trayRect = ScreenRectOf(*tray);
    EXPECT_TRUE(Inside(trayRect, kScreen));
    auto* stickerHud = dynamic_cast<UI::StickerPhaseScreen*>(hud.phaseScreens.at(TypeScreen::STICKER_PHASE_SCREEN));
    ASSERT_TRUE(stickerHud);
    // The button is shown and given time to grow before it is measured; a rectangle taken too
    // early could miss an overlap with the tray.
    stickerHud->ShowButton();
    world.StepSeconds(0.6);
    const Rect next = ScreenRectOf(*stickerHud->nextButton);
    EXPECT_GT(next.width, 50.0f) << "popped in";
    EXPECT_FALSE(Overlap(next, trayRect)) << "the Next button stays clear of the tray";
    ASSERT_EQ(tray->ActiveUIStickers().size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const UISticker& slot = *tray->ActiveUIStickers()[i];
        const Rect image = ScreenRectOf(slot.UiStickerImage());
        EXPECT_GT(image.width, 40.0f);
        EXPECT_TRUE(Inside(image, trayRect));
        EXPECT_NE(slot.UiStickerImage().Image().sprite(), nullptr);
        // The first slot has no left neighbour. For the others the right edges must increase and
        // the images, not the whole slots, must stay apart.
        if (i > 0) {
            const UISticker& before = *tray->ActiveUIStickers()[i - 1];
            EXPECT_LT(ScreenRectOf(before).xMax(), ScreenRectOf(slot).xMax()) << "in a row, left to right";
            EXPECT_FALSE(Overlap(ScreenRectOf(before.UiStickerImage()), image));
        }
        // The comparison works both ways: slots 0 to 4 must have the badge off, and slot 5 must
        // have it on.
        EXPECT_EQ(slot.rewardInfo->activeSelf(), i == 5) << "the badge on the epic slot only";
        EXPECT_EQ(slot.adsMediator->gameObject().activeSelf(), i == 5);
    }
    EXPECT_TRUE(tray->ActiveUIStickers()[5]->StickerInfo().isFlipBook);

    UI::UIScreens::Instance()->GoToScreen(TypeScreen::LOCATION_LINK_SCREEN, false);
    world.StepSeconds(0.4);
    EXPECT_FALSE(tray->gameObject().activeSelf()) << "it leaves with the sticker step";
}

TEST_F(StickerTrayContentTest, TheScrollingStripLaysOneRowPerSetSideBySide) {
    Build(1);
    ASSERT_TRUE(tray);
    // The fixed container has to be off in this mode, or its slots would show along with the
    // strip.
    EXPECT_FALSE(tray->stickerContainerA->gameObject().activeSelf());
    const std::vector<std::shared_ptr<StickerSetData>> sets{Set("StickerSet_Blocks"), Set("StickerSet_Heroes")};
    tray->InitializeUIStickers(sets);
    world.StepSeconds(0.4);
    ASSERT_EQ(tray->Containers().size(), 2u);
    // Two sets of six slots each make twelve active stickers.
    ASSERT_EQ(tray->ActiveUIStickers().size(), 12u);
    const Rect first = ScreenRectOf(*tray->Containers()[0]), second = ScreenRectOf(*tray->Containers()[1]);
    EXPECT_LT(first.xMax(), second.x) << "the second set's row after the first";
    // Only the first row has to fit in the panel; the second may lie beyond its edge, to be
    // reached by scrolling.
    EXPECT_TRUE(Inside(first, ScreenRectOf(*engine::RectTransform::Of(*tray->scrollPanel))));
    // The active list follows the order of the sets, so entries 0 to 5 belong to the first row.
    for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(Inside(ScreenRectOf(*tray->ActiveUIStickers()[i]), first));
}

} // namespace
