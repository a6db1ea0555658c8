#pragma once

#include <memory>

#include "engine/render/AnimatorController.h"

// The room place marker's procedural animations, posing the animator's first child (the
// marker): a slow breathing while shown, a pop out on "hide" that stays out, a springy pop back
// in on "show".
class PlaceMarkerAnimations {
public:
    static std::shared_ptr<const engine::AnimatorController> Controller();
};
