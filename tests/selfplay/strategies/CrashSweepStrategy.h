#pragma once

#include "engine/math/Vector2.h"
#include "tests/selfplay/Strategy.h"

namespace selfplay {

// The hammer swept side to side over the egg, a little past its reach, while it works its way
// down and back up, in strokes of three seconds with a short release between them.
class CrashSweepStrategy : public Strategy {
public:
    const char* name() const override { return "crash sweep"; }
    bool Plays(const SceneView& view) const override;
    void Tick(const SceneView& view, Gesture& gesture) override;
    void Reset() override { held_ = 0; }

private:
    // Where the sweep is after `held` seconds of holding, about `centre`.
    static engine::Vector2 Along(const SceneView& view, engine::Vector2 centre, double held);

    double held_ = 0;
};

} // namespace selfplay
