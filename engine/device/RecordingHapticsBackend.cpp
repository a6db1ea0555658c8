/*
 * Records each haptic with its time and frame, then rumbles a controller if allowed.
 */
#include "engine/device/RecordingHapticsBackend.h"

#include "engine/time/Time.h"

namespace engine {

void RecordingHapticsBackend::Play(HapticType type, HapticRumble rumble) {
    // Dropping the oldest first keeps the size within kMaxRecords.
    if (played_.size() == kMaxRecords) played_.pop_front();
    played_.push_back({type, rumble, Time::timeAsDouble(), Time::frameCount()});
    ++playCount_;
    if (rumble == HapticRumble::Allowed) rumble_.Play(type);
}

void RecordingHapticsBackend::Clear() {
    played_.clear();
    playCount_ = 0;
}

} // namespace engine
