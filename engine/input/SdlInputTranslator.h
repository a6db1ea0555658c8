#pragma once

#include <array>
#include <cstdint>

#include "engine/input/PointerEventData.h"

union SDL_Event;

namespace engine {

class InputSystem;

// Turns SDL mouse, finger, key and window events into the input system's raw events. SDL's
// finger ids are large and per device; each finger down gets the lowest free small id,
// kept until it lifts.
class SdlInputTranslator {
public:
    void Translate(const SDL_Event& event, InputSystem& input);

private:
    struct Finger {
        bool down = false;
        int64_t touchId = 0;
        int64_t fingerId = 0;
    };

    int ClaimFinger(int64_t touchId, int64_t fingerId);
    int FindFinger(int64_t touchId, int64_t fingerId) const;

    std::array<Finger, PointerEventData::kMaxFingers> fingers_;
};

} // namespace engine
