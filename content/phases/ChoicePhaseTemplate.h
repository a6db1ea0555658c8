#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

// The choice step's template, off to the left of the room so the heap is gone from the foil
// step's view while it hides: an oval padded play-mat bowl on a big soft rug, the eggs' heap
// in its back half, the choice zone (a glowing pedestal ring with rising sparkles) in its front
// half, the epic bubble beside the zone, a view from above and in front framing it all in
// portrait. Invisible walls and a lid keep every thrown egg in the bowl; they are on "Ignore
// Raycast", so the drag ray passes through them to the floor and the eggs.
class ChoicePhaseTemplate {
public:
    static constexpr engine::Vector3 kBowlCentre{-10, 0, 0};
    // Across (X) the floor's and the rim's radii; the oval runs `kStretch` times as far from front
    // to back (Z), so the heap fills the portrait screen. How high the padded rim and the lid stand.
    static constexpr float kFloorRadius = 2.55f;
    static constexpr float kRimRadius = 2.85f;
    static constexpr float kStretch = 1.4f;
    static constexpr float kRimHeight = 0.55f;
    static constexpr float kLidHeight = 5.2f;
    // The zone's pedestal, from the bowl's centre: in its front half, the heap behind it.
    static constexpr engine::Vector3 kZoneOffset{0, 0, -1.85f};
    static constexpr float kPedestalHeight = 0.32f;

    static engine::GameObject& Build();
};
