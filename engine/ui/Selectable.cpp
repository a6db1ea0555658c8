/*
 * Turns pointer events and interactability into one state and paints it as a tint on a target
 * graphic. Handlers and setters store their input, then call ApplyState, which picks the colour
 * for currentState. The late update applies it again, since canvas groups also affect
 * IsInteractable. White is the neutral tint a graphic gets back when it is let go.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::EffectOn(gameObject()).interactable; }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* old = targetGraphic_.get(); old && old != graphic) old->SetTint(Color::white());
    targetGraphic_ = graphic;
    ApplyState();
}

void Selectable::SetTransition(Transition transition) {
    transition_ = transition;
    // ApplyState does nothing under None, so the last state's tint has to be cleared here.
    if (transition_ == Transition::None && targetGraphic_) targetGraphic_->SetTint(Color::white());
    ApplyState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ApplyState();
}

// Disabled beats the pointer flags, and a press counts only while hovered: dragging off a pressed
// control shows Normal, and coming back shows Pressed again.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pressed_ && hovered_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState() {
    Graphic* target = targetGraphic_.get();
    if (!target || transition_ != Transition::ColorTint) return;
    Color tint = colors_.normalColor;
    switch (currentState()) {
    case State::Normal: break;
    case State::Highlighted: tint = colors_.highlightedColor; break;
    case State::Pressed: tint = colors_.pressedColor; break;
    case State::Disabled: tint = colors_.disabledColor; break;
    }
    target->SetTint(tint * colors_.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyState();
}

void Selectable::OnCreate() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    // Cleared so that a stale hover or press does not show when the control is enabled again.
    hovered_ = false;
    pressed_ = false;
    if (Graphic* target = targetGraphic_.get(); target && transition_ == Transition::ColorTint)
        target->SetTint(Color::white());
}

void Selectable::OnLateUpdate() { ApplyState(); }

} // namespace engine
