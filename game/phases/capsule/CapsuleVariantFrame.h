#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/core/ILevelPhase.h"
#include "game/core/ModelInfo.h"
#include "game/interface/AdsMediator.h"
#include "game/interface/VibrationInitiator.h"

namespace engine {
class Camera;
class ParticleSystem;
class Transform;
} // namespace engine
namespace UI {
class TutorialsScreen;
}
class EpicToyScreen;
class LevelPhase;
class LinkModel;

// What every capsule variant shares: the opening time moved by holds and taps, the threshold
// after which the capsule opens by itself, the epic-toy offer with its results and reports,
// the toy hand-out, the tutorial overlay and the end. A variant gives its prop and its own
// steps through the hooks below.
class CapsuleVariantFrame : public engine::Behaviour, public ICapsulePhase {
public:
    static constexpr float kCameraDuration = 0.5f;
    static constexpr float kTapTweenDuration = 0.2f;
    static constexpr float kOfferDelay = 1.5f;
    static constexpr float kHidingDelay = 1;
    static constexpr const char* kOfferKey = "ad_rewarded_epic_toy";

    engine::Ref<engine::Camera> phaseView;
    VibrationInitiator::VibrationPalleteType vibrationType = VibrationInitiator::VibrationPalleteType::CapsuleOpen;
    float animationSpeedRise = 3;
    float animationSpeedDrop = 3;
    float openDetectTime = 0.9f;
    engine::Vector3 openRotateAngle;
    float openRotateDuration = 0;
    engine::AnimationCurve openRotateCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float delayToRotate = 0;
    // The toy; a toy placed in the template stands in when no set was chosen.
    engine::Ref<LinkModel> linkModel;
    float tapAnimationSpeedRise = 5;
    float clickDetectTime = 0.1f;
    engine::Ref<engine::ParticleSystem> holdFx;
    engine::Ref<engine::ParticleSystem> openFx;
    engine::Ref<engine::ParticleSystem> openEpicFx;
    bool needSetOpenFxEmission = true;
    float tutorialRepeatDelay = 3;
    bool smoothLinkedModelScale = false;

    engine::Ref<EpicToyScreen> epicToyScreen;
    engine::Ref<AdsMediator> adsMediator;
    bool isCompleted = false;
    bool isCapsuleOpenDetected = false;
    bool isCapsuleFullOpen = false;
    bool isHoldFxActive = false;
    std::vector<engine::Ref<engine::Transform>> useablePartTransforms;
    std::shared_ptr<ModelInfo> modelInfoFromStash;
    engine::Ref<UI::TutorialsScreen> tutorialScreen;
    bool isTutorialActive = false;
    engine::SequenceHandle tutorialCor;
    float currentClickTime = 0;
    bool openFxExecuted = false;
    engine::Tween tapTweener;
    bool isHolding = false;

    engine::Transform& Transform() override { return transform(); }
    engine::Event<>& OnComplete() override { return onComplete; }
    engine::Event<>& OnEpicDiscard() override { return onEpicDiscard; }
    engine::Event<>& OnCapsuleOpened() override { return onCapsuleOpened; }
    void Initialize(const LevelPhase& levelPhase) override;
    void Play() override;
    void End() override;
    void Clear() override;

    int GetResult() const { return 100; }
    // Bound to interface events only.
    void ShowDelayTutorial();
    // The widget's answer to the epic-toy offer.
    void OnAdsMediatorResult(AdsMediator::ResultMediator result);
    bool IsEpic() const { return modelInfoFromStash && modelInfoFromStash->isEpic; }

protected:
    // The prop.
    virtual float OpeningTime() const = 0;
    virtual void AddOpeningTime(float addTime) = 0;
    virtual engine::Transform* CapsuleTransform() const = 0;
    virtual engine::Transform* ToysPoint() const = 0;
    virtual void HideCapsuleShell() = 0;
    // The variant's own steps.
    virtual void SetHoldSound() = 0;
    // The opening time reached the threshold, from a hold or a tap.
    virtual void ReachThreshold() = 0;
    // Pointer up; `pastThreshold` once the capsule opens by itself.
    virtual void ReleaseHoldSound(bool pastThreshold) = 0;
    virtual void BeforeLoot() {}

    void CheckForModelInStash();
    // Held or released before the threshold.
    void StepBeforeThreshold();
    // The epic or the plain open effect.
    void PlayOpenFx();
    void OnCapsuleFullOpen();
    void HoldFxEmission(bool enabled);
    void HideTutorial(bool forceHide);
    // The collection knows a toy by its asset name; the rocket's late toy keeps its template's name.
    enum class ToyName { Asset, Template };
    // The toy of the chosen set, from its preloaded template; null, with an error, when that has no toy.
    LinkModel* InstantiateStashedToy(ToyName naming);

    engine::Event<> onComplete;
    engine::Event<> onEpicDiscard;
    engine::Event<> onCapsuleOpened;

private:
    void InitializeHandlers();
    void ResetHandlers();
    void OnTouchDownHandler(engine::PointerEventData& eventData);
    void OnTouchDragHandler(engine::PointerEventData& eventData);
    void OnTouchUpHandler(engine::PointerEventData& eventData);
    void StartTapTween();
    void OnTapTweenUpdate(float speed);
    bool IsTapTweenActive() const { return tapTweener.IsActive(); }

    engine::Sequence DelayedShowOffer();
    void OnRewardWatched();
    void OnRewardDiscarded();
    void TrackItemGet() const;
    void TrackItemLoss() const;
    void TrackLevelLoss() const;
    std::string ItemName() const;
    int ItemCount() const;

    engine::Sequence GetLoot();
    void OpenRotate();
    void InitializeModelFromStash();
    void UseTemplateToy();
    void DropParts();

    void SelectTutorialOnStart();
    void ShowTutorial();
    engine::Sequence DelayedShowTutorial();
    engine::Sequence Hiding();
};
