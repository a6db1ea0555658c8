/*
 * Keeps a number inside a range and mirrors it in the anchors of a fill and a handle. Pointer
 * input becomes a fraction of the track, then a value, and passes through Set like values from
 * code. Set constrains it, drops it if nothing changed, and moves the visuals before telling
 * listeners, so they see the slider already up to date.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    // Set returns early when the value survives the new range, yet its fraction has moved: 5 in 0
    // to 10 sits at 0.5, but in 0 to 20 at 0.25. Hence the separate update here.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

// The ends are put in order first, so a minimum above the maximum still gives a valid clamp. NaN
// and infinities become the lower end.
float Slider::Constrained(float value) const {
    float low = std::min(minValue_, maxValue_), high = std::max(minValue_, maxValue_);
    value = Mathf::Clamp(std::isfinite(value) ? value : low, low, high);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    value = Constrained(value);
    if (value == value_) return;
    value_ = value;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    return minValue_ == maxValue_ ? 0 : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

int Slider::axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

// The fill stretches from the start edge: at 0.25 its anchors span 0 to 0.25 along the axis, or
// 0.75 to 1 when reversed. The handle's two anchors meet at the value instead. Both span the full
// track on the other axis.
void Slider::UpdateVisuals() {
    float at = normalizedValue();
    int i = axis();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 min = Vector2::zero(), max = Vector2::one();
        if (reversed()) min[i] = 1 - at;
        else max[i] = at;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 min = Vector2::zero(), max = Vector2::one();
        min[i] = max[i] = reversed() ? 1 - at : at;
        handle->SetAnchors(min, max);
    }
}

RectTransform& Slider::TrackRect() const {
    if (RectTransform* handle = handleRect_.get(); handle && handle->parentRect()) return *handle->parentRect();
    if (RectTransform* fill = fillRect_.get(); fill && fill->parentRect()) return *fill->parentRect();
    return RectTransform::Ensure(gameObject());
}

void Slider::UpdateFromPointer(Vector2 screenPoint) {
    RectTransform& track = TrackRect();
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(track, screenPoint, local)) return;
    Rect area = track.rect();
    int i = axis();
    float length = area.size()[i];
    if (length <= 0) return;
    // On a track from -50 to 50, a local -25 gives 0.25, or 0.75 once reversed. The clamp lets a
    // drag past either end hold that end's value.
    float at = Mathf::Clamp01((local[i] - area.min()[i]) / length);
    SetNormalizedValue(reversed() ? 1 - at : at);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) UpdateFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on every move, so a slider disabled in the middle of a drag stops following the
    // pointer.
    if (isActiveAndEnabled() && IsInteractable()) UpdateFromPointer(eventData.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

} // namespace engine
