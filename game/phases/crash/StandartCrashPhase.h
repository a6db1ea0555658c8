#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector3.h"
#include "engine/sequence/Sequence.h"
#include "game/core/ILevelPhase.h"
#include "game/core/ModelSetType.h"
#include "game/interface/SoundData.h"
#include "game/phases/crash/ChocolateEgg.h"
#include "game/phases/crash/ChocolateEggSet.h"
#include "game/phases/crash/EggSpot.h"
#include "game/phases/crash/Hammer.h"

namespace engine {
class Camera;
class ParticleSystem;
class Transform;
} // namespace engine
namespace UI {
class TutorialsScreen;
}
class LevelPhase;

// The canonical crash variant: the player breaks a chocolate shell with the hammer; once every
// part is dead it hides and completes. Later variants repeat its named steps.
class StandartCrashPhase : public engine::Behaviour, public ICrashPhase {
public:
    engine::Ref<engine::Camera> phaseView;
    engine::Ref<Hammer> hammer;
    engine::Ref<EggSpot> eggSpot;
    engine::Ref<engine::Transform> chocolateEggPlace;
    engine::Ref<ChocolateEgg> chocolateEgg;
    engine::Ref<engine::Transform> hammerContainer;
    engine::Ref<engine::Transform> hammerShowPoint;
    engine::Ref<engine::Transform> hammerHidePoint;
    engine::Ref<engine::Transform> capsule;
    engine::Vector3 capsuleEndAngle;
    std::vector<engine::Ref<engine::ParticleSystem>> completeFxes;
    float tutorialRepeatDelay = 3;
    std::vector<ChocolateEggSet> chocolateEggSets;
    std::shared_ptr<SoundData> phaseStartSound;

    bool isInitialized = false;
    bool isCompelted = false;
    engine::Ref<UI::TutorialsScreen> tutorialScreen;
    bool isTutorialActive = false;
    engine::SequenceHandle tutorialCor;
    ChocolateEggSet eggSet;
    bool isHolding = false;
    bool wasDrag = false;

    engine::Transform& Transform() override { return transform(); }
    engine::Event<>& OnComplete() override { return onComplete; }
    void Initialize(const LevelPhase& levelPhase) override;
    void Play() override;
    void End() override;
    void Clear() override;

    int GetResult() const { return 100; }
    void ShowDelayTutorial();

    static constexpr float hammerShowDuration = 0.3f;
    static constexpr float hammerHideDuration = 1;
    static constexpr float hammerExitDrop = 2;
    static constexpr float cameraDuration = 0.5f;
    static constexpr float readyDelay = 0.4f;
    static constexpr float capsuleTurnDuration = 0.3f;
    static constexpr float completeDelay = 1.5f;

protected:
    void OnUpdate() override;

private:
    // The shell creation.
    void CreateChocolateEgg();
    // The first shell row of `type`, else the Monsters row (logged); null when neither exists.
    const ChocolateEggSet* ChooseEggSet(ModelSetType type) const;
    engine::Sequence CompleteWithoutShell();
    // The subscriptions.
    void InitializeHandlers();
    void ResetHandlers();
    // The tool's container: tool entry and tool exit.
    void HideHammer(bool immediate, engine::Vector3 additionalVector);
    void ShowHammer(bool immediate);
    // The phase start.
    void StartPhase();
    // The ready delay.
    engine::Sequence DelayedInitialize();
    void SelectTutorialOnStart();
    engine::Sequence DelayedShowTutorial();
    void ShowTutorial();
    void HideTutorial(bool forceHide);
    void OnTouchDownHandler(engine::PointerEventData& eventData);
    void OnTouchDragHandler(engine::PointerEventData& eventData);
    void OnTouchUpHandler(engine::PointerEventData& eventData);
    // The egg spin, every frame.
    void UpdateEggSpin();
    void OnAllEggKilledHandler();
    void OnCompleteFx();
    engine::Sequence Hiding();

    engine::Event<> onComplete;
};
