#pragma once

#include "engine/core/GameObject.h"

// The two-tone capsule whose lilac lid hinges open at the back as the opening time rises, both
// halves glowing warmer while it is held, a soft light inside. Root: `Capsule`,
// `CapsuleColorChanger` and the animator ("time", "hide"); the shell ("Shell": bottom, seam and
// the hinged lid) shrinks away by the "hide" trigger; "ToysPoint" sits inside.
class HingeCapsuleTemplate {
public:
    static constexpr float kLidOpenAngle = 118;

    // Into the current construction scope; the prop's root at the origin.
    static engine::GameObject& Build();
};
