#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"
#include "game/interface/AdsMediator.h"
#include "game/phases/assembly/StickerInfo.h"

class UIStickerImage;

// One slot of the sticker tray. The epic (flip-book) sticker stays locked behind a rewarded
// offer until the offer pays out; a used slot hides its image for good.
class UISticker : public engine::Behaviour {
public:
    static constexpr const char* kEpicOfferPlacement = "ad_rewarded_epic_sticker";
    static constexpr float kPopUpDuration = 0.2f;
    static constexpr float kPopSettleDuration = 0.1f;
    static constexpr float kBadgeShrinkDuration = 0.3f;

    engine::Ref<UIStickerImage> stickerImage;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> rewardInfo;
    engine::Ref<AdsMediator> adsMediator;

    void Initialize(const ::StickerInfo& info);
    void Hide();
    void SetRaycastTargetAs(bool state);

    bool IsUsed() const { return isUsed; }
    const ::StickerInfo& StickerInfo() const { return stickerInfo; }
    bool IsOpen() const { return isOpen; }
    // Also lets the image be gripped, or not.
    void SetIsOpen(bool open);
    UIStickerImage& UiStickerImage() const { return *stickerImage; }

    void OnTouchDownHandler();
    void OnTouchUpHandler();
    void OnStickerUsedHandler();
    void OnAdsMediatorResult(AdsMediator::ResultMediator result);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowOffer(const ::StickerInfo& info);
    void SetOfferShown(bool shown);

    ::StickerInfo stickerInfo;
    bool isUsed = false;
    bool isOpen = true;
    engine::Tween scaleTween;
};
