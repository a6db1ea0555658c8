#pragma once

namespace engine {

// A button as polled once a frame. A frame shows at most one change, so a press and release
// that arrive within one frame are seen as a press this frame and a release the next, never
// lost.
class ButtonState {
public:
    // Start of a frame: last frame's change is over and the next waiting one shows.
    void BeginFrame();
    // Ignored when the button is already (or is waiting to be) in that state.
    void Set(bool down);

    bool held() const { return held_; }
    bool pressedThisFrame() const { return pressedThisFrame_; }
    bool releasedThisFrame() const { return releasedThisFrame_; }

private:
    void Toggle();
    // The state once every waiting change has shown.
    bool eventualState() const { return (waiting_ % 2 == 1) != held_; }

    bool held_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    // Changes for later frames; they alternate, so a count is enough.
    long long waiting_ = 0;
};

} // namespace engine
