/*
 * Animates the progress toward the next set and ends in a tap area, a claim button or an ad offer.
 * UpdateProgress starts ProgressSequence, which gets its start, end and target from
 * CalculatePeriods, runs the fill with haptics and then picks the ending. The button, the tap area
 * and the offer's result lead to OnClaim, which raises OnOkButtonClick. An unlocked set is passed
 * on through GameStash, and fillHapticsOn tells OnDisable whether a vibration loop is still this
 * screen's to stop.
 */
#include "game/interface/CollectionProgressScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/sequence/Awaitables.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "game/interface/LoadedSprite.h"
#include "game/interface/Moravel.h"
#include "game/interface/ScalePop.h"
#include "game/interface/ScreenFade.h"
#include "game/interface/Sound.h"
#include "game/interface/VibrationInitiator.h"

namespace {

float InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero, so they count as no progress. Between 5 and 9, the value 7
    // gives 0.5.
    if (a == b) return 0;
    return std::clamp((value - a) / (b - a), 0.0f, 1.0f);
}

} // namespace

void CollectionProgressScreen::OnCreate() {
    if (okButton) okButton->onClick.AddListener(this, &CollectionProgressScreen::OnClaim);
    if (pointerDetecter) pointerDetecter->OnPointerDownAction.Add(this, &CollectionProgressScreen::OnClaim);
    modelSetData = ModelSetSystem::Instance()->ModelSetData();
    // With too few sets the two level fields keep their defaults, and CalculatePeriods later
    // returns no target.
    if (!modelSetData || modelSetData->modelSetList.size() < 2) {
        engine::Log::Error("CollectionProgressScreen: the collection needs at least two sets; the screen only waits for a tap");
        return;
    }
    secondCollectionLevel = modelSetData->modelSetList[1]->achieveLevel;
    lastCollectionLevel = modelSetData->modelSetList.back()->achieveLevel;
}

void CollectionProgressScreen::OnDisable() {
    if (fillHapticsOn) StopFillHaptics();
}

void CollectionProgressScreen::StartFillHaptics() {
    fillHapticsOn = true;
    VibrationInitiator::Instance()->UpdateVibrationByType(VibrationInitiator::VibrationPalleteType::CollectionProgress);
}

void CollectionProgressScreen::StopFillHaptics() {
    // Cleared with the stop, so that a later OnDisable does not cut off a vibration started
    // elsewhere.
    fillHapticsOn = false;
    VibrationInitiator::Instance()->StopVibration();
}

void CollectionProgressScreen::Show(bool immediately) { UI::ScreenFade::In(tweener, *this, *group, immediately); }

void CollectionProgressScreen::Hide(bool immediately) {
    UI::ScreenFade::Out(tweener, *this, *group, immediately, [this] {
        group->SetAlpha(0);
        gameObject().SetActive(false);
    });
}

void CollectionProgressScreen::UpdateProgress() {
    // The running animation is stopped first, or two sequences would drive the same fill and
    // buttons.
    progressSequence.Stop();
    progressSequence = StartSequence(ProgressSequence());
}

CollectionProgressScreen::Periods CollectionProgressScreen::CalculatePeriods(int level) const {
    Periods periods;
    if (!modelSetData) return periods;
    // Sorts a copy, so the shared list keeps its order; sets with equal levels stay in list order.
    std::vector<std::shared_ptr<ModelSet>> sets = modelSetData->modelSetList;
    std::stable_sort(sets.begin(), sets.end(), [](const auto& a, const auto& b) { return a->achieveLevel < b->achieveLevel; });
    std::shared_ptr<ModelSet> current;
    // Stops one short of the end because each candidate needs a successor as its target; an empty
    // or single list skips the loop.
    for (size_t i = 0; i + 1 < sets.size(); ++i) {
        // The last match wins. Testing level - 1 keeps a set just reached as the target: with sets
        // at 0, 5 and 9, level 5 fills from 0.8 to 1 toward the set at 5, while level 7 fills from
        // 0.25 to 0.5 toward the one at 9.
        if (level - 1 >= sets[i]->achieveLevel) {
            current = sets[i];
            periods.target = sets[i + 1];
        }
    }
    if (!current) {
        engine::Log::Error(engine::Format("CollectionProgressScreen: no set of {0} is unlocked before level {1}; "
                                          "there is no progress to show",
                                          sets.size(), level));
        return periods;
    }
    float a = static_cast<float>(current->achieveLevel);
    float b = static_cast<float>(periods.target->achieveLevel);
    periods.from = InverseLerp(a, b, static_cast<float>(level - 1));
    periods.to = InverseLerp(a, b, static_cast<float>(level));
    engine::Log::Info(engine::ToText(periods.from) + " -> " + engine::ToText(periods.to));
    return periods;
}

