/*
 * Turns a haptic type into two motor strengths and a duration and plays them on one controller
 * through SDL. Each Play goes through Open, which keeps the controller in use while it is attached
 * and otherwise looks for another.
 */
#include "engine/device/ControllerRumble.h"

#include <SDL.h>

namespace engine {
namespace {

struct Rumble {
    float lowFrequency;  // the heavy motor, 0 to 1
    float highFrequency; // the light, sharp one
    Uint32 milliseconds;
};

Rumble RumbleOf(HapticType type) {
    switch (type) {
    case HapticType::Selection: return {0.0f, 0.3f, 20};
    case HapticType::Success: return {0.3f, 0.6f, 120};
    case HapticType::Warning: return {0.6f, 0.6f, 150};
    case HapticType::Failure: return {0.9f, 0.9f, 200};
    case HapticType::LightImpact: return {0.2f, 0.3f, 40};
    case HapticType::MediumImpact: return {0.5f, 0.5f, 60};
    case HapticType::HeavyImpact: return {1.0f, 1.0f, 80};
    case HapticType::RigidImpact: return {0.0f, 0.9f, 40};
    case HapticType::SoftImpact: return {0.6f, 0.0f, 80};
    }
    // Reached only by a value outside the enum.
    return {0, 0, 0};
}

// The fraction must lie within 0 to 1 to fit 16 bits; 0.5 gives 32767, the rest being cut off.
Uint16 MotorLevel(float fraction) { return static_cast<Uint16>(fraction * 0xFFFF); }

bool ControllersAvailable() { return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0; }

} // namespace

ControllerRumble::~ControllerRumble() { Close(); }

void ControllerRumble::Play(HapticType type) {
    if (!ControllersAvailable() || !Open()) return;
    Rumble rumble = RumbleOf(type);
    SDL_GameControllerRumble(SDL_GameControllerFromInstanceID(instanceId_), MotorLevel(rumble.lowFrequency),
                             MotorLevel(rumble.highFrequency), rumble.milliseconds);
}

bool ControllerRumble::Open() {
    if (instanceId_ >= 0) {
        SDL_GameController* open = SDL_GameControllerFromInstanceID(instanceId_);
        // SDL can still find an unplugged controller by its id until it is closed, so being
        // attached is checked too.
        if (open && SDL_GameControllerGetAttached(open)) return true;
        Close();
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        if (SDL_GameController* controller = SDL_GameControllerOpen(i)) {
            // The loop's i is a device index, which can shift as devices come and go; the instance
            // id stays with this one while it is connected.
            instanceId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            return true;
        }
    }
    return false;
}

void ControllerRumble::Close() {
    // After SDL_Quit the controller is already gone with the subsystem.
    if (instanceId_ >= 0 && ControllersAvailable())
        if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(instanceId_))
            SDL_GameControllerClose(controller);
    // Reset even when nothing was closed, so that the next Open searches afresh.
    instanceId_ = -1;
}

} // namespace engine
