#pragma once

#include <string>

// Not part of the game: one capsule prop on a pastel pad, opened by a script the way its phase
// opens it, for a look at it and for the e2e test. The view is "<prop>:<time>" with prop one of
// hinge, fragment, voxel, rocket and time the opening to rise to (at kRise a second, the
// phase's speed), or "rocket:launch": the fuse burnt to the threshold, then the launch with its
// fire and burst, as the rocket phase does it.
class CapsuleShotScene {
public:
    static constexpr float kRise = 3;
    static constexpr float kLaunchAt = 0.9f;

    // False for an unknown view.
    static bool Build(const std::string& view);
};
