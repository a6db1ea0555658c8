/*
 * Runs one tray slot: Initialize stores the sticker, decides whether the slot starts open, pops it
 * into view and fills the image. A flip-book sticker starts closed unless ads are off, and the
 * AdsDone result opens it. While enabled, the slot listens to its image's events, which drive the
 * grip animation and mark the slot used.
 */
#include "game/phases/sticker/UISticker.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSet.h"
#include "game/interface/Moravel.h"
#include "game/interface/ScalePop.h"
#include "game/phases/sticker/UIStickerImage.h"

namespace {

// The last return covers a value outside the listed results, so the log line still has text.
std::string_view ResultName(AdsMediator::ResultMediator result) {
    switch (result) {
    case AdsMediator::ResultMediator::NoThanks: return "NoThanks";
    case AdsMediator::ResultMediator::AdsDone: return "AdsDone";
    case AdsMediator::ResultMediator::AdsAbort: return "AdsAbort";
    }
    return "Unknown";
}

} // namespace

void UISticker::OnCreate() {
    if (animator) animator->SetFloat("offset", engine::Random::Range(0.0f, 1.0f));
}

void UISticker::OnEnable() {
    stickerImage->OnTouchDown.Add(this, &UISticker::OnTouchDownHandler);
    stickerImage->OnTouchUp.Add(this, &UISticker::OnTouchUpHandler);
    stickerImage->OnUsed.Add(this, &UISticker::OnStickerUsedHandler);
}

// Mirrors OnEnable handler for handler, so that disabling and enabling the slot again does not
// leave a handler attached twice.
void UISticker::OnDisable() {
    if (!stickerImage) return;
    stickerImage->OnTouchDown.Remove(this, &UISticker::OnTouchDownHandler);
    stickerImage->OnTouchUp.Remove(this, &UISticker::OnTouchUpHandler);
    stickerImage->OnUsed.Remove(this, &UISticker::OnStickerUsedHandler);
}

void UISticker::Initialize(const ::StickerInfo& info) {
    stickerInfo = info;
    if (rewardInfo) rewardInfo->SetActive(info.isFlipBook);
    // With ads off even a flip-book sticker opens at once; its badge, set above, still shows.
    if (GameStash::isAdsOff) {
        SetOfferShown(false);
        SetIsOpen(true);
    } else {
        SetOfferShown(info.isFlipBook);
        if (info.isFlipBook) {
            SetIsOpen(false);
            ShowOffer(info);
        }
    }
    // The earlier tween is stopped first, or it would go on writing the scale that is reset to
    // zero here.
    scaleTween.Kill();
    transform().SetLocalScale(engine::Vector3::zero());
    scaleTween = UI::ScalePop::Play(transform(), kPopUpDuration, 1.0f, kPopSettleDuration);
    stickerImage->Initialize(info);
}

void UISticker::SetOfferShown(bool shown) {
    if (adsMediator) adsMediator->gameObject().SetActive(shown);
}

void UISticker::SetIsOpen(bool open) {
    isOpen = open;
    stickerImage->SetIsUseable(open);
}

void UISticker::ShowOffer(const ::StickerInfo& info) {
    if (!adsMediator) return;
    adsMediator->Disable();
    adsMediator->ShowOffer(kEpicOfferPlacement);
    adsMediator->SetAction(*this, [this](AdsMediator::ResultMediator result) { OnAdsMediatorResult(result); });
}

// NoThanks and AdsAbort are only logged, so the slot stays closed and the offer stays up. The slot
// opens before the set is checked: the player gets the sticker even when nothing can be tracked.
void UISticker::OnAdsMediatorResult(AdsMediator::ResultMediator result) {
    engine::Log::Info(std::string(ResultName(result)));
    if (result != AdsMediator::ResultMediator::AdsDone) return;
    SetOfferShown(false);
    SetIsOpen(true);
    // A tray filled without a chosen set has no toy set to report the reward under.
    if (!GameStash::set) return;
    const std::string item = GameStash::set->FullTag() + "_" + stickerInfo.rewardKey;
    const int count = GameStash::set->CountOfGettedModels();
    Moravel::trackItem(item, count, SourceType::Ads);
    engine::Log::Info("Reward success: " + item + ", " + std::to_string(count));
}

void UISticker::OnTouchDownHandler() {
    if (animator) animator->SetTrigger("grip");
}

void UISticker::OnTouchUpHandler() {
    if (animator) animator->SetTrigger("ungrip");
}

// Runs inside the image's SetAsUsed. Only the image object is switched off; the slot stays active
// and answers IsUsed from its own flag.
void UISticker::OnStickerUsedHandler() {
    if (stickerInfo.isFlipBook && rewardInfo)
        engine::Tweens::Scale(rewardInfo->transform(), 0.0f, kBadgeShrinkDuration);
    isUsed = true;
    GameStash::stickersUsed += 1;
    stickerImage->gameObject().SetActive(false);
}

// Initialize's pop in reverse: target scale 0, with the two durations swapped.
void UISticker::Hide() {
    scaleTween.Kill();
    scaleTween = UI::ScalePop::Play(transform(), kPopSettleDuration, 0.0f, kPopUpDuration);
}

void UISticker::SetRaycastTargetAs(bool state) { stickerImage->Image().SetRaycastTarget(state); }
