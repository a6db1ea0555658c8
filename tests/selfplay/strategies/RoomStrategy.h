#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "tests/selfplay/SteadyButton.h"
#include "tests/selfplay/Strategy.h"

namespace selfplay {

// The toy carried from its stand onto a free place of the room, held there a moment and let go;
// once it has landed, Next.
class RoomStrategy : public Strategy {
public:
    const char* name() const override { return "room"; }
    bool Plays(const SceneView& view) const override;
    void Tick(const SceneView& view, Gesture& gesture) override;
    void Reset() override;

private:
    SteadyButton button_;
    std::optional<engine::Vector2> lastGrip_;
    int stillFrames_ = 0;
    int attempt_ = 0;
};

} // namespace selfplay
