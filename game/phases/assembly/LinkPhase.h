#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/sequence/Sequence.h"
#include "game/core/ILevelPhase.h"

namespace engine {
class Camera;
class ParticleSystem;
class Transform;
} // namespace engine
namespace UI {
class TutorialsScreen;
}
class LevelPhase;
class LinkModel;
class ModelPartsContainer;
class PartLinker;

// The assembly step: the toy's loose parts laid out before the camera, dragged one by one into
// their slots; completes once the toy reports every part in.
class LinkPhase : public engine::Behaviour, public ILevelPhase {
public:
    static constexpr float kCameraDuration = 1;
    static constexpr float kFxDelay = 0.8f;
    static constexpr float kCompleteDelay = 1.7f;
    static constexpr const char* chunkName = "Link";
    static constexpr int chunkNumber = 4;

    engine::Ref<engine::Camera> phaseView;
    engine::Ref<engine::Transform> modelSpot;
    engine::Ref<PartLinker> partLinker;
    engine::Ref<ModelPartsContainer> partsContainer;
    // A toy of the phase's own, used when none was handed over.
    engine::Ref<LinkModel> linkModel;
    std::vector<engine::Ref<engine::ParticleSystem>> completeFxes;
    float tutorialRepeatDelay = 3;
    engine::Ref<UI::TutorialsScreen> tutorialScreen;
    bool isTutorialActive = false;
    engine::SequenceHandle tutorialCor;
    bool isCompleted = false;
    engine::Event<> onComplete;
    bool completeSoundPlayed = false;

    engine::Transform& Transform() override { return transform(); }
    engine::Event<>& OnComplete() override { return onComplete; }
    void Initialize(const LevelPhase& levelPhase) override;
    void Play() override;
    void End() override;
    void Clear() override;

    int GetResult() const { return 100; }

private:
    void OnGripHandler();
    void OnUngripHandler();
    void OnModelComplete();
    void MoveCamera();
    void OnCameraArrived();
    // The toy handed over, the phase's own, or one made from the chosen set; null with an error.
    LinkModel* TakeToy();
    LinkModel* CreateToyFromSet();
    engine::Sequence CompleteNextFrame();
    engine::Sequence Completing();
    engine::Sequence PreloadStickers();
    void SelectTutorialOnStart();
    void ShowTutorial();
    void ShowDelayTutorial();
    engine::Sequence DelayedShowTutorial();
    void HideTutorial(bool forceHide);
    void Unsubscribe();
};
