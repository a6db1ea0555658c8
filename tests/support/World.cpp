/*
 * Steps a frame loop over its own scene by hand and gathers the log lines written meanwhile. The
 * sink holds this object's address, so the destructor must remove it.
 */
#include "tests/support/World.h"

#include <cmath>

namespace engine::testing {

World::World(double frameSeconds) : loop_(scene_), frameSeconds_(frameSeconds) {
    FrameLoop::ResetClock();
    Log::SetStderrEnabled(false);
    sink_ = Log::AddSink([this](LogLevel level, std::string_view text) { log_.push_back({level, std::string(text)}); });
}

World::~World() {
    Log::RemoveSink(sink_);
    Log::SetStderrEnabled(true);
}

void World::Step(int frames) {
    for (int i = 0; i < frames; ++i) loop_.RunFrame(frameSeconds_);
}

void World::StepSeconds(double seconds) {
    // The 1e-9 absorbs rounding in the division: a quotient a hair over 6 gives 6 frames, 6.5
    // gives 7.
    int frames = static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-9));
    Step(frames);
}

int World::CountLog(LogLevel level, const std::string& fragment) const {
    int count = 0;
    for (auto& line : log_)
        if (line.level == level && line.text.find(fragment) != std::string::npos) ++count;
    return count;
}

} // namespace engine::testing
