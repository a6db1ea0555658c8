#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/sequence/Sequence.h"
#include "game/core/ILevelPhase.h"

namespace engine {
class Camera;
}
namespace UI {
class ChoicePhaseScreen;
class TutorialsScreen;
} // namespace UI
class ChoicePoint;
class Egg;
class EpicBubble;
class ItemChooser;
class LevelPhase;

// The first step of every level: the player drags an egg of the heap into the choice zone, sees
// its epic chance and accepts it; the zone then hands the egg and its set to the level.
class ChoicePhase : public engine::Behaviour, public ILevelPhase {
public:
    static constexpr float kCameraDuration = 1;
    static constexpr float kHideDelay = 1;
    static constexpr const char* kInterstitialPlace = "ad_interstitial_egg_choosed";

    engine::Ref<engine::Camera> phaseView;
    engine::Ref<ItemChooser> itemChooser;
    engine::Ref<ChoicePoint> choicePoint;
    engine::Ref<EpicBubble> epicBubble;
    float tutorialRepeatDelay = 3;
    engine::Ref<UI::ChoicePhaseScreen> phaseScreen;
    bool isButtonShowed = false;
    engine::Ref<UI::TutorialsScreen> tutorialScreen;
    bool isTutorialActive = false;
    engine::SequenceHandle tutorialCor;
    bool isCompleted = false;

    int GetResult() const { return 100; }
    bool IsInWidget() const { return false; }

    engine::Transform& Transform() override { return transform(); }
    engine::Event<>& OnComplete() override { return onComplete; }
    void Initialize(const LevelPhase& levelPhase) override;
    void Play() override;
    void End() override;
    void Clear() override;

    void OnAcceptButtonClickHandler();
    void OnSelectEggHandler(Egg& egg);
    void OnSelectDroppedEggHandler(Egg& egg);
    void OnDeselectEggHandler(Egg& egg);

    void SelectTutorialOnStart();
    void ShowTutorial();
    void HideTutorial();
    void ShowDelayTutorial();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence DelayedShowTutorial();
    engine::Sequence Hiding();
    void ShowBubbleAndButton(float percent);
    bool InterstitialIsDue() const;

    engine::Event<> onComplete;
};
