#pragma once

#include <deque>

#include "engine/math/Vector2.h"

namespace engine {
class InputSystem;
}

namespace selfplay {

// The mouse as a hand moves it: presses, glides and releases queued as steps and given to the
// input system one event a frame, so a glide takes as many frames as it is asked to. Positions
// are screen pixels from the bottom-left.
class Gesture {
public:
    void Press(engine::Vector2 at);
    // A straight glide from where the pointer is, one move a frame.
    void GlideTo(engine::Vector2 to, int frames);
    void Pause(int frames);
    void Release();
    // A press, a short hold and a release where it was pressed.
    void Tap(engine::Vector2 at);
    // Drops what is queued; a held pointer is let go where it is on the next frame.
    void Cancel();

    bool busy() const { return !steps_.empty(); }
    bool pressed() const { return down_; }
    engine::Vector2 position() const { return at_; }

    // Once a frame, before the frame runs.
    void Tick(engine::InputSystem& input);

    static constexpr int kTapFrames = 5;

private:
    enum class Kind { Press, Glide, Pause, Release };
    struct Step {
        Kind kind;
        engine::Vector2 to;
        int frames = 0;
    };

    void Queue(Kind kind, engine::Vector2 to, int frames) { steps_.push_back({kind, to, frames}); }
    engine::Vector2 QueuedEnd() const;

    std::deque<Step> steps_;
    engine::Vector2 at_;
    bool down_ = false;
    int done_ = 0;
    engine::Vector2 from_;
};

} // namespace selfplay
