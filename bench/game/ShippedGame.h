#pragma once

#include <filesystem>
#include <string>

#include "tests/support/World.h"

namespace bench {

// The shipped game headless: its main scene built from the shipped data in a world of its own,
// assets loaded in lockstep, progress saved to a folder removed afterwards.
class ShippedGame {
public:
    ShippedGame();
    ~ShippedGame();
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;

    engine::testing::World& world() { return world_; }
    void Load();
    // Steps frames until a log line holds `fragment`; false when `maxFrames` pass without one.
    bool StepUntilLog(const std::string& fragment, int maxFrames);
    // The pointer script (as the e2e runs write it) played from the next frame on.
    bool PlayInput(const std::string& script);
    // One frame, its seconds of wall time; apart, so that a profiler can be pointed at it alone.
    double TimedFrame();

private:
    std::filesystem::path saved_;
    engine::testing::World world_;
};

} // namespace bench
