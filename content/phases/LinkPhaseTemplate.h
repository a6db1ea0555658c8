#pragma once

#include "content/phases/CapsulePhaseTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

// The assembly step's template: the toy on a soft turntable just behind where the capsule stood,
// a row of cushion pads before it that the parts fly down onto from the capsule, the drag
// plane through the toy, and confetti for the finished toy.
class LinkPhaseTemplate {
public:
    static constexpr int kSpotCount = 5;
    static constexpr engine::Vector3 kModelSpot{0, 0.3f, 0.35f};
    // The middle pad's top, the pads resting on the floor; the row bends back a little toward its
    // ends.
    static constexpr engine::Vector3 kPadRowCentre{0, 0.13f, CapsulePhaseTemplate::kCapsuleCentre.z + 0.05f};
    static constexpr float kPadStep = 0.4f;

    static engine::GameObject& Build();
};
