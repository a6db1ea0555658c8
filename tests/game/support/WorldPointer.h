#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/support/World.h"

namespace gametest {

// One finger put on world points as the main camera rig sees them. Queued: the next frame
// applies it.
class WorldPointer {
public:
    explicit WorldPointer(engine::testing::World& world) : world_(world) {}

    static engine::Vector2 ScreenOf(engine::Vector3 point);
    void Down(engine::Vector3 at) const;
    void Move(engine::Vector3 at) const;
    void Up(engine::Vector3 at) const;

private:
    engine::testing::World& world_;
};

} // namespace gametest
