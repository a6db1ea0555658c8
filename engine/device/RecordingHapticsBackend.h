#pragma once

#include <cstddef>
#include <deque>

#include "engine/device/ControllerRumble.h"
#include "engine/device/IHapticsBackend.h"

namespace engine {

struct HapticRecord {
    HapticType type;
    HapticRumble rumble;
    double time;           // Time::timeAsDouble at the call
    long long frameCount;  // Time::frameCount at the call
};

// The desktop's haptics: a desktop has no motor, so each call is recorded for tests and
// tools to read, and rumbles a game controller when one is plugged in and the call allows it.
class RecordingHapticsBackend : public IHapticsBackend {
public:
    // Only the latest calls are kept, so a long run's memory stays flat.
    static constexpr size_t kMaxRecords = 4096;

    void Play(HapticType type, HapticRumble rumble) override;

    // Oldest first.
    const std::deque<HapticRecord>& played() const { return played_; }
    // Every call, also those no longer kept.
    long long playCount() const { return playCount_; }
    void Clear();

private:
    std::deque<HapticRecord> played_;
    long long playCount_ = 0;
    ControllerRumble rumble_;
};

} // namespace engine
