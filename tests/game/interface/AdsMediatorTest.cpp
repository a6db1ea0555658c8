/*
 * Drives the rewarded-ad offer from ShowOffer to the result its owner hears, on simulated frames.
 * ShowOffer starts the spinner, the search for an ad and the wait for the no-thanks button. When
 * online, TakeOffer locks the main canvas and opens the fake ad, whose end or close sends a Result
 * to the callback and unlocks the canvas. The tests follow that path through the raycaster, the
 * ad's canvas group and the results list. Time scale, network, haptics and ad availability outlive
 * a test, so the destructor puts them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Haptics.h"
#include "engine/device/Network.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerData.h"
#include "game/interface/AdsMediator.h"
#include "game/interface/AdsScreen.h"
#include "game/interface/AdsWraper.h"
#include "game/interface/PopupMessage.h"
#include "game/interface/UIScreens.h"
#include "game/interface/VibrationInitiator.h"
#include "tests/game/interface/EndScreenFixture.h"
#include "tests/game/support/GameTest.h"

namespace {

using Result = AdsMediator::ResultMediator;
using endscreens::Click;
using engine::GameObject;

// Creates and parents in one call, so the constructor below reads as the scene's tree.
GameObject& Child(const std::string& name, GameObject& parent) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    return object;
}

// An offer widget on the main canvas with the popup beside it, the fake ad on a canvas of its
// own, and an owner that records the results it is told.
class AdsMediatorTest : public gametest::GameTest {
protected:
    AdsMediatorTest() : haptics(engine::Haptics::Reset()) {
        AdsWraper::isAvailableAds = true;
        {
            engine::ConstructionScope scope;
            GameObject& canvas = GameObject::Create("Canvas");
            canvas.AddComponent<UI::UIScreens>();
            raycaster = &canvas.AddComponent<engine::GraphicRaycaster>();
            GameObject& popupObject = Child("PopupMessage", canvas);
            popup = &popupObject.AddComponent<PopupMessage>();
            popup->group = &popupObject.AddComponent<engine::CanvasGroup>();

            GameObject& widget = Child("Offer", canvas);
            mediator = &widget.AddComponent<AdsMediator>();
            mediator->progress = &Child("Spinner", widget);
            mediator->available = &Child("Ready", widget);
            mediator->takeOffer = &Child("TakeOffer", widget).AddComponent<engine::Button>();
            mediator->noThanks = &Child("NoThanks", widget).AddComponent<engine::Button>();

            // The lock disables the main canvas's raycaster; the ad has one of its own, outside
            // that lock. One test also removes this whole canvas to get a scene without a fake ad.
            GameObject& adCanvas = GameObject::Create("AdsCanvas");
            adCanvas.AddComponent<engine::GraphicRaycaster>();
            GameObject& adObject = Child("AdsScreen", adCanvas);
            ad = &adObject.AddComponent<AdsScreen>();
            ad->group = &adObject.AddComponent<engine::CanvasGroup>();
            ad->close = &Child("Close", adObject).AddComponent<engine::Button>();
            ad->process = &Child("Process", adObject);
            ad->title = &Child("Title", adObject).AddComponent<engine::Text>();

            owner = &GameObject::Create("Owner");
            auto& vibration = GameObject::Create("Vibration").AddComponent<VibrationInitiator>();
            vibration.isActive = true;
        }
        PlayerData::Instance()->settings.EditValue().isVibrationEnable = true;
        // The callback touches only the fixture, which outlives the owner, so a test can destroy
        // the owner and see whether a result still arrives.
        mediator->SetAction(*owner, [this](Result result) { results.push_back(result); });
    }

    ~AdsMediatorTest() override {
        engine::Time::SetTimeScale(1);
        engine::Network::Reset();
        engine::Haptics::Reset();
        AdsWraper::isAvailableAds = true;
    }

    // Both conditions must hold, so a false answer can mean hidden or merely not clickable.
    bool NoThanksShown() const {
        return mediator->noThanks->gameObject().activeSelf() && mediator->noThanks->interactable();
    }
    bool UiLocked() const { return !raycaster->enabled(); }

    // Offers, waits for the first poll to find the ad and takes it; the clock then stands at
    // the ad's start.
    void OpenAd(const std::string& placement = "ad_rewarded_epic_toy") {
        // Ten frames are about 0.17 s at 60 frames a second and 1 s at 0.1 s frames. A failed
        // ASSERT returns from this helper alone; the calling test carries on.
        mediator->ShowOffer(placement);
        world.Step(10);
        ASSERT_TRUE(mediator->isRewardedAvailable) << "the fake ad is ready at the first poll";
        mediator->TakeOffer();
    }

    engine::RecordingHapticsBackend& haptics;
    // Plain pointers into the scene, which this class does not delete. Once a test destroys an
    // object, its pointer must not be followed again.
    engine::GraphicRaycaster* raycaster = nullptr;
    PopupMessage* popup = nullptr;
    AdsMediator* mediator = nullptr;
    AdsScreen* ad = nullptr;
    GameObject* owner = nullptr;
    std::vector<Result> results;
};

struct ClockCase {
    double frameTime;
    float timeScale;
};

TEST_F(AdsMediatorTest, NoThanksShowsAfterThreeSecondsOfRealTimeWhateverTheFrameTimeOrTimeScale) {
    for (ClockCase clock : {ClockCase{1.0 / 60, 1}, {1.0 / 60, 0}, {0.05, 1}, {0.05, 0}, {1.0 / 24, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << "frame " << clock.frameTime << " s, time scale " << clock.timeScale);
        world.SetFrameTime(clock.frameTime);
        engine::Time::SetTimeScale(clock.timeScale);
        mediator->ShowOffer("ad_rewarded_epic_sticker");
        // From the second round on, this also shows that a new offer hides the button the round
        // before left on screen.
        EXPECT_FALSE(NoThanksShown());
        // The two checks bracket the wait by less than two frames: with 0.05 s frames and a 3 s
        // wait they fall at 2.925 s and 3.025 s. At time scale 0 only real time can get there.
        world.StepSeconds(AdsMediator::TIME_SHOW_NO_TAHNKS - clock.frameTime * 1.5);
        EXPECT_FALSE(NoThanksShown());
        world.StepSeconds(clock.frameTime * 2);
        EXPECT_TRUE(NoThanksShown());
    }
    EXPECT_EQ(world.CountLog(engine::LogLevel::Info, "Show offer: ad_rewarded_epic_sticker"), 5);
}

TEST_F(AdsMediatorTest, ASecondOfferRestartsTheNoThanksWait) {
    mediator->ShowOffer("ad_rewarded_epic_toy");
    world.StepSeconds(2);
    mediator->ShowOffer("ad_rewarded_epic_toy");
    // A wait left over from the first offer would end 1 s into this step and show the button; the
    // second offer's own wait ends 0.1 s after it.
    world.StepSeconds(2.9);
    EXPECT_FALSE(NoThanksShown()) << "4.9 s after the first offer";
    world.StepSeconds(0.2);
    EXPECT_TRUE(NoThanksShown());
}

TEST_F(AdsMediatorTest, TheSpinnerStepsFortyFiveDegreesUntilTheAdIsReady) {
    AdsWraper::isAvailableAds = false;
    mediator->ShowOffer("ad_rewarded_epic_toy");
    // Half a step past the fifth, so frame rounding cannot change the count: steps at 0.1 to 0.5 s
    // give 5 x 45 = 225 degrees.
    world.StepSeconds(0.55);
    EXPECT_EQ(mediator->angle, 5 * AdsMediator::kSpinnerStep) << "a step each 0.1 s of game time";
    EXPECT_TRUE(mediator->progress->activeSelf());
    AdsWraper::isAvailableAds = true;
    world.StepSeconds(0.15);
    EXPECT_TRUE(mediator->isRewardedAvailable);
    EXPECT_TRUE(mediator->available->activeSelf());
    EXPECT_FALSE(mediator->progress->activeSelf());
}

TEST_F(AdsMediatorTest, TheFakeAdComesInShowsItsCloseButtonAndRewardsOnTimeAtAnyFrameTime) {
    for (double frameTime : {1.0 / 60, 0.05, 0.1}) {
        SCOPED_TRACE(frameTime);
        world.SetFrameTime(frameTime);
        results.clear();
        // The recorder is not emptied between rounds, so the haptic is checked as a difference.
        int hapticsBefore = static_cast<int>(haptics.played().size());
        OpenAd("ad_rewarded_new_collection");
        double start = engine::Time::timeAsDouble();
        // Steps to a time counted from the ad's start, so rounding does not add up from check to
        // check. The 1e-9 absorbs error in summed frame times: nine frames of 0.1 s may total a
        // hair under 0.9 and would otherwise cost a tenth frame.
        auto stepTo = [&](double seconds) {
            while (engine::Time::timeAsDouble() - start < seconds - 1e-9) world.Step();
        };
        EXPECT_TRUE(UiLocked());
        EXPECT_FALSE(NoThanksShown());
        EXPECT_EQ(static_cast<int>(haptics.played().size()), hapticsBefore + 1) << "one quick haptic as the ad opens";
        stepTo(0.9);
        EXPECT_EQ(ad->group->alpha(), 0);
        EXPECT_FALSE(ad->group->blocksRaycasts());
        stepTo(1.5);
        EXPECT_EQ(ad->group->alpha(), 1);
        EXPECT_TRUE(ad->group->blocksRaycasts());
        EXPECT_EQ(ad->title->text(), "ad_rewarded_new_collection");
        EXPECT_TRUE(ad->process->activeSelf());
        EXPECT_FALSE(ad->close->gameObject().activeSelf());
        // The checks stand 0.1 s either side of each change, which is one whole frame at the
        // slowest frame time, so that both sides hold at all three rates.
        stepTo(3.9);
        EXPECT_FALSE(ad->close->gameObject().activeSelf());
        stepTo(4.1);
        EXPECT_TRUE(ad->close->gameObject().activeSelf()) << "from 4 s";
        stepTo(6.9);
        EXPECT_TRUE(ad->close->gameObject().activeSelf());
        stepTo(7.1);
        EXPECT_FALSE(ad->close->gameObject().activeSelf()) << "until 7 s";
        stepTo(7.4);
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(UiLocked());
        stepTo(7.6);
        EXPECT_EQ(results, std::vector<Result>{Result::AdsDone}) << "at 7.5 s";
        EXPECT_FALSE(UiLocked());
        // A watched ad ends the offer: unlike after an abort, the no-thanks button stays away.
        EXPECT_FALSE(NoThanksShown());
        EXPECT_TRUE(AdsWraper::isAvailableAds);
        EXPECT_FALSE(AdsWraper::IsAdsProcess());
    }
}

TEST_F(AdsMediatorTest, AClosedAdReportsAbortHalfASecondLaterThenNoThanksIsReportedOnce) {
    OpenAd();
    world.StepSeconds(4.5);
    // 4.5 s lies within the 4 to 7 s in which the close button shows. The second click must
    // neither restart the half-second delay nor add a second result.
    Click(*ad->close);
    Click(*ad->close);
    world.StepSeconds(0.45);
    EXPECT_TRUE(results.empty());
    world.StepSeconds(0.1);
    ASSERT_EQ(results, std::vector<Result>{Result::AdsAbort});
    EXPECT_TRUE(NoThanksShown()) << "armed again at once";
    EXPECT_TRUE(mediator->takeOffer->interactable());
    EXPECT_FALSE(UiLocked());
    Click(*mediator->noThanks);
    Click(*mediator->noThanks);
    // Long enough to pass the 7.5 s at which the closed ad would have paid its reward, so a late
    // AdsDone would show up here.
    world.StepSeconds(10);
    EXPECT_EQ(results, (std::vector<Result>{Result::AdsAbort, Result::NoThanks}));
}

TEST_F(AdsMediatorTest, OfflineTheOfferShowsThePopupAndStaysClickable) {
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    mediator->ShowOffer("ad_rewarded_epic_toy");
    world.StepSeconds(1);
    EXPECT_FALSE(mediator->isRewardedAvailable) << "no ad is looked for without a connection";
    mediator->TakeOffer();
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_TRUE(mediator->takeOffer->interactable());
    EXPECT_TRUE(mediator->progress->activeSelf());
    EXPECT_FALSE(UiLocked());
    // An ad would have been fully visible after 1.5 s, so alpha 0 at 3 s means that none was
    // opened, not that it is still coming in.
    world.StepSeconds(3);
    EXPECT_EQ(ad->group->alpha(), 0) << "no ad opened";
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "hidden again after 2 s";
    EXPECT_TRUE(results.empty());

    engine::Network::SetReachability(engine::NetworkReachability::ReachableViaCarrier);
    // ShowOffer is not called again: the search begun offline must still be running to find the ad
    // within these 0.2 s.
    world.StepSeconds(0.2);
    mediator->TakeOffer();
    EXPECT_TRUE(UiLocked()) << "back online, the same button opens the ad";
    world.StepSeconds(8);
    EXPECT_EQ(results, std::vector<Result>{Result::AdsDone});
}

TEST_F(AdsMediatorTest, TakingTheOfferBeforeThePollFindsTheAdOpensItAndNeverLeavesTheUiLocked) {
    mediator->ShowOffer("ad_rewarded_epic_toy");
    // No frame runs between the two calls, so the offer is taken while isRewardedAvailable has had
    // no poll to set it. The lock must still end with a result.
    mediator->TakeOffer();
    EXPECT_TRUE(UiLocked());
    world.StepSeconds(1.4);
    EXPECT_TRUE(ad->process->activeSelf()) << "the ad was ready, so it opened";
    world.StepSeconds(7);
    EXPECT_EQ(results, std::vector<Result>{Result::AdsDone});
    EXPECT_FALSE(UiLocked());
}

TEST_F(AdsMediatorTest, NoResultReachesAnOwnerThatIsGoneButTheUiIsFreedWhenTheAdCloses) {
    OpenAd();
    // The ad is already open, so the result has lost its receiver but the unlock still has to
    // happen when the ad ends.
    engine::Destroy(*owner);
    world.StepSeconds(8);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(UiLocked());

    // A widget destroyed while its ad is open frees the UI as well.
    GameObject& otherOwner = GameObject::Create("OtherOwner");
    mediator->SetAction(otherOwner, [this](Result result) { results.push_back(result); });
    OpenAd();
    // This time the owner lives and the widget goes. The result is dropped with the widget, and
    // neither the lock nor the ad-in-process flag may stay behind.
    engine::Destroy(mediator->gameObject());
    world.StepSeconds(8);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(UiLocked());
    EXPECT_FALSE(AdsWraper::IsAdsProcess());
}

TEST_F(AdsMediatorTest, WithoutAFakeAdOnTheSceneTheAdSaysSoAndClosesUnwatched) {
    // Takes away the ad's canvas with everything on it, so the ad pointer is not used from here
    // on. Opening then ends in AdsAbort, not AdsDone: a scene without the ad pays no reward.
    engine::Destroy(ad->transform().parent()->gameObject());
    world.Step();
    OpenAd();
    world.StepSeconds(0.6);
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "AdsScreen: the fake ad has no canvas group or close button"));
    EXPECT_EQ(results, std::vector<Result>{Result::AdsAbort});
    EXPECT_FALSE(UiLocked());
    EXPECT_TRUE(NoThanksShown());
}

TEST_F(AdsMediatorTest, AnOwnerThatOffersAgainFromItsAbortHandlerGetsAFreshOffer) {
    mediator->SetAction(*owner, [this](Result result) {
        results.push_back(result);
        // Calls back into the mediator while it is still reporting. An abort normally arms the
        // no-thanks button at once, and that must not override the wait of the offer started here.
        if (result == Result::AdsAbort) mediator->ShowOffer("ad_rewarded_epic_toy");
    });
    OpenAd();
    world.StepSeconds(4.5);
    Click(*ad->close);
    world.StepSeconds(0.6);
    ASSERT_EQ(results, std::vector<Result>{Result::AdsAbort});
    EXPECT_FALSE(NoThanksShown()) << "the new offer waits its 3 s";
    EXPECT_FALSE(UiLocked());
    // The abort came about 0.5 s after the click, so some 0.1 s of the new wait had already run;
    // this step carries it to about 3.1 s.
    world.StepSeconds(3);
    EXPECT_TRUE(NoThanksShown());
}

} // namespace
