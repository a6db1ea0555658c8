#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"

// The rewarded-offer widget: a take-offer button whose spinner turns until an ad is ready, and
// a no-thanks button shown only after a while of real time. It tells its owner how the offer
// ended.
class AdsMediator : public engine::Behaviour {
public:
    enum class ResultMediator { NoThanks = 0, AdsDone = 1, AdsAbort = 2 };
    using CallbackResult = std::function<void(ResultMediator)>;

    static inline float TIME_SHOW_NO_TAHNKS = 3;
    static constexpr const char* KEY_MESSAGE_NO_INTERNET_CONNECTION = "no_internet_connection_message";
    // How often the spinner steps and the ad is looked for, in game time.
    static constexpr float kPollInterval = 0.1f;
    static constexpr float kSpinnerStep = 45;

    void ShowOffer(const std::string& offerKey);
    // The result goes to `callback` only while `owner` lives, so an owner that is gone (a phase
    // cleared by its own restart) hears nothing.
    void SetAction(engine::Object& owner, CallbackResult callback);
    void SetKey(const std::string& offerKey) { key = offerKey; }
    void ChangeDisplayInfo(engine::GameObject* progressObject, engine::GameObject* availableObject);
    void Disable();
    // Arms the offer again; with `isCloseAds` the no-thanks button comes back at once.
    void ResetState(bool isCloseAds);
    void TakeOffer();
    void OnNoThanks();

    engine::Event<> OnDisable;
    engine::Event<> OnClick;
    engine::Event<> OnLoadOffer;
    engine::Event<> OnResetState;
    engine::Event<ResultMediator> OnResult;

    std::string key;
    engine::Ref<engine::GameObject> progress;
    engine::Ref<engine::GameObject> available;
    engine::Ref<engine::Button> takeOffer;
    engine::Ref<engine::Button> noThanks;
    float angle = 0;
    float time = 0;
    bool isRewardedAvailable = false;
    bool isClickAvailable = false;

protected:
    void OnUpdate() override;

private:
    static bool IsConnected();
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    static void SetButton(const engine::Ref<engine::Button>& button, bool shown, bool interactable);
    void ShowReady();
    void ShowLoading();
    void ArmNoThanks();
    engine::Sequence ShowNoThanksLater();
    void ShowNoInternetPopup();
    void OnAdsClosed(bool watched);
    void Report(ResultMediator result);

    CallbackResult callbackResult;
    engine::Ref<engine::Object> callbackOwner;
    engine::SequenceHandle noThanksWait;
};
