#pragma once

#include <memory>
#include <string>

#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorController.h"

// The animator of an opening capsule: the float "time" poses the opening (0 closed, 1 open),
// and the trigger "hide" moves from any state to the hiding clip, played once.
class CapsuleOpeningController {
public:
    static constexpr const char* kTime = "time";
    static constexpr const char* kHide = "hide";
    static constexpr const char* kOpeningState = "Opening";
    static constexpr const char* kHiddenState = "Hidden";

    static std::shared_ptr<engine::AnimatorController> Build(std::string name, std::shared_ptr<const engine::AnimationClip> opening,
                                                             std::shared_ptr<const engine::AnimationClip> hiding);
    // A clip of `seconds`, played once, that shrinks the child at `path` (below the animated
    // object) to nothing, swelling a little first.
    static std::shared_ptr<const engine::AnimationClip> Shrink(std::string path, float seconds);
};
