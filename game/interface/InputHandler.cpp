#include "game/interface/InputHandler.h"

void InputHandler::OnPointerDown(engine::PointerEventData& eventData) {
    data = &eventData;
    pointers.try_emplace(eventData.pointerId, &eventData);
    OnTouchDown.Raise(eventData);
}

void InputHandler::OnPointerUp(engine::PointerEventData& eventData) {
    data = nullptr;
    OnTouchUp.Raise(eventData);
    pointers.erase(eventData.pointerId);
}

void InputHandler::OnPointerEnter(engine::PointerEventData& eventData) {
    pointers.try_emplace(eventData.pointerId, &eventData);
    OnTouchEnter.Raise(eventData);
}

void InputHandler::OnPointerExit(engine::PointerEventData& eventData) {
    OnTouchExit.Raise(eventData);
    pointers.erase(eventData.pointerId);
    data = nullptr;
}

void InputHandler::OnDrag(engine::PointerEventData& eventData) { OnTouchDrag.Raise(eventData); }

void InputHandler::OnBeginDrag(engine::PointerEventData& eventData) { OnTouchBeginDrag.Raise(eventData); }

void InputHandler::OnEndDrag(engine::PointerEventData& eventData) { OnTouchEndDrag.Raise(eventData); }

void InputHandler::OnUpdate() {
    // A stay handler may end the hub or its pointers; the pass goes over the table as it stood.
    staying.clear();
    for (const auto& [id, record] : pointers) staying.push_back(record);
    for (engine::PointerEventData* record : staying) OnTouchStay.Raise(*record);
}

void InputHandler::OnDestroy() {
    // The records belong to the input system of the hub's scene, which goes with it.
    data = nullptr;
}
