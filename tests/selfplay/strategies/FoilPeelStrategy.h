#pragma once

#include "tests/selfplay/Strategy.h"

namespace selfplay {

// The standard peel: a slow drag down the front until its wrappers come off, then, once the
// holder has turned, a shorter drag down the back ending in a flick; again while any is left.
class FoilPeelStrategy : public Strategy {
public:
    const char* name() const override { return "foil peel"; }
    bool Plays(const SceneView& view) const override;
    void Tick(const SceneView& view, Gesture& gesture) override;
    void Reset() override { turnedFrames_ = 0; }

private:
    void Stroke(const SceneView& view, Gesture& gesture, int moves, float last) const;

    int turnedFrames_ = 0;
};

} // namespace selfplay
