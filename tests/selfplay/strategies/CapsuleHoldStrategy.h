#pragma once

#include "tests/selfplay/Strategy.h"

namespace selfplay {

// The capsule pressed and held past its opening threshold, again until it opens; the hinged,
// fragment and voxel capsules and the rocket all open so.
class CapsuleHoldStrategy : public Strategy {
public:
    const char* name() const override { return "capsule hold"; }
    bool Plays(const SceneView& view) const override;
    void Tick(const SceneView& view, Gesture& gesture) override;
};

} // namespace selfplay
