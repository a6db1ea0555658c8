/*
 * Queues raw pointer and key events and applies them at the start of the next frame. Keys only
 * change the polled state; pointer events also update their pointer's record and go to the
 * routers. Press and Release first run MoveTo, and MoveTo runs Enter for a pointer that is not
 * present, so an entry is routed before the press. For each step that changes the polled state,
 * that change comes before the matching event is routed.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

// One body serves const and non-const callers. The null is cast because all returns must deduce
// the same pointer type. The definition must stay above its callers, since they need that deduced
// type.
template <typename Self>
auto* InputSystem::SlotOf(Self& self, int pointerId) {
    if (pointerId == PointerEventData::kMouseId) return &self.mouse_;
    if (pointerId >= 0 && pointerId < static_cast<int>(self.fingers_.size())) return &self.fingers_[pointerId];
    return static_cast<decltype(&self.mouse_)>(nullptr);
}

InputSystem::InputSystem() {
    mouse_.data.pointerId = PointerEventData::kMouseId;
    for (int i = 0; i < static_cast<int>(fingers_.size()); ++i) fingers_[i].data.pointerId = i;
    // Both vectors get the room, because BeforeFrame swaps them and each takes its turn as the
    // queue.
    queue_.reserve(64);
    applying_.reserve(64);
}

void InputSystem::PointerDown(int pointerId, Vector2 position) {
    Queue({RawInputType::PointerDown, pointerId, position});
}

void InputSystem::PointerMove(int pointerId, Vector2 position) {
    Queue({RawInputType::PointerMove, pointerId, position});
}

void InputSystem::PointerUp(int pointerId, Vector2 position) { Queue({RawInputType::PointerUp, pointerId, position}); }

// The position is only a finite filler to pass the check in Queue; Apply doesn't use it for a
// leave.
void InputSystem::PointerLeave(int pointerId) { Queue({RawInputType::PointerLeave, pointerId, Vector2::zero()}); }

void InputSystem::KeyDown(KeyCode key) { Queue({RawInputType::KeyDown, PointerEventData::kMouseId, {}, key}); }

void InputSystem::KeyUp(KeyCode key) { Queue({RawInputType::KeyUp, PointerEventData::kMouseId, {}, key}); }

void InputSystem::Queue(const RawInputEvent& event) {
    if (event.isPointer()) {
        if (!SlotOf(*this, event.pointerId)) {
            Log::Warning(Format("Input: pointer id {0} is neither the mouse (-1) nor a finger 0-{1}; event ignored",
                                event.pointerId, PointerEventData::kMaxFingers - 1));
            return;
        }
        if (!std::isfinite(event.position.x) || !std::isfinite(event.position.y)) {
            Log::Warning(Format("Input: pointer {0} at a position that is not a number; event ignored", event.pointerId));
            return;
        }
    } else if (int key = static_cast<int>(event.key); key <= static_cast<int>(KeyCode::None) || key >= kKeyCodeCount) {
        Log::Warning("Input: key event without a known key ignored");
        return;
    }
    queue_.push_back(event);
}

void InputSystem::HandleSdlEvent(const SDL_Event& event) { sdl_.Translate(event, *this); }

void InputSystem::BeforeFrame() {
    // Last frame's changes must be over before new events are applied, or this call would wipe out
    // the presses they bring.
    polled_.BeginFrame();
    // Events queued while these are routed wait for the next frame.
    applying_.swap(queue_);
    for (const RawInputEvent& event : applying_) Apply(event);
    applying_.clear();
}

void InputSystem::AddRouter(IPointerRouter* router) {
    if (!router || std::find(routers_.begin(), routers_.end(), router) != routers_.end()) return;
    routers_.push_back(router);
}

void InputSystem::RemoveRouter(IPointerRouter* router) {
    auto it = std::find(routers_.begin(), routers_.end(), router);
    // A null router is refused because the search could match a hole left by an earlier removal.
    if (it == routers_.end() || !router) return;
    // While Route is looping, erasing would shift the later routers down and one would be skipped.
    // The entry is set to null instead, and Route removes it when the outermost call ends.
    if (routingDepth_ > 0) {
        *it = nullptr;
        routersHaveHoles_ = true;
    } else {
        routers_.erase(it);
    }
}

const PointerEventData* InputSystem::FindPointer(int pointerId) const {
    const Pointer* pointer = SlotOf(*this, pointerId);
    return pointer && pointer->present ? &pointer->data : nullptr;
}

void InputSystem::Apply(const RawInputEvent& event) {
    if (!event.isPointer()) {
        polled_.Apply(event);
        return;
    }
    // Queue has already refused ids without a slot, so the pointer is never null here.
    Pointer& pointer = *SlotOf(*this, event.pointerId);
    switch (event.type) {
    case RawInputType::PointerDown: Press(pointer, event.position); return;
    case RawInputType::PointerMove:
        // A finger exists only while it touches.
        if (event.pointerId == PointerEventData::kMouseId || pointer.data.pressed) MoveTo(pointer, event.position);
        return;
    case RawInputType::PointerUp: Release(pointer, event.position); return;
    case RawInputType::PointerLeave: Exit(pointer); return;
    default: return;
    }
}

void InputSystem::Enter(Pointer& pointer, Vector2 position) {
    PointerEventData& data = pointer.data;
    pointer.present = true;
    data.position = position;
    data.delta = Vector2::zero();
    // A finger enters only as part of a press, which updates the polled state itself.
    if (data.pointerId == PointerEventData::kMouseId) ApplyToPolled(RawInputType::PointerMove, data);
    Route(PointerEventType::Enter, data);
}

void InputSystem::MoveTo(Pointer& pointer, Vector2 position) {
    if (!pointer.present) {
        Enter(pointer, position);
        return;
    }
    PointerEventData& data = pointer.data;
    // An unchanged position sends nothing, so a press or release at the pointer's current place
    // adds no Move.
    if (data.position == position) return;
    data.delta = position - data.position;
    data.position = position;
    ApplyToPolled(RawInputType::PointerMove, data);
    Route(PointerEventType::Move, data);
    if (!data.pressed) return;
    // Squared lengths are compared, which avoids a square root. With a threshold of 10, a move of
    // (6, 8) from the press gives 36 + 64 = 100 and starts the drag. That same move then also
    // sends the first Drag.
    if (!data.dragging && (position - data.pressPosition).sqrMagnitude() >= dragThreshold_ * dragThreshold_) {
        data.dragging = true;
        Route(PointerEventType::BeginDrag, data);
    }
    if (data.dragging) Route(PointerEventType::Drag, data);
}

void InputSystem::Press(Pointer& pointer, Vector2 position) {
    PointerEventData& data = pointer.data;
    if (data.pressed) {
        Log::Warning(Format("Input: pointer {0} pressed again while down; ignored", data.pointerId));
        return;
    }
    // This runs while pressed is still false, so the way to the press position can't count as a
    // drag.
    MoveTo(pointer, position);
    float now = Time::unscaledTime();
    // The record outlives a finger's exit, so a second tap can be compared with the first. After a
    // press at 1.00 s, one at 1.20 s within the drag threshold has count 2; one at 1.60 s is 0.40
    // s later and starts again at 1.
    bool again = data.clickCount > 0 && now - data.pressTime <= kMultiClickSeconds &&
                 Vector2::Distance(position, data.pressPosition) <= dragThreshold_;
    data.clickCount = again ? data.clickCount + 1 : 1;
    data.delta = Vector2::zero();
    data.pressPosition = position;
    data.pressTime = now;
    data.pressed = true;
    data.dragging = false;
    data.eligibleForClick = true;
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    ApplyToPolled(RawInputType::PointerDown, data);
    Route(PointerEventType::Down, data);
}

void InputSystem::Release(Pointer& pointer, Vector2 position) {
    PointerEventData& data = pointer.data;
    if (!data.pressed) {
        Log::Warning(Format("Input: pointer {0} released while not down; ignored", data.pointerId));
        return;
    }
    // The pointer still counts as pressed here, so the last stretch can send Drag, or even begin
    // the drag, before Up.
    MoveTo(pointer, position);
    data.delta = Vector2::zero();
    data.pressed = false;
    ApplyToPolled(RawInputType::PointerUp, data);
    Route(PointerEventType::Up, data);
    // Press sets this flag, and routers get the record by non-const reference, so one that clears
    // it stops the Click. Dragging is cleared only after EndDrag, so routers still see it set
    // during Up and Click.
    if (data.eligibleForClick) Route(PointerEventType::Click, data);
    if (data.dragging) Route(PointerEventType::EndDrag, data);
    data.dragging = false;
    data.eligibleForClick = false;
    if (data.pointerId != PointerEventData::kMouseId) Exit(pointer);
}

// Does nothing while the pointer is pressed, which is why Release clears that first. The pointer
// stays present while Exit is routed, so FindPointer still finds it then.
void InputSystem::Exit(Pointer& pointer) {
    if (!pointer.present || pointer.data.pressed) return;
    pointer.data.delta = Vector2::zero();
    Route(PointerEventType::Exit, pointer.data);
    pointer.present = false;
}

void InputSystem::ApplyToPolled(RawInputType type, const PointerEventData& data) {
    polled_.Apply({type, data.pointerId, data.position});
}

void InputSystem::Route(PointerEventType type, PointerEventData& data) {
    ++routingDepth_;
    // Routers added meanwhile wait for the next event.
    for (size_t i = 0, count = routers_.size(); i < count; ++i) {
        IPointerRouter* router = routers_[i];
        if (!router) continue;
        // An exception ends this event as if the router had taken it. Catching it here also lets
        // the depth be lowered again below.
        try {
            if (router->Route(type, data)) break;
        } catch (const std::exception& e) {
            Log::Error(Format("Exception while routing pointer {0} {1}: {2}", data.pointerId, PointerEventTypeName(type),
                              e.what()));
            break;
        } catch (...) {
            Log::Error(Format("Exception while routing pointer {0} {1}", data.pointerId, PointerEventTypeName(type)));
            break;
        }
    }
    // Holes are removed only when the outermost call ends, since an outer loop may still be using
    // its indices.
    if (--routingDepth_ == 0 && routersHaveHoles_) {
        std::erase(routers_, nullptr);
        routersHaveHoles_ = false;
    }
}

} // namespace engine
