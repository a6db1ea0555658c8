/*
 * Routes each pointer event using two stores: a PointerState per pointer id, and the press and
 * drag targets held in the event data itself. Press picks those targets from a raycast, later
 * events reuse them, and EndGesture drops them when no further event of the gesture is due. One
 * PointerEventData therefore has to be passed through a whole gesture. Hover is tracked apart from
 * the press, as the hit element and its ancestors.
 */
#include "engine/ui/UiPointerDispatcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

GameObject* ParentObject(GameObject* object) {
    Transform* parent = object->transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

} // namespace

// Makes the state at a pointer's first event. The reference points into states_ and holds only
// until another id is added, so Route fetches it once per event and hands it on.
UiPointerDispatcher::PointerState& UiPointerDispatcher::StateOf(int pointerId) {
    for (PointerState& state : states_)
        if (state.pointerId == pointerId) return state;
    states_.push_back({pointerId, {}, false});
    return states_.back();
}

GameObject* UiPointerDispatcher::TopmostHit(Vector2 position) {
    hits_.clear();
    system_.RaycastAll(position, hits_);
    return hits_.empty() ? nullptr : hits_.front().gameObject;
}

bool UiPointerDispatcher::Route(PointerEventType type, PointerEventData& data) {
    PointerState& state = StateOf(data.pointerId);
    switch (type) {
    case PointerEventType::Enter:
    case PointerEventType::Move: {
        GameObject* over = TopmostHit(data.position);
        UpdateHover(state, data, over);
        // A press begun on the UI keeps the answer true even while the pointer is over nothing.
        return over != nullptr || state.pressOverUi;
    }
    case PointerEventType::Down: Press(state, data); return state.pressOverUi;
    case PointerEventType::BeginDrag: BeginDrag(data); return state.pressOverUi;
    case PointerEventType::Drag:
        UiEvents::Execute<IDragHandler>(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
        return state.pressOverUi;
    case PointerEventType::Up: {
        bool took = state.pressOverUi;
        Release(state, data);
        // Release may just have cleared eligibleForClick, so this test comes after it. A pending
        // Click or EndDrag still needs the targets and ends the gesture itself.
        if (!data.eligibleForClick && !data.dragging) EndGesture(state, data);
        return took;
    }
    case PointerEventType::Click: {
        // Copied first, as EndGesture resets pressOverUi.
        bool took = state.pressOverUi;
        UiEvents::Execute<IPointerClickHandler>(data.pointerPress.get(), data, &IPointerClickHandler::OnPointerClick);
        if (!data.dragging) EndGesture(state, data);
        return took;
    }
    case PointerEventType::EndDrag: {
        bool took = state.pressOverUi;
        UiEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
        EndGesture(state, data);
        return took;
    }
    case PointerEventType::Exit: UpdateHover(state, data, nullptr); return false;
    }
    return false;
}

void UiPointerDispatcher::Press(PointerState& state, PointerEventData& data) {
    GameObject* over = TopmostHit(data.position);
    UpdateHover(state, data, over);
    state.pressOverUi = over != nullptr;
    // Pressing anywhere but the focused field ends its editing.
    if (InputField* focused = system_.focusedInputField()) {
        // Searching upwards makes a press on a child of the field count as a press on the field.
        InputField* pressedField = over ? over->GetComponentInParent<InputField>() : nullptr;
        if (pressedField != focused) focused->DeactivateInputField();
    }
    if (!over) {
        ClearPress(data);
        return;
    }
    GameObject* pressed = UiEvents::ExecuteHierarchy<IPointerDownHandler>(over, data, &IPointerDownHandler::OnPointerDown);
    if (!pressed) pressed = UiEvents::FindHandler<IPointerClickHandler>(over);
    data.pointerPress = pressed;
    data.pointerDrag = UiEvents::FindHandler<IDragHandler>(over);
}

void UiPointerDispatcher::BeginDrag(PointerEventData& data) {
    if (!data.pointerDrag) return;
    data.eligibleForClick = false;
    // With a button inside a draggable list, the button gets its Up now and is forgotten, while
    // the list goes on with the drag. An element that is both targets keeps its press until the
    // real Up.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        UiEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
        data.pointerPress = nullptr;
    }
    UiEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
}

void UiPointerDispatcher::Release(PointerState& state, PointerEventData& data) {
    if (!state.pressOverUi) return;
    UiEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* over = TopmostHit(data.position);
    GameObject* clickTarget = over ? UiEvents::FindHandler<IPointerClickHandler>(over) : nullptr;
    if (!data.pointerPress || data.pointerPress.get() != clickTarget) data.eligibleForClick = false;
}

void UiPointerDispatcher::ClearPress(PointerEventData& data) {
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
}

void UiPointerDispatcher::EndGesture(PointerState& state, PointerEventData& data) {
    ClearPress(data);
    state.pressOverUi = false;
}

void UiPointerDispatcher::UpdateHover(PointerState& state, PointerEventData& data, GameObject* over) {
    // A null target goes on even when pointerEnter is also null: the element last entered may be
    // gone while its ancestors still wait for their Exit.
    if (over == data.pointerEnter.get() && over) return;
    chain_.clear();
    for (GameObject* at = over; at; at = ParentObject(at)) chain_.push_back(at);
    auto inChain = [&](GameObject* object) { return std::find(chain_.begin(), chain_.end(), object) != chain_.end(); };

    // The leavers are taken out of hovered before any handler runs, and all Exits precede the
    // Enters. Moving from one button to another in the same panel sends Exit to the first and
    // Enter to the second; the panel is in both chains and hears nothing.
    leaving_.clear();
    std::erase_if(state.hovered, [&](const Ref<GameObject>& hovered) {
        if (!hovered) return true;
        if (inChain(hovered.get())) return false;
        leaving_.push_back(hovered);
        return true;
    });
    for (const Ref<GameObject>& object : leaving_)
        UiEvents::Execute<IPointerExitHandler>(object.get(), data, &IPointerExitHandler::OnPointerExit);

    data.pointerEnter = over;
    for (GameObject* object : chain_) {
        bool already = std::any_of(state.hovered.begin(), state.hovered.end(),
                                   [&](const Ref<GameObject>& hovered) { return hovered.get() == object; });
        if (already) continue;
        state.hovered.emplace_back(object);
        UiEvents::Execute<IPointerEnterHandler>(object, data, &IPointerEnterHandler::OnPointerEnter);
    }
}

} // namespace engine
