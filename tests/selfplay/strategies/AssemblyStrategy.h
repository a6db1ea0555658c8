#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "tests/selfplay/Strategy.h"

namespace selfplay {

// Each loose part carried from where it lies onto its ghost slot and held there until it
// slides in; parts are tried in turn, so one whose slot hangs on another's waits for it.
class AssemblyStrategy : public Strategy {
public:
    const char* name() const override { return "assembly"; }
    bool Plays(const SceneView& view) const override;
    void Tick(const SceneView& view, Gesture& gesture) override;
    void Reset() override;

private:
    int attempt_ = 0;
    std::optional<engine::Vector2> lastGrip_;
    int stillFrames_ = 0;
};

} // namespace selfplay
