#include "engine/input/ScriptedInput.h"

#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// As for waits: an event is due when the clock is within this of its time.
constexpr double kTimeTolerance = 1e-5;

} // namespace

void ScriptedInput::Play(std::vector<ScriptedEvent> events) {
    events_ = std::move(events);
    next_ = 0;
    started_ = false;
}

void ScriptedInput::BeforeFrame() {
    if (finished()) return;
    double now = Time::realtimeSinceStartupAsDouble();
    if (!started_) {
        started_ = true;
        startRealtime_ = now;
    }
    double elapsed = now - startRealtime_;
    InputSystem& input = Scene::Current().System<InputSystem>();
    while (!finished() && events_[next_].time <= elapsed + kTimeTolerance) input.Queue(events_[next_++].ToRawEvent());
}

} // namespace engine
