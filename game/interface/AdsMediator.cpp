/*
 * Runs a rewarded offer from loading to result. ShowOffer stores the key and resets the widget,
 * OnUpdate polls until an ad is ready, TakeOffer opens it, and OnAdsClosed or OnNoThanks reports
 * the outcome. isRewardedAvailable halts the poll, while isClickAvailable marks a ready ad that no
 * click has used yet. TakeOffer locks the screens' input; a failed attempt or the closing of the
 * ad unlocks it.
 */
#include "game/interface/AdsMediator.h"

#include "engine/device/Network.h"
#include "engine/log/Log.h"
#include "engine/sequence/Awaitables.h"
#include "engine/time/Time.h"
#include "game/interface/AdsWraper.h"
#include "game/interface/PopupMessage.h"
#include "game/interface/UIScreens.h"
#include "game/interface/VibrationInitiator.h"

void AdsMediator::ShowOffer(const std::string& offerKey) {
    engine::Log::Info("Show offer: " + offerKey);
    key = offerKey;
    AdsWraper::TrackRewardedOffer(key);
    ResetState(false);
}

// ShowOffer leaves the callback alone, so this may be called before or after it.
void AdsMediator::SetAction(engine::Object& owner, CallbackResult callback) {
    callbackOwner = &owner;
    callbackResult = std::move(callback);
}

void AdsMediator::ChangeDisplayInfo(engine::GameObject* progressObject, engine::GameObject* availableObject) {
    progress = progressObject;
    available = availableObject;
}

void AdsMediator::Disable() {
    SetShown(progress, false);
    SetShown(available, false);
    if (noThanks) noThanks->gameObject().SetActive(false);
    if (takeOffer) takeOffer->gameObject().SetActive(false);
    OnDisable.Raise();
}

void AdsMediator::ResetState(bool isCloseAds) {
    isRewardedAvailable = false;
    isClickAvailable = false;
    ShowLoading();
    if (takeOffer) {
        // Resets repeat on the same button; without this, one click would run TakeOffer several
        // times. It also drops listeners added elsewhere.
        takeOffer->onClick.RemoveAllListeners();
        SetButton(takeOffer, true, true);
        takeOffer->onClick.AddListener(this, &AdsMediator::TakeOffer);
    }
    if (noThanks) {
        noThanks->onClick.RemoveAllListeners();
        if (isCloseAds) {
            ArmNoThanks();
        } else {
            // A wait left from an earlier reset would show the button too soon, so the full delay
            // starts over.
            noThanksWait.Stop();
            SetButton(noThanks, false, false);
            noThanksWait = StartSequence(ShowNoThanksLater());
        }
    }
    OnResetState.Raise();
    UI::UIScreens::Instance()->SetIsInteractable(true);
}

void AdsMediator::OnUpdate() {
    // Clearing isRewardedAvailable is enough to start the poll again.
    if (key.empty() || isRewardedAvailable) return;
    if (progress) progress->transform().SetLocalEulerAngles({0, 0, angle});
    if (engine::Time::time() - time <= kPollInterval) return;
    // Eight steps of 45 degrees make a turn, so at 0.1 s a step it takes at least 0.8 s.
    angle += kSpinnerStep;
    time = engine::Time::time();
    if (IsConnected() && AdsWraper::IsRewardedAvailable(key)) ShowReady();
}

void AdsMediator::TakeOffer() {
    OnClick.Raise();
    UI::UIScreens::Instance()->SetIsInteractable(false);
    if (!IsConnected()) ShowNoInternetPopup();
    // Asked afresh, because the ad or the connection may have gone since the poll found it ready.
    isRewardedAvailable = IsConnected() && AdsWraper::IsRewardedAvailable(key);
    if (!isRewardedAvailable) {
        isClickAvailable = false;
        ShowLoading();
        // Offline the button stays live, so another click can try again and show the popup; online
        // it waits for ShowReady to enable it.
        if (takeOffer) takeOffer->SetInteractable(!IsConnected());
        UI::UIScreens::Instance()->SetIsInteractable(true);
        OnLoadOffer.Raise();
        return;
    }
    // Found ready before the poll did: take it as found. An ad already open keeps the UI locked.
    if (!isClickAvailable) {
        if (AdsWraper::IsAdsProcess()) return;
        ShowReady();
    }
    // From here until the ad closes, another call finds this false and stops at the IsAdsProcess
    // check above.
    isClickAvailable = false;
    if (takeOffer) takeOffer->SetInteractable(false);
    // The widget may be destroyed while the ad is open; the weak reference detects that, and the
    // input is still unlocked.
    AdsWraper::ShowRewarded(key, [self = engine::Ref<AdsMediator>(this)](bool watched) {
        if (self) self->OnAdsClosed(watched);
        else UI::UIScreens::Instance()->SetIsInteractable(true);
    });
    SetButton(noThanks, false, false);
    VibrationInitiator::Instance()->QuickVibrate();
}

void AdsMediator::OnAdsClosed(bool watched) {
    // An offer taken within the delay leaves the wait running. It would bring the button back
    // after a watched ad, and ResetState(true) does not stop it.
    noThanksWait.Stop();
    if (watched) SetShown(noThanks ? &noThanks->gameObject() : nullptr, false);
    else ResetState(true);
    UI::UIScreens::Instance()->SetIsInteractable(true);
    ResultMediator result = watched ? ResultMediator::AdsDone : ResultMediator::AdsAbort;
    // Reported after the reset and the unlock, so that a callback starting a new offer does not
    // have its state overwritten here.
    Report(result);
    OnResult.Raise(result);
}

void AdsMediator::OnNoThanks() {
    if (takeOffer) takeOffer->SetInteractable(false);
    if (noThanks) noThanks->SetInteractable(false);
    // A refusal goes to the owner's callback alone; OnResult is raised when an ad closes.
    Report(ResultMediator::NoThanks);
    VibrationInitiator::Instance()->QuickVibrate();
}

void AdsMediator::Report(ResultMediator result) {
    if (callbackResult && callbackOwner) callbackResult(result);
}

bool AdsMediator::IsConnected() { return engine::Network::reachability() != engine::NetworkReachability::NotReachable; }

void AdsMediator::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void AdsMediator::SetButton(const engine::Ref<engine::Button>& button, bool shown, bool interactable) {
    if (!button) return;
    button->SetInteractable(interactable);
    button->gameObject().SetActive(shown);
}

void AdsMediator::ShowReady() {
    if (takeOffer) takeOffer->SetInteractable(true);
    isRewardedAvailable = true;
    isClickAvailable = true;
    SetShown(available, true);
    SetShown(progress, false);
}

void AdsMediator::ShowLoading() {
    SetShown(available, false);
    SetShown(progress, true);
}

// Needs a live noThanks, which both callers check first.
void AdsMediator::ArmNoThanks() {
    SetButton(noThanks, true, true);
    noThanks->onClick.AddListener(this, &AdsMediator::OnNoThanks);
}

engine::Sequence AdsMediator::ShowNoThanksLater() {
    // Real time, so a paused or slowed game does not hold the button back.
    co_await engine::WaitRealtime(TIME_SHOW_NO_TAHNKS);
    if (noThanks) ArmNoThanks();
}

void AdsMediator::ShowNoInternetPopup() {
    if (auto* popup = UI::UIScreens::Instance()->GetElement<PopupMessage>()) popup->Show(std::string(KEY_MESSAGE_NO_INTERNET_CONNECTION));
    else engine::Log::Error("AdsMediator: no PopupMessage on the canvas to say there is no internet connection");
}
