#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/phases/assembly/StickerInfo.h"

namespace engine {
class Material;
class ScrollRect;
class GridLayoutGroup;
} // namespace engine

// The draggable picture in a tray slot. The tray calls its pointer operations: it follows the
// finger with an offset that eases in, and goes back to its slot on release or when it has left
// the tray area and comes back into it.
class UIStickerImage : public engine::Behaviour {
public:
    static constexpr float kDragOffsetDuration = 0.3f;
    static constexpr float kReturnDuration = 0.3f;
    static constexpr float kFadeInDuration = 0.3f;

    // Raised when any image is gripped.
    static inline engine::Event<UIStickerImage&> OnUIStickerPick;

    engine::Event<> OnTouchUp;
    engine::Event<> OnTouchDown;
    engine::Event<> OnUsed;
    engine::Event<> OnReturnToLayout;

    engine::Vector3 dragOffset{};
    engine::Color notStickColor{1, 1, 1, 1};
    std::shared_ptr<engine::Material> pickSourceMaterial;
    std::shared_ptr<engine::Material> defaultSourceMaterial;
    std::shared_ptr<engine::Material> pickEpicSourceMaterial;
    std::shared_ptr<engine::Material> defaultEpicSourceMaterial;

    void Initialize(const ::StickerInfo& info);
    void OnPointerDown(engine::Vector2 eventDataPosition);
    void OnDrag(engine::Vector2 eventDataPosition);
    void OnPointerUp();
    void SetAsUsed();
    // White over the toy, `notStickColor` elsewhere; ignored once used.
    void StickColor(bool state);
    void Fade(float alpha, float duration);
    // Brings a dragged image that did not stick back to full colour.
    void CheckForStickerFade();

    // The image's position on the screen, in pixels.
    engine::Vector2 ScreenPosition() const;
    engine::RectTransform& RTransform() const { return *rTransform; }
    engine::Image& Image() const { return *image; }
    const ::StickerInfo& StickerInfo() const { return stickerInfo; }
    bool IsUseable() const { return isUseable; }
    void SetIsUseable(bool useable) { isUseable = useable; }
    bool IsStickered() const { return isStickered; }
    void SetIsStickered(bool stickered) { isStickered = stickered; }
    bool IsHolding() const { return isHolding; }
    bool IsUsed() const { return isUsed; }
    bool IsEpic() const { return isEpic; }
    const std::shared_ptr<engine::Material>& DefaultMaterial() const { return defaultMaterial; }
    const std::shared_ptr<engine::Material>& PickMaterial() const { return pickMaterial; }

protected:
    void OnCreate() override;

private:
    void TakeParts();
    void UpdateFlipBookParametres();
    void UpdatePositionFromPointer(engine::Vector2 position);
    void ReturnToDefault();
    void SetDragOffsetStep(float step);

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> canvasRT;
    engine::Ref<engine::RectTransform> rTransform;
    engine::Ref<engine::Image> image;
    ::StickerInfo stickerInfo;
    std::shared_ptr<engine::Material> defaultMaterial;
    std::shared_ptr<engine::Material> pickMaterial;
    engine::Vector3 currentDragOffset{};
    float currentDragOffsetStep = 0;
    bool isHolding = false;
    bool isUsed = false;
    bool wasOutOfRect = false;
    bool isEpic = false;
    engine::Ref<engine::GridLayoutGroup> layoutGroup;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> layoutRectT;
    bool isUseable = true;
    bool isStickered = false;
    engine::Tween dragOffsetTween;
    engine::Tween returnTween;
    engine::Tween fadeTween;
};
