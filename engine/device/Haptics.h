#pragma once

#include <memory>

#include "engine/device/HapticRumble.h"
#include "engine/device/HapticType.h"
#include "engine/device/IHapticsBackend.h"
#include "engine/device/RecordingHapticsBackend.h"

namespace engine {

// The process-wide haptics service; its backend is the desktop's recording one unless told
// otherwise.
class Haptics {
public:
    static void Play(HapticType type, HapticRumble rumble = HapticRumble::Allowed);
    // Null puts a fresh desktop backend back.
    static void SetBackend(std::unique_ptr<IHapticsBackend> backend);
    static IHapticsBackend& backend();
    // A fresh desktop backend, for tests: they read what was played from the one returned,
    // which lives until the next SetBackend or Reset.
    static RecordingHapticsBackend& Reset();
};

} // namespace engine
