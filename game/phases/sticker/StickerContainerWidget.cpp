/*
 * Builds the tray's slots from sticker infos and turns raw mouse input into grips, drags and
 * releases of their images. Both InitializeUIStickers overloads clear the old slots and fill new
 * ones through InitializeStickerInfos, which also rebuilds stickerImages, the list that the grip
 * test and CompletePercent read. OnUpdate times each press and judges it once; a grip then
 * receives drags until the button goes up or the tray is disabled. Image handlers can call back
 * into the tray, so the grip state is settled before they run.
 */
#include "game/phases/sticker/StickerContainerWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameStash.h"
#include "game/interface/Moravel.h"
#include "game/interface/ScreenFade.h"
#include "game/interface/UIScreens.h"
#include "game/phases/sticker/UISticker.h"
#include "game/phases/sticker/UIStickerImage.h"

namespace UI {

namespace {

// The press timer adds frame times, which reach the hold time only within float error.
constexpr float kTimeTolerance = 1e-5f;

} // namespace

// The rule needs at least seven infos, since ChooseSlotInfos then reads index 6. Six infos give
// false whatever the switches say.
bool StickerContainerWidget::UsesRewardRule(size_t infoCount) {
    if (infoCount <= static_cast<size_t>(kSlotsPerSet)) return false;
    return GameStash::useRemote ? Moravel::gameConfig().rewardStickers == 1 : GameStash::useEpicStickers;
}

std::vector<StickerInfo> StickerContainerWidget::ChooseSlotInfos(const std::vector<StickerInfo>& infos) {
    if (UsesRewardRule(infos.size())) {
        // Takes infos 0 to 4 and then info 6, so info 5 is left out: eight infos yield 0, 1, 2, 3,
        // 4, 6.
        std::vector<StickerInfo> chosen(infos.begin(), infos.begin() + kSlotsPerSet - 1);
        chosen.push_back(infos[kRewardInfoIndex]);
        return chosen;
    }
    // A short set fills only the slots it has.
    const size_t count = std::min(infos.size(), static_cast<size_t>(kSlotsPerSet));
    return {infos.begin(), infos.begin() + static_cast<std::ptrdiff_t>(count)};
}

void StickerContainerWidget::OnCreate() {
    canvas = UIScreens::Instance()->canvas;
    animator = GetComponent<engine::Animator>();
    const bool scrolls = Moravel::gameConfig().scrollStickers == 1;
    if (stickerContainerA) stickerContainerA->gameObject().SetActive(!scrolls);
    if (scrollPanel) scrollPanel->SetActive(scrolls);
    if (scrolls) {
        if (scrollPanel) scrollRect = scrollPanel->GetComponent<engine::ScrollRect>();
    } else {
        // With a zero hold time the check in OnUpdate passes on the first frame of a press, while
        // the movement is still zero, so the press is judged as a grip and not as a scroll.
        timeToDetectSticker = 0;
    }
}

// A tray hidden mid-press never sees the release: the press ends here, so the next one is judged.
void StickerContainerWidget::OnDisable() {
    SetScrollAs(true);
    currentTimeToSticker = 0;
    isStickerTracked = false;
    if (grippedSticker) UnholdGrippedSticker();
}

void StickerContainerWidget::InitializeUIStickers(const std::vector<StickerInfo>& stickerInfos) {
    HideActiveUIStickers();
    InitializeStickerInfos(stickerInfos, *stickerContainerA);
}

// Makes one container per non-null set, in list order. The old slots and containers are cleared
// first because the filling below only appends.
void StickerContainerWidget::InitializeUIStickers(const std::vector<std::shared_ptr<StickerSetData>>& stickerSetDatas) {
    HideActiveUIStickers();
    HideActiveUIContainers();
    for (const std::shared_ptr<StickerSetData>& set : stickerSetDatas) {
        if (!set) continue;
        engine::GameObject& container = engine::Instantiate(stickerContainerPrefab, &stickerContainerB->transform());
        engine::RectTransform& rect = engine::RectTransform::Ensure(container);
        containers.push_back(&rect);
        InitializeStickerInfos(set->stickerInfos, rect);
    }
}

void StickerContainerWidget::InitializeStickerInfos(const std::vector<StickerInfo>& stickerInfos,
                                                    engine::RectTransform& container) {
    for (const StickerInfo& info : ChooseSlotInfos(stickerInfos)) {
        engine::GameObject& slotObject = engine::Instantiate(uiStickerPrefab, &container.transform());
        auto* slot = slotObject.GetComponentInChildren<UISticker>(true);
        if (!slot) continue;
        slot->Initialize(info);
        activeUIStickers.emplace_back(slot);
    }
    // Rebuilt from the whole slot list, not just this call's slots, so after several sets it
    // covers them all: three full sets leave 18 images.
    stickerImages.clear();
    for (const engine::Ref<UISticker>& slot : activeUIStickers)
        if (slot) stickerImages.emplace_back(&slot->UiStickerImage());
}

// Drops the grip without OnPointerUp, as the gripped image goes away with its slot.
void StickerContainerWidget::HideActiveUIStickers() {
    for (const engine::Ref<UISticker>& slot : activeUIStickers)
        if (slot) engine::Destroy(slot->gameObject());
    activeUIStickers.clear();
    stickerImages.clear();
    grippedSticker = nullptr;
}

void StickerContainerWidget::HideActiveUIContainers() {
    for (const engine::Ref<engine::RectTransform>& container : containers)
        if (container) engine::Destroy(container->gameObject());
    containers.clear();
    // Puts the strip back at its start, so a new list does not open at the old scroll offset.
    stickerContainerB->SetAnchoredPosition(engine::Vector2::zero());
}

// A fraction from 0 to 1, not a percentage: three stuck out of six give 0.5. A slot image that no
// longer exists still counts in the total but not as stuck, which keeps the result below 1.
float StickerContainerWidget::CompletePercent() const {
    if (stickerImages.empty()) return 0;
    auto isStuck = [](const engine::Ref<UIStickerImage>& image) { return image && image->IsStickered(); };
    const auto stuck = std::count_if(stickerImages.begin(), stickerImages.end(), isStuck);
    return static_cast<float>(stuck) / static_cast<float>(stickerImages.size());
}

void StickerContainerWidget::OnUpdate() {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) startMousePosition = currentMousePosition = pointer;
    if (engine::Input::GetMouseButton(0)) {
        currentMousePosition = pointer;
        deltaMousePosition = currentMousePosition - startMousePosition;
        deltaMouseMagnitude = deltaMousePosition.magnitude();
        // Capped at the hold time. With 0.2 s and frames of 0.05 s the press is judged on its
        // fourth frame.
        currentTimeToSticker =
            std::clamp(currentTimeToSticker + engine::Time::deltaTime(), 0.0f, timeToDetectSticker);
        if (currentTimeToSticker >= timeToDetectSticker - kTimeTolerance && !isStickerTracked) {
            // Marked first: a pick handler may hide the tray, which ends the press.
            isStickerTracked = true;
            // A grip needs a short or mostly vertical movement. A move of (80, 30) is about 85
            // long and sideways, so it is left to the scroll; (30, 80) is a grip. The start
            // position is tested, so the image first pressed is taken even if the pointer has left
            // it.
            if (deltaMouseMagnitude < magnitudeToDetectGrip ||
                std::abs(deltaMousePosition.x) < std::abs(deltaMousePosition.y))
                CheckForGrippSticker(startMousePosition);
        }
        // Checked again after the grip test, because a pick handler may already have cleared the
        // grip.
        if (grippedSticker) UpdateGrippedSticker(currentMousePosition);
    }
    // Resets the same state as OnDisable; a new per-press field has to be cleared in both places.
    if (engine::Input::GetMouseButtonUp(0)) {
        SetScrollAs(true);
        currentTimeToSticker = 0;
        isStickerTracked = false;
        if (grippedSticker) UnholdGrippedSticker();
    }
}

