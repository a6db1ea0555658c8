#pragma once

namespace engine {

// Whether a haptic may also rumble a game controller, which a desktop stands in for a phone's
// motor. Games that promise a phone-only feel ask for Never.
enum class HapticRumble { Allowed, Never };

} // namespace engine
