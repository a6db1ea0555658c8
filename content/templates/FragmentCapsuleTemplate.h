#pragma once

#include "engine/core/GameObject.h"

// The capsule of shell fragments: as it is held a toy stamp ("Press", tagged "cellPress")
// comes down on its top and knocks the cells it touches loose; once the opening reaches the
// exploder's time every fragment is blown outward. Root: `Capsule`, `CapsuleExploder` and the
// animator ("time", "hide"); each fragment under "Shell" has a kinematic body, a trigger
// collider and a `CapsuleCell`. The shell, stamp and all, shrinks away by the "hide" trigger.
class FragmentCapsuleTemplate {
public:
    static constexpr int kFragments = 22;
    // Where the stamp's face rests at the lowest of its press, above the capsule's middle.
    static constexpr float kPressLow = 0.36f;
    static constexpr float kPressHigh = 1.0f;

    // Cuts the fragments now, from any thread: cut ahead, behind the loading bar, they spare the
    // first capsule of them a frame stalled for several milliseconds.
    static void PrepareFragments();
    static engine::GameObject& Build();
};
