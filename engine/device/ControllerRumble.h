#pragma once

#include "engine/device/HapticType.h"

namespace engine {

// Rumbles the first game controller SDL knows, when the app opened SDL's game controller
// subsystem and one is plugged in; otherwise does nothing.
class ControllerRumble {
public:
    ControllerRumble() = default;
    ~ControllerRumble();
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;

    void Play(HapticType type);

private:
    bool Open();
    void Close();

    int instanceId_ = -1;  // SDL joystick instance id of the open controller
};

} // namespace engine
