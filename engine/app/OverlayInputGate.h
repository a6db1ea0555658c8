#pragma once

#include <array>
#include <cstdint>

union SDL_Event;

namespace engine {

// Decides which SDL events an overlay drawn over the game takes, so the game does not also act
// on them: presses that start inside the overlay's area (with their drags and releases, even
// once the overlay is gone), hovering and the wheel over it, and keys while it has a text field
// focused. A press that started in the game stays the game's when it is dragged over the area.
class OverlayInputGate {
public:
    // In window points, y down, as SDL gives mouse positions.
    struct Area {
        float x = 0, y = 0, width = 0, height = 0;
        bool Contains(float px, float py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    };

    // An empty area takes no new presses. `windowWidth/Height` (points) place finger events,
    // which SDL gives as fractions of the window.
    void SetArea(const Area& area, float windowWidth, float windowHeight);
    void ClearArea() { area_ = {}; }
    // Whether the overlay's text field has the keyboard.
    void SetTyping(bool typing) { typing_ = typing; }

    // True when the overlay takes the event.
    bool Route(const SDL_Event& event);

private:
    enum class Device : uint8_t { Mouse, Finger };
    // A mouse button (source: the mouse, id: the button) or a finger (source: the touch
    // device, id: the finger).
    struct Press {
        bool active = false;
        bool overlay = false;
        Device device = Device::Mouse;
        int64_t source = 0;
        int64_t id = 0;
    };
    static constexpr int64_t kAnyId = INT64_MIN;

    bool RoutePress(Device device, int64_t source, int64_t id, float x, float y);
    bool RouteMove(Device device, int64_t source, int64_t id, float x, float y);
    bool RouteRelease(Device device, int64_t source, int64_t id);
    Press* Find(Device device, int64_t source, int64_t id);

    // Ten fingers and the mouse, with room to spare; presses past it stay the game's.
    std::array<Press, 16> presses_{};
    Area area_;
    float windowWidth_ = 0, windowHeight_ = 0;
    float mouseX_ = -1, mouseY_ = -1;
    bool typing_ = false;
};

} // namespace engine
