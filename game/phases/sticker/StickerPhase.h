#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Ray.h"
#include "engine/sequence/Sequence.h"
#include "game/core/ILevelPhase.h"
#include "game/phases/assembly/StickerSetData.h"

namespace engine {
class Camera;
class MeshFilter;
class ParticleSystem;
class RenderPipelineSettings;
class Transform;
} // namespace engine
namespace UI {
class StickerContainerWidget;
class StickerPhaseScreen;
class TutorialsScreen;
} // namespace UI
class LevelPhase;
class LinkModel;
class Sticker;
class StickerModel;
class UISticker;
class UIStickerImage;

// The decoration step: the assembled toy before the camera, stickers dragged out of the tray onto
// it, each stuck one projected and saved; completes on Next or once the tray is used up.
class StickerPhase : public engine::Behaviour, public ILevelPhase {
public:
    static constexpr float kCameraDuration = 0.5f;
    static constexpr float kRayLength = 50;
    static constexpr float kImageFadeDuration = 0.1f;
    static constexpr float kFirstShakeDelay = 2;
    static constexpr float kShakeDelay = 4;
    static constexpr float kShakeRepeat = 4.5f;
    static constexpr float kFxDelay = 0.8f;
    static constexpr float kCompleteDelay = 1.7f;
    static constexpr engine::Vector3 kStickerSpawn{0, -5, 0};
    static constexpr const char* chunkName = "Sticker";
    static constexpr int chunkNumber = 5;
    static constexpr const char* kInterstitialPlacement = "ad_interstitial_sticker_phase_completed";

    engine::Ref<engine::Camera> phaseView;
    engine::Ref<StickerModel> stickerModel;
    engine::ObjectTemplate stickerPrefab;
    uint32_t layerMask = 0;
    engine::Ref<engine::ParticleSystem> stickedFx;
    std::vector<engine::Ref<engine::ParticleSystem>> completeFxes;
    int stickersToOpenButton = 1;
    float tutorialRepeatDelay = 3;
    engine::Ref<UI::StickerContainerWidget> stickerContainerWidget;
    engine::Ref<UI::StickerPhaseScreen> phaseScreen;
    engine::Ref<UI::TutorialsScreen> tutorialScreen;
    bool isButtonOpened = false;
    engine::Ref<LinkModel> linkModel;
    engine::Ref<Sticker> activeSticker;
    std::shared_ptr<StickerSetData> activeStickerSetData;
    int stickerId = 0;
    // None until a held frame of the current drag has cast one.
    std::optional<engine::Ray> ray;
    engine::Ref<UIStickerImage> activeUIStickerImage;
    bool isCompleted = false;
    bool isAnimationStopped = false;
    bool isTutorialActive = false;
    engine::SequenceHandle tutorialCor;
    std::vector<engine::Ref<UISticker>> uiStickers;
    bool isHandlersCleared = false;
    bool isUiStickerShow = false;
    engine::RenderPipelineSettings* _urpAsset = nullptr;
    // Held from its start until a touch begins, even after it ended on its own.
    std::optional<engine::SequenceHandle> shakeCor;
    bool isShakeScrollShowed = false;
    engine::Event<> onComplete;

    engine::Transform& Transform() override { return transform(); }
    engine::Event<>& OnComplete() override { return onComplete; }
    void Initialize(const LevelPhase& levelPhase) override;
    void Play() override;
    void End() override;
    void Clear() override;

    void OnUIStickerPick(UIStickerImage& image);
    void OnNextButtonClickHandler();
    void OnModelCompleteHandler();
    void ToNextSticker();
    void ActivateStickerSet();
    void SelectTutorialOnStart();
    void ShowTutorial();
    void HideTutorial();
    void StartShakeScroll(float delay);
    void StopShakeScroll();
    void ShowDelayTutorial();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    // The toy under the phase's own object, set up as the assembly step would have left it.
    void TakeOwnToy();
    void FillTray();
    void MoveCamera();
    void FollowImage();
    void ReleaseImage();
    void StickActiveSticker();
    void ReportLostEpicSticker() const;
    void ShowInterstitial() const;
    std::vector<engine::Ref<engine::MeshFilter>> TargetMeshes() const;
    engine::Sequence SnapshotDepth();
    engine::Sequence ShakeScroll(float delay);
    engine::Sequence DelayedShowTutorial();
    engine::Sequence DelayedCompleteDetect();
    engine::Sequence CompleteNextFrame();
    void UnsubscribeNextButton();
    void SetCameraDepth(bool on);

    bool depthSnapshotOn = false;
};
