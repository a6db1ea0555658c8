/*
 * Folds a frame's raw events into state that can be polled. BeginFrame must run first: it ages the
 * buttons and touches of the last frame, then replays the finger events that had to wait; Apply
 * then adds the new ones. A touch shows one phase per frame, so what a finger does after its touch
 * has ended goes through deferred_ to a later frame.
 */
#include "engine/input/PolledInput.h"

#include <algorithm>

#include "engine/input/PointerEventData.h"

namespace engine {

PolledInput::PolledInput() {
    touches_.reserve(PointerEventData::kMaxFingers);
    deferred_.reserve(2 * PointerEventData::kMaxFingers);
    replaying_.reserve(2 * PointerEventData::kMaxFingers);
}

void PolledInput::BeginFrame() {
    primary_.BeginFrame();
    for (ButtonState& key : keys_) key.BeginFrame();
    // Ended touches have been visible for a frame; they must go before the loop below, which would
    // turn them Stationary.
    std::erase_if(touches_, [](const TouchSlot& slot) { return slot.touch.phase == TouchPhase::Ended; });
    for (TouchSlot& slot : touches_) {
        slot.touch.deltaPosition = Vector2::zero();
        slot.touch.phase = slot.endWaiting ? TouchPhase::Ended : TouchPhase::Stationary;
        slot.endWaiting = false;
    }
    // ApplyTouch can defer an event again during the replay, so the loop walks a separate list
    // while deferred_ starts empty. Swapping also keeps both buffers' capacity.
    replaying_.swap(deferred_);
    for (const RawInputEvent& event : replaying_) ApplyTouch(event);
    replaying_.clear();
}

void PolledInput::Apply(const RawInputEvent& event) {
    switch (event.type) {
    case RawInputType::KeyDown: keys_[static_cast<int>(event.key)].Set(true); return;
    case RawInputType::KeyUp: keys_[static_cast<int>(event.key)].Set(false); return;
    case RawInputType::PointerLeave: return;
    default: ApplyPointer(event);
    }
}

const ButtonState& PolledInput::key(KeyCode key) const {
    int index = static_cast<int>(key);
    return keys_[index >= 0 && index < kKeyCodeCount ? index : 0];
}

void PolledInput::ApplyPointer(const RawInputEvent& event) {
    int id = event.pointerId;
    if (event.type == RawInputType::PointerDown && primaryPointer_ == kNoPointer) {
        primaryPointer_ = id;
        primary_.Set(true);
    }
    // Done before the release below, while the id still matches, so a lifting primary finger
    // leaves the pointer where it lifted.
    if (id == PointerEventData::kMouseId || id == primaryPointer_) pointerPosition_ = event.position;
    if (event.type == RawInputType::PointerUp && id == primaryPointer_) {
        primary_.Set(false);
        primaryPointer_ = kNoPointer;
    }
    if (id != PointerEventData::kMouseId) ApplyTouch(event);
}

void PolledInput::ApplyTouch(const RawInputEvent& event) {
    // Once one event of a finger waits, its later ones must queue behind it. With two taps of
    // finger 0 in one frame, the second Down waits because the first touch is still listed, and
    // the second Up waits because that Down does.
    bool waiting = HasDeferred(event.pointerId);
    if (!waiting && TryApplyTouch(event)) return;
    // A move or lift of a finger that is neither down nor about to be has nothing to change.
    if (!waiting && event.type != RawInputType::PointerDown && !FindTouch(event.pointerId)) return;
    deferred_.push_back(event);
}

// False when the finger's touch already ended this frame, so the event belongs to the next.
bool PolledInput::TryApplyTouch(const RawInputEvent& event) {
    TouchSlot* slot = FindTouch(event.pointerId);
    if (event.type == RawInputType::PointerDown) {
        if (slot) return false;
        touches_.push_back({Touch{event.pointerId, event.position, Vector2::zero(), TouchPhase::Began}});
        return true;
    }
    if (!slot || slot->ended()) return false;
    Touch& touch = slot->touch;
    // Sums the frame's moves: x going from 10 to 14 to 20 gives 4 + 6 = 10.
    touch.deltaPosition += event.position - touch.position;
    touch.position = event.position;
    if (event.type == RawInputType::PointerUp) {
        if (touch.phase == TouchPhase::Began) slot->endWaiting = true;
        else touch.phase = TouchPhase::Ended;
    } else if (touch.phase == TouchPhase::Stationary) {
        // Began is left alone, so a finger that moves in its first frame still shows as new.
        touch.phase = TouchPhase::Moved;
    }
    return true;
}

bool PolledInput::HasDeferred(int fingerId) const {
    return std::any_of(deferred_.begin(), deferred_.end(),
                       [&](const RawInputEvent& event) { return event.pointerId == fingerId; });
}

PolledInput::TouchSlot* PolledInput::FindTouch(int fingerId) {
    for (TouchSlot& slot : touches_)
        if (slot.touch.fingerId == fingerId) return &slot;
    return nullptr;
}

} // namespace engine
