#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerEventType.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

class GameObject;
class UiSystem;

// Turns a pointer's events into handler calls on UI elements.
//  - Down goes to the first element from the topmost hit up that handles IPointerDownHandler;
//    the element that would take the click stands in when none does. That element keeps the
//    press (pointerPress); the drag handler found from the hit up keeps the drags (pointerDrag).
//  - Once the press has moved past the drag threshold, a drag begins if a drag handler was
//    found: it ends any chance of a click, and a press held by another element than the drag
//    gets its Up at once. Without one no drag begins and the press goes on, so a finger that
//    wobbles on a button still clicks it.
//  - Up goes to the pressed element wherever the pointer is; Click follows only when the
//    pointer is released over the element that took the press, without a drag.
//  - Enter and Exit follow the topmost hit as the pointer moves.
// Nothing is sent where nothing is hit: no element whose canvas's raycaster is disabled gets
// anything. Route's answer: the pointer is over the UI, or the UI holds its press.
class UiPointerDispatcher {
public:
    explicit UiPointerDispatcher(UiSystem& system) : system_(system) {}

    bool Route(PointerEventType type, PointerEventData& data);

private:
    struct PointerState {
        int pointerId;
        std::vector<Ref<GameObject>> hovered;
        bool pressOverUi = false;
    };

    PointerState& StateOf(int pointerId);
    GameObject* TopmostHit(Vector2 position);
    void UpdateHover(PointerState& state, PointerEventData& data, GameObject* over);
    void Press(PointerState& state, PointerEventData& data);
    void BeginDrag(PointerEventData& data);
    void Release(PointerState& state, PointerEventData& data);
    static void ClearPress(PointerEventData& data);
    // After the gesture's last event (Up, Click or EndDrag, whichever comes last).
    static void EndGesture(PointerState& state, PointerEventData& data);

    UiSystem& system_;
    std::vector<PointerState> states_;
    // Scratch lists kept between events, so that routing allocates nothing.
    std::vector<RaycastResult> hits_;
    std::vector<GameObject*> chain_;
    std::vector<Ref<GameObject>> leaving_;
};

} // namespace engine
