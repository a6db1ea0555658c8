#pragma once

#include <array>
#include <vector>

#include "engine/input/ButtonState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/RawInputEvent.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

// The input state code reads every frame: the primary button (the mouse, or the first finger
// down while nothing else holds it), the pointer position, the fingers and the keys. Like the
// buttons, a finger that touches and lifts within one frame shows as Began, then Ended the
// next frame.
class PolledInput {
public:
    PolledInput();

    // Start of a frame, before its events: ended touches go and waiting changes show.
    void BeginFrame();
    // Events as the input system accepted them: a pointer is released only while down.
    void Apply(const RawInputEvent& event);

    const ButtonState& primaryButton() const { return primary_; }
    const ButtonState& key(KeyCode key) const;
    // The mouse's position, or the primary finger's while it holds the primary button.
    Vector2 pointerPosition() const { return pointerPosition_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Fingers in the order they touched; index in [0, touchCount()).
    const Touch& touch(int index) const { return touches_[index].touch; }

private:
    static constexpr int kNoPointer = -1000;

    struct TouchSlot {
        Touch touch;
        bool endWaiting = false;  // lifted in the frame it began
        bool ended() const { return endWaiting || touch.phase == TouchPhase::Ended; }
    };

    void ApplyPointer(const RawInputEvent& event);
    void ApplyTouch(const RawInputEvent& event);
    bool TryApplyTouch(const RawInputEvent& event);
    bool HasDeferred(int fingerId) const;
    TouchSlot* FindTouch(int fingerId);

    ButtonState primary_;
    int primaryPointer_ = kNoPointer;
    Vector2 pointerPosition_;
    std::array<ButtonState, kKeyCodeCount> keys_;
    std::vector<TouchSlot> touches_;
    // Finger events that must wait for a later frame, in arrival order.
    std::vector<RawInputEvent> deferred_;
    std::vector<RawInputEvent> replaying_;
};

} // namespace engine
