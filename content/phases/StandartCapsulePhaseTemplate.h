#pragma once

#include "engine/core/GameObject.h"

// The standard capsule variant as the level plays it, on each of the props that open by a hold:
// the hinged capsule (the registry's), the fragment capsule and the voxel capsule. Each opens
// by itself from the same threshold and pops as its prop shows the opening.
class StandartCapsulePhaseTemplate {
public:
    static constexpr float kOpenDetectTime = 0.9f;
    // The pop comes as the lid swings wide; the fragment and voxel capsules pop at their blast.
    static constexpr float kHingeOpenFxTime = 0.9f;

    static engine::GameObject& Build();
    static engine::GameObject& BuildFragment();
    static engine::GameObject& BuildVoxel();
};
