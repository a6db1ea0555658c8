#pragma once

#include <memory>

#include "engine/render/AnimatorController.h"

// The toy body's procedural animations: an idle bob, a wobbling "shake", a hop on "complete"
// and a squash on "jumpDown". Each clip poses the animator's first child, the body.
class ToyAnimations {
public:
    static std::shared_ptr<const engine::AnimatorController> Controller();
};
