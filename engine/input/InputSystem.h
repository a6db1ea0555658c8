#pragma once

#include <array>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/IPointerRouter.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PolledInput.h"
#include "engine/input/RawInputEvent.h"
#include "engine/input/SdlInputTranslator.h"

union SDL_Event;

namespace engine {

// Pointers and keys for the scene. Raw events are queued as they arrive (from SDL, a script
// or a test) and applied in order at the start of the next frame: each updates its pointer's
// record and the polled state, and goes as pointer events to the routers (see
// PointerEventType for what one gesture produces). Pointer ids: the mouse is -1, fingers are
// 0 to PointerEventData::kMaxFingers - 1. Positions are screen pixels from the bottom-left.
class InputSystem : public EngineSystem {
public:
    // Presses of one pointer this close in time and place count as a double click.
    static constexpr float kMultiClickSeconds = 0.3f;

    InputSystem();

    // Early, so everything in the frame sees this frame's input.
    int order() const override { return -100; }
    void BeforeFrame() override;

    // A press or release away from the pointer's last position first moves it there.
    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    // The mouse left the window; ignored while it is pressed (the drag goes on).
    void PointerLeave(int pointerId);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Unknown pointer ids, non-finite positions and KeyCode::None are refused with a warning.
    void Queue(const RawInputEvent& event);
    void HandleSdlEvent(const SDL_Event& event);
    // Queued events the next frame will apply.
    const std::vector<RawInputEvent>& pendingEvents() const { return queue_; }

    // Routers are asked in the order they were added; adding one twice changes nothing.
    // Either may be called while an event is being routed.
    void AddRouter(IPointerRouter* router);
    void RemoveRouter(IPointerRouter* router);

    // How far, in pixels, a press must move before it drags (10 by default).
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels > 0 ? pixels : 0; }

    // The record of a pointer that is on the screen, else null.
    const PointerEventData* FindPointer(int pointerId) const;
    const PolledInput& polled() const { return polled_; }

private:
    struct Pointer {
        PointerEventData data;
        bool present = false;  // entered and not exited
    };

    // The slot of a valid id, const or not as `self` is; null for others.
    template <typename Self>
    static auto* SlotOf(Self& self, int pointerId);
    void Apply(const RawInputEvent& event);
    void Enter(Pointer& pointer, Vector2 position);
    void MoveTo(Pointer& pointer, Vector2 position);
    void Press(Pointer& pointer, Vector2 position);
    void Release(Pointer& pointer, Vector2 position);
    void Exit(Pointer& pointer);
    void Route(PointerEventType type, PointerEventData& data);
    void ApplyToPolled(RawInputType type, const PointerEventData& data);

    Pointer mouse_;
    std::array<Pointer, PointerEventData::kMaxFingers> fingers_;
    PolledInput polled_;
    SdlInputTranslator sdl_;
    std::vector<RawInputEvent> queue_;
    std::vector<RawInputEvent> applying_;
    std::vector<IPointerRouter*> routers_;
    int routingDepth_ = 0;
    bool routersHaveHoles_ = false;
    float dragThreshold_ = 10;
};

} // namespace engine
