#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/InputScript.h"

namespace engine {

// Plays a script's events into the scene's InputSystem: each in the first frame whose real
// time, counted from the frame the script started in, has reached the event's time.
class ScriptedInput : public EngineSystem {
public:
    // Just before the input system, which applies what this feeds in the same frame.
    int order() const override { return -110; }
    void BeforeFrame() override;

    // Replaces any script still playing; the new one starts at the next frame. Events are in
    // time order, as InputScript gives them.
    void Play(std::vector<ScriptedEvent> events);
    bool finished() const { return next_ >= events_.size(); }

private:
    std::vector<ScriptedEvent> events_;
    size_t next_ = 0;
    bool started_ = false;
    double startRealtime_ = 0;
};

} // namespace engine
