#pragma once

#include <cstddef>

#include "content/phases/StandartCrashPhaseTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class CapsuleVariantFrame;

// What the capsule variants' templates share: the capsule before the crash step's reference
// view, the hold sparkles and the open confetti, and a shipped toy placed inside, inactive,
// that is handed out when no set was chosen.
class CapsulePhaseTemplate {
public:
    // The view frames the crash step's egg; the capsule stands before it, nearer the camera, so
    // that the parts it hands out show in front of the toy coming out at the variant's origin.
    static constexpr engine::Vector3 kViewCentre = StandartCrashPhaseTemplate::kEggCentre;
    static constexpr engine::Vector3 kCapsuleCentre{kViewCentre.x, kViewCentre.y - 0.1f, kViewCentre.z - 1};

    // The view, the effects and the stand-in toy of `variant`, whose object is the template's root:
    // the first toy of the shipped set `standInSet` (modulo their count), so each capsule has its own.
    static void Dress(CapsuleVariantFrame& variant, size_t standInSet);
    // `prop` moved under the root, to `position` in its space.
    static void Place(engine::GameObject& root, engine::GameObject& prop, engine::Vector3 position = kCapsuleCentre);
};
