#include "engine/device/RecordingHapticsBackend.h"

#include "engine/time/Time.h"

namespace engine {

void RecordingHapticsBackend::Play(HapticType type) {
    if (played_.size() == kMaxRecords) played_.pop_front();
    played_.push_back({type, Time::timeAsDouble(), Time::frameCount()});
    ++playCount_;
    rumble_.Play(type);
}

void RecordingHapticsBackend::Clear() {
    played_.clear();
    playCount_ = 0;
}

} // namespace engine