engine::Sequence CollectionProgressScreen::ProgressSequence() {
    // Everything an earlier run may have left on goes off before the first exit, so each run
    // starts from the same state.
    SetShown(shine.get(), false);
    SetTapToContinue(false);
    SetShown(okButton.get(), false);
    if (adsMediator) adsMediator->Disable();

    Periods periods = CalculatePeriods(PlayerData::Instance()->level.Value());
    if (!periods.target) {
        // With nothing to fill, the tap area is the way on from the screen.
        SetTapToContinue(true);
        co_return;
    }
    ShowPictures(*periods.target);
    float fill = periods.from;
    SetShown(ingredientInfoRT.get(), true);
    if (periods.to < 1) {
        SetShown(ingredientProgressRT.get(), true);
    } else {
        // Stored before the animation, so the new set is known even if the screen is put away
        // during the fill.
        GameStash::newSet = periods.target;
        GameStash::newSetType = periods.target->setType;
    }
    DisplayFill(fill);
    co_await engine::Wait(kBeforeFill);

    StartFillHaptics();
    engine::Tween filling = engine::Tweens::Virtual(*this, fill, periods.to, kFillDuration, [this](float value) { DisplayFill(value); });
    co_await filling;
    // Writes the exact end value, so the label and picture do not depend on the tween's last step.
    DisplayFill(periods.to);

    StopFillHaptics();
    // Reaching the target's level divides a difference by itself, which gives exactly 1, so the
    // comparison needs no tolerance.
    bool unlocked = periods.to >= 1;
    if (unlocked) {
        PlayUnlockEffect();
        Sound::Instance()->NextEggReady();
    }
    co_await engine::Wait(delayAfterFill);

    // One ending is chosen: a tap for a partial fill, the ad offer for a full one when the
    // configuration value is 1 and ads are not off, and the plain claim button otherwise.
    if (!unlocked) SetTapToContinue(true);
    else if (Moravel::gameConfig().rewardNewCollection == 1 && !GameStash::isAdsOff) OfferClaim();
    else ShowClaimButton();
}

void CollectionProgressScreen::ShowPictures(const ModelSet& target) {
    if (closedImage) closedSprite.Show(*closedImage, target.progressBackSprite);
    if (openedImage) openedSprite.Show(*openedImage, target.progressForSprite);
}

void CollectionProgressScreen::DisplayFill(float value) {
    // A hair over, so that a fill of exactly 0.29 does not read 28 through rounding.
    int percent = static_cast<int>(std::floor(static_cast<double>(value) * 100 + 1e-4));
    if (openProgressTMP) openProgressTMP->SetText(std::to_string(percent) + "%");
    if (openedImage) openedImage->SetFillAmount(value);
}

void CollectionProgressScreen::SetTapToContinue(bool on) {
    SetShown(pointerDetecter.get(), on);
    SetShown(tapToContinueTMP.get(), on);
}

void CollectionProgressScreen::PlayUnlockEffect() {
    if (closedImage) UI::ScalePop::Play(closedImage->transform(), 0.1f, 1, 0.2f);
    if (openedImage) {
        engine::Transform& picture = openedImage->transform();
        // The stages are spelled out here to place the vibration between them, at the peak of the
        // pop.
        engine::TweenSequence pop = engine::Tweens::Sequence(picture);
        pop.Append(engine::Tweens::Scale(picture, UI::ScalePop::kOvershoot, 0.1f));
        pop.AppendCallback([] { VibrationInitiator::Instance()->QuickVibrate(); });
        pop.Append(engine::Tweens::Scale(picture, 1, 0.2f));
    }
    SetShown(ingredientProgressRT.get(), false);
    if (shine) {
        // Scaled to zero before it is switched on, so it does not appear at full size before
        // growing.
        shine->transform().SetLocalScale(engine::Vector3::zero());
        SetShown(shine.get(), true);
        engine::Tweens::Scale(shine->transform(), 1, 0.3f);
    }
}

void CollectionProgressScreen::ShowClaimButton() {
    if (!okButton) return;
    okButton->transform().SetLocalScale(engine::Vector3::zero());
    SetShown(okButton.get(), true);
    UI::ScalePop::Play(okButton->transform(), 0.1f, 1, 0.2f);
}

void CollectionProgressScreen::OfferClaim() {
    if (!adsMediator) {
        engine::Log::Error("CollectionProgressScreen: no offer widget to claim the new set through; the claim button shows");
        // Falls back to the button, since a full picture has no tap area and the player could not
        // go on.
        ShowClaimButton();
        return;
    }
    adsMediator->ShowOffer(kNewCollectionPlacement);
    adsMediator->SetAction(*this, [this](AdsMediator::ResultMediator result) { OnOfferResult(result); });
}

void CollectionProgressScreen::OnOfferResult(AdsMediator::ResultMediator result) {
    // AdsDone removes the offer and leaves the claim to the button; other results claim at once.
    if (result != AdsMediator::ResultMediator::AdsDone) {
        OnClaim();
        return;
    }
    adsMediator->Disable();
    ShowClaimButton();
}

void CollectionProgressScreen::OnClaim() {
    VibrationInitiator::Instance()->QuickVibrate();
    Sound::Instance()->NextPhase();
    OnOkButtonClick.Raise();
}

void CollectionProgressScreen::SetShown(engine::Component* component, bool shown) {
    // Accepts null, so callers can pass optional references unchecked. It switches the component's
    // whole object, children included.
    if (component) component->gameObject().SetActive(shown);
}
