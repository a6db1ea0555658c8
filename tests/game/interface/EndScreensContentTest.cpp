/*
 * Builds the shipped end screens, touch hub and ad canvas together and checks them with real
 * touches, so layout, stacking and raycasting are tested along with the screens' logic. The
 * constructor registers the loaders and templates, then builds the services and canvases; tests
 * switch screens through the screen manager, wait for the transition and tap at pixel positions.
 * The last test goes through the content itself and checks that the sets have their own banner and
 * picture keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/interface/AdsCanvasContent.h"
#include "content/interface/EndScreensContent.h"
#include "content/interface/InputHandlerContent.h"
#include "content/interface/ScreenCompositions.h"
#include "content/templates/ContentTemplates.h"
#include "content/scene/SceneLook.h"
#include "content/scene/SoundContent.h"
#include "content/scene/StartupContent.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/DataAssetLoaders.h"
#include "game/core/ModelSetSystem.h"
#include "game/interface/AdsWraper.h"
#include "game/interface/InputHandler.h"
#include "game/interface/UIScreens.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::Vector2;
using Result = AdsMediator::ResultMediator;

// The end screens on the main canvas over the touch hub, the fake ad on its own canvas, and
// the shipped collection, as the main scene builds them.
class EndScreensContentTest : public gametest::GameTest {
protected:
    EndScreensContentTest() {
        engine::RegisterEngineAssetLoaders();
        DataAssetLoaders::Register();
        ContentTemplates::Register();
        // The tap positions in the tests are pixels of this 540 by 960 screen, so another size
        // would make them miss.
        engine::Screen::SetSize(540, 960);
        AdsWraper::isAvailableAds = true;
        engine::ConstructionScope scope;
        StartupContent::AddCollectionServices();
        SoundContent::BuildSound();
        engine::GameObject& canvas = SceneLook::AddCanvas();
        screens = &canvas.AddComponent<UI::UIScreens>();
        mainRaycaster = canvas.GetComponent<engine::GraphicRaycaster>();
        // The hub is built before the end screens, which places them above it on the same canvas
        // and lets a shown screen take the touch first.
        InputHandlerContent::Build(canvas.transform());
        built = EndScreensContent::Build(canvas.transform());
        ScreenCompositions::Elements elements;
        elements.endScreens = built.Compositions();
        ScreenCompositions::Build(*screens, elements);
        AdsCanvasContent::Build();
    }

    // This pointer is static and would otherwise outlast the objects of this test.
    ~EndScreensContentTest() override { InputHandler::data = nullptr; }

    // A press and release at screen pixels from the bottom left.
    void Tap(Vector2 at) {
        world.scene().System<engine::InputSystem>().PointerDown(0, at);
        world.scene().System<engine::InputSystem>().PointerUp(0, at);
        world.Step();
    }

    UI::UIScreens* screens = nullptr;
    engine::GraphicRaycaster* mainRaycaster = nullptr;
    EndScreensContent::Built built;
};

TEST_F(EndScreensContentTest, ATapAnywhereOnTheFinishScreenIsItsAndNotTheHubs) {
    int oks = 0, hubDowns = 0;
    built.finish->OnOkButtonClick.Add([&] { ++oks; });
    // The event is static and the handler refers to a local counter, so the token is kept and the
    // handler removed before the test returns.
    engine::EventToken downs = InputHandler::OnTouchDown.Add([&](engine::PointerEventData&) { ++hubDowns; });
    screens->GoToScreen(TypeScreen::FINISH_SCREEN, false);
    world.StepSeconds(0.4);
    Tap({100, 300});
    Tap({440, 900});
    EXPECT_EQ(oks, 2);
    EXPECT_EQ(hubDowns, 0);
    screens->GoToScreen(TypeScreen::NONE, false);
    world.StepSeconds(0.4);
    Tap({100, 300});
    EXPECT_EQ(oks, 2);
    EXPECT_EQ(hubDowns, 1) << "once the finish is put away, touches reach the hub again";
    InputHandler::OnTouchDown.Remove(downs);
    EXPECT_EQ(Errors(), "");
}

TEST_F(EndScreensContentTest, TheFakeAdsCloseButtonTakesATouchWhileTheMainCanvasIsLocked) {
    EpicToyScreen& epic = *built.epicToy;
    std::vector<Result> results;
    epic.InitializeSet(Heroes);
    screens->GoToScreen(TypeScreen::EPIC_SCREEN, false);
    epic.AdsMediator()->ShowOffer("ad_rewarded_epic_toy");
    // Results are gathered in a list, so the comparison below also fails if the callback runs
    // twice.
    epic.AdsMediator()->SetAction(epic, [&](Result result) { results.push_back(result); });
    world.StepSeconds(2);
    // Taps counted from the bottom: the button's centre is 480 + 310 = 790 pixels from the top,
    // which is 170 from the bottom, halfway across at 270.
    Tap({270, 960 - (960 / 2 + 620 / 2)});
    ASSERT_FALSE(mainRaycaster->enabled()) << "the take-offer button opened the ad";
    world.StepSeconds(4);
    // The upper right corner of a 410 by 840 area centred on the screen: 270 + 205 = 475 across
    // and 480 + 420 = 900 up.
    Tap({270 + 410 / 2, 480 + 840 / 2});
    world.StepSeconds(0.6);
    EXPECT_EQ(results, std::vector<Result>{Result::AdsAbort});
    EXPECT_TRUE(mainRaycaster->enabled());
}

TEST_F(EndScreensContentTest, EverySetOfTheCollectionHasItsBannerAndItsPictures) {
    const auto& sets = ModelSetSystem::Instance()->ModelSetData()->modelSetList;
    // Guards the loop below, which would pass without checking anything on an empty collection.
    ASSERT_GE(sets.size(), 2u);
    bool monsters = false;
    for (const auto& row : built.epicToy->toySets) monsters |= row.setType == Monsters && row.setObject;
    EXPECT_TRUE(monsters) << "the fallback banner";
    for (const auto& set : sets) {
        SCOPED_TRACE(ModelSetTypeName(set->setType));
        built.epicToy->InitializeSet(set->setType);
        int shown = 0;
        // Counts only an active banner of the set's own type. A set without one would show the
        // Monsters fallback, whose type differs, and so count 0.
        for (const auto& row : built.epicToy->toySets) shown += row.setObject->activeSelf() && row.setType == set->setType;
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(set->progressBackSprite.RuntimeKeyIsValid());
        EXPECT_TRUE(set->progressForSprite.RuntimeKeyIsValid());
    }
    EXPECT_EQ(Errors(), "");
}

} // namespace
