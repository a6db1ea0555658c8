#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/time/FrameLoop.h"

namespace engine::testing {

struct LogLine {
    LogLevel level;
    std::string text;
};

// A headless world stepped at a fixed frame time, with the log captured.
class World {
public:
    explicit World(double frameSeconds = 1.0 / 60.0);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Scene& scene() { return scene_; }
    FrameLoop& loop() { return loop_; }
    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of real time have passed.
    void StepSeconds(double seconds);
    void SetFrameTime(double seconds) { frameSeconds_ = seconds; }
    double frameTime() const { return frameSeconds_; }

    const std::vector<LogLine>& log() const { return log_; }
    // Lines of that level containing `fragment`.
    int CountLog(LogLevel level, const std::string& fragment) const;
    bool HasLog(LogLevel level, const std::string& fragment) const { return CountLog(level, fragment) > 0; }
    void ClearLog() { log_.clear(); }

private:
    Scene scene_;
    FrameLoop loop_;
    double frameSeconds_;
    std::vector<LogLine> log_;
    int sink_;
};

} // namespace engine::testing
