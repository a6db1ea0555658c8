#pragma once

namespace engine {

// How AddForce and AddTorque read their vector: a force over the next step, the same scaled by
// mass (an acceleration), an impulse now, or a change of velocity now that ignores mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

} // namespace engine