void StickerContainerWidget::CheckForGrippSticker(engine::Vector3 position) {
    const engine::Vector2 screenPoint{position.x, position.y};
    UIStickerImage* found = nullptr;
    for (const engine::Ref<UIStickerImage>& image : stickerImages) {
        if (!image || !image->IsUseable()) continue;
        if (engine::RectTransform::RectangleContainsScreenPoint(image->RTransform(), screenPoint)) {
            found = image.get();
            break;
        }
    }
    // Stored before OnPointerDown runs, so if the handler hides the tray, OnDisable finds the grip
    // and releases it.
    grippedSticker = found;
    if (!found) return;
    // Keeps the strip still while the image is dragged; the release turns scrolling back on.
    SetScrollAs(false);
    // A pick handler may rebuild or hide the tray; nothing here runs after it.
    found->OnPointerDown(screenPoint);
}

void StickerContainerWidget::UpdateGrippedSticker(engine::Vector3 position) {
    grippedSticker->OnDrag({position.x, position.y});
}

void StickerContainerWidget::UnholdGrippedSticker() {
    UIStickerImage* released = grippedSticker.get();
    // Cleared before the call, so a handler that hides the tray cannot cause a second release
    // through OnDisable.
    grippedSticker = nullptr;
    released->OnPointerUp();
}

// Does nothing in the fixed layout, where scrollRect is never assigned.
void StickerContainerWidget::SetScrollAs(bool state) {
    if (scrollRect) scrollRect->SetEnabled(state);
}

void StickerContainerWidget::ShakeAnimation() {
    if (animator) animator->SetTrigger("shake");
}

void StickerContainerWidget::IdleAnimation() {
    if (animator) animator->SetTrigger("idle");
}

void StickerContainerWidget::Show(bool immediately) {
    ScreenFade::In(tweener, *this, *group, immediately, [this] { OnEndShow(); });
}

void StickerContainerWidget::Hide(bool immediately) {
    ScreenFade::Out(tweener, *this, *group, immediately, [this] { OnEndHide(); });
}

void StickerContainerWidget::OnEndHide() {
    group->SetAlpha(0);
    gameObject().SetActive(false);
}

} // namespace UI
