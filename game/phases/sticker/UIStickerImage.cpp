/*
 * Moves a sticker picture between its slot and the finger. OnPointerDown grips it, swaps in the
 * pick material and starts easing the offset; OnDrag follows the pointer and watches the tray
 * area; OnPointerUp restores the default material and sends it home through ReturnToDefault.
 * isHolding and wasOutOfRect carry the drag from call to call, and isUsed blocks further grips and
 * drags.
 */
#include "game/phases/sticker/UIStickerImage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTweens.h"
#include "game/core/AddressablesUtility.h"
#include "game/interface/Moravel.h"
#include "game/interface/UIScreens.h"
#include "game/phases/sticker/Sticker.h"

using Code::Utility::AddressablesUtility;

namespace {

// Each image gets its own copy, because UpdateFlipBookParametres writes this sticker's values into
// the material and would otherwise change the shared source. A missing source gives null.
std::shared_ptr<engine::Material> CopyOf(const std::shared_ptr<engine::Material>& source) {
    return source ? std::make_shared<engine::Material>(*source) : nullptr;
}

} // namespace

void UIStickerImage::OnCreate() { TakeParts(); }

// Also from Initialize: a tray filled while hidden fills images not yet created.
void UIStickerImage::TakeParts() {
    canvas = UI::UIScreens::Instance()->canvas;
    if (!canvas) canvas = GetComponentInParent<engine::Canvas>(true);
    if (canvas) canvasRT = &canvas->rectTransform();
    rTransform = engine::RectTransform::Of(gameObject());
    image = GetComponent<engine::Image>();
    // The setting decides which parent counts as the tray area. If that parent is not found,
    // layoutRectT stays empty and OnDrag follows the pointer without testing any area.
    if (Moravel::gameConfig().scrollStickers != 0) {
        scrollRect = GetComponentInParent<engine::ScrollRect>(true);
        if (scrollRect) layoutRectT = engine::RectTransform::Of(scrollRect->gameObject());
    } else {
        layoutGroup = GetComponentInParent<engine::GridLayoutGroup>(true);
        if (layoutGroup) layoutRectT = engine::RectTransform::Of(layoutGroup->gameObject());
    }
}

void UIStickerImage::Initialize(const ::StickerInfo& info) {
    if (!image) TakeParts();
    stickerInfo = info;
    isEpic = info.isFlipBook;
    defaultMaterial = CopyOf(isEpic ? defaultEpicSourceMaterial : defaultSourceMaterial);
    pickMaterial = CopyOf(isEpic ? pickEpicSourceMaterial : pickSourceMaterial);
    const float scale = info.uiSpriteScale;
    // Only the width is stretched by the aspect: AspectX 1.5 with scale 0.8 gives x 1.2 and y 0.8.
    transform().SetLocalScale({info.AspectX() * scale, scale, scale});
    image->SetMaterial(defaultMaterial);
    UpdateFlipBookParametres();
    image->SetSprite(AddressablesUtility::GetPreloadedAsset(info.sprite));
}

// Writes to the material the image shows now, so it has to follow every SetMaterial; called before
// it, the values would land in the outgoing material.
void UIStickerImage::UpdateFlipBookParametres() {
    if (const std::shared_ptr<engine::Material>& material = image->material())
        Sticker::SetFlipBookValues(*material, stickerInfo, Sticker::GlitterMap(stickerInfo));
}

// Only isUsed refuses a grip here; IsUseable is left for the caller to check.
void UIStickerImage::OnPointerDown(engine::Vector2 eventDataPosition) {
    if (isUsed) return;
    currentDragOffset = dragOffset * std::clamp(currentDragOffsetStep, 0.0f, 1.0f);
    UpdatePositionFromPointer(eventDataPosition);
    image->SetMaterial(pickMaterial);
    UpdateFlipBookParametres();
    isHolding = true;
    engine::Log::Info("picked");
    OnUIStickerPick.Raise(*this);
    OnTouchDown.Raise();
    dragOffsetTween.Kill();
    // The tween changes the offset alone; the picture takes it up at the next
    // UpdatePositionFromPointer. At step 0.5 a dragOffset of (0, 100, 0) counts as (0, 50, 0).
    dragOffsetTween = engine::Tweens::Virtual(*this, currentDragOffsetStep, 1.0f, kDragOffsetDuration,
                                              [this](float step) { SetDragOffsetStep(step); });
}

void UIStickerImage::SetDragOffsetStep(float step) {
    currentDragOffsetStep = step;
    currentDragOffset = dragOffset * std::clamp(currentDragOffsetStep, 0.0f, 1.0f);
}

void UIStickerImage::UpdatePositionFromPointer(engine::Vector2 position) {
    if (!canvasRT) return;
    engine::Vector2 local;
    engine::RectTransform::ScreenPointToLocalPointInRectangle(*canvasRT, position, local);
    const engine::Vector3 world = canvasRT->transform().TransformPoint({local.x, local.y, 0});
    transform().SetPosition(world + currentDragOffset);
}

// The area test uses the picture's own position, offset included, not the finger's. Going out sets
// wasOutOfRect; coming back in ends the hold, so later drags are ignored until the next
// OnPointerDown.
void UIStickerImage::OnDrag(engine::Vector2 eventDataPosition) {
    if (!isHolding || isUsed) return;
    UpdatePositionFromPointer(eventDataPosition);
    if (!layoutRectT) return;
    const bool inside = engine::RectTransform::RectangleContainsScreenPoint(*layoutRectT, ScreenPosition());
    if (wasOutOfRect) {
        if (!inside) return;
        StickColor(true);
        ReturnToDefault();
    } else if (!inside) {
        wasOutOfRect = true;
    }
}

void UIStickerImage::ReturnToDefault() {
    isHolding = false;
    wasOutOfRect = false;
    // Stopped before the step is zeroed, since its callback would otherwise raise the step again.
    dragOffsetTween.Kill();
    returnTween.Kill();
    returnTween = engine::UiTweens::AnchorPos(*rTransform, engine::Vector2::zero(), kReturnDuration);
    currentDragOffsetStep = 0;
    OnReturnToLayout.Raise();
}

void UIStickerImage::OnPointerUp() {
    image->SetMaterial(defaultMaterial);
    UpdateFlipBookParametres();
    ReturnToDefault();
    OnTouchUp.Raise();
    currentDragOffsetStep = 0;
}

// The flag is set before the event, so listeners already see IsUsed as true.
void UIStickerImage::SetAsUsed() {
    isUsed = true;
    OnUsed.Raise();
}

// Keeps the current alpha, which belongs to Fade: a tint of (1, 0.5, 0.5) at alpha 0.3 stays at
// 0.3.
void UIStickerImage::StickColor(bool state) {
    if (isUsed) return;
    const engine::Color tint = state ? engine::Color::white() : notStickColor;
    image->SetColor({tint.r, tint.g, tint.b, image->color().a});
}

void UIStickerImage::Fade(float alpha, float duration) {
    fadeTween.Kill();
    fadeTween = engine::UiTweens::FadeGraphic(*image, alpha, duration);
}

void UIStickerImage::CheckForStickerFade() {
    if (isStickered) return;
    StickColor(true);
    Fade(1, kFadeInDuration);
}

// Takes world x and y as pixels, which relies on a canvas whose world units are screen pixels.
engine::Vector2 UIStickerImage::ScreenPosition() const {
    const engine::Vector3 world = transform().position();
    return {world.x, world.y};
}
