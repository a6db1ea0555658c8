#pragma once

#include "engine/device/HapticRumble.h"
#include "engine/device/HapticType.h"

namespace engine {

// What plays a haptic on this device.
class IHapticsBackend {
public:
    virtual ~IHapticsBackend() = default;
    virtual void Play(HapticType type, HapticRumble rumble) = 0;
};

} // namespace engine
