#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/IScreenElement.h"
#include "game/phases/assembly/StickerInfo.h"
#include "game/phases/assembly/StickerSetData.h"

namespace engine {
class ScrollRect;
}
class UISticker;
class UIStickerImage;

namespace UI {

// The sticker phase's tray: six slots of draggable sticker images, in one fixed container, or,
// with the remote "scrollStickers" on, in a horizontally scrolling strip of one container per
// set. It judges every press: a grip of the image under it (at once when the tray does not
// scroll), or, after a short hold, a scroll when the press moved far and mostly sideways.
class StickerContainerWidget : public engine::Behaviour, public IScreenElement {
public:
    static constexpr int kSlotsPerSet = 6;
    // Under the reward rule the last slot shows this info, the set's epic sticker.
    static constexpr int kRewardInfoIndex = 6;

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::RectTransform> stickerContainerA;
    engine::Ref<engine::RectTransform> stickerContainerB;
    engine::Ref<engine::GameObject> scrollPanel;
    engine::ObjectTemplate uiStickerPrefab;
    engine::ObjectTemplate stickerContainerPrefab;
    float timeToDetectSticker = 0.2f;
    float magnitudeToDetectGrip = 50;

    void InitializeUIStickers(const std::vector<StickerInfo>& stickerInfos);
    void InitializeUIStickers(const std::vector<std::shared_ptr<StickerSetData>>& stickerSetDatas);

    const std::vector<engine::Ref<UISticker>>& ActiveUIStickers() const { return activeUIStickers; }
    const std::vector<engine::Ref<engine::RectTransform>>& Containers() const { return containers; }
    // The share of the tray's images already stuck, 0 for an empty tray.
    float CompletePercent() const;
    UIStickerImage* GrippedSticker() const { return grippedSticker.get(); }

    void ShakeAnimation();
    void IdleAnimation();

    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    // The infos a set's slots show, in slot order.
    static std::vector<StickerInfo> ChooseSlotInfos(const std::vector<StickerInfo>& infos);
    static bool UsesRewardRule(size_t infoCount);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void CheckForGrippSticker(engine::Vector3 position);
    void UpdateGrippedSticker(engine::Vector3 position);
    void UnholdGrippedSticker();
    void SetScrollAs(bool state);
    void InitializeStickerInfos(const std::vector<StickerInfo>& stickerInfos, engine::RectTransform& container);
    void HideActiveUIStickers();
    void HideActiveUIContainers();
    void OnEndHide();
    void OnEndShow() {}

    std::vector<engine::Ref<UISticker>> activeUIStickers;
    std::vector<engine::Ref<UIStickerImage>> stickerImages;
    engine::Tween tweener;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Vector3 startMousePosition{};
    engine::Vector3 currentMousePosition{};
    engine::Vector3 deltaMousePosition{};
    float deltaMouseMagnitude = 0;
    float currentTimeToSticker = 0;
    engine::Ref<UIStickerImage> grippedSticker;
    engine::Ref<engine::Canvas> canvas;
    bool isStickerTracked = false;
    std::vector<engine::Ref<engine::RectTransform>> containers;
    engine::Ref<engine::Animator> animator;
};

} // namespace UI
