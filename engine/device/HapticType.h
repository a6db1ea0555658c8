#pragma once

namespace engine {

// The haptics a phone's haptics library offers: notification feedback, a selection tick and
// impacts of several weights.
enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

} // namespace engine
