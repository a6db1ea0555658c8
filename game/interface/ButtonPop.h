#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace UI {

// How a HUD's button pops in and out; `running` is the screen's remembered button tween,
// which holds the first stage of each pop.
class ButtonPop {
public:
    static constexpr float kOvershoot = 1.1f;
    static constexpr float kInGrow = 0.2f;
    static constexpr float kInSettle = 0.1f;
    static constexpr float kOutGrow = 0.1f;
    static constexpr float kOutShrink = 0.2f;

    // Interactable, then to 1.1 and on to 1.
    static void In(engine::Tween& running, engine::Button& button, engine::Transform& transform);
    // Not interactable, then to 1.1 and on to 0.
    static void Out(engine::Tween& running, engine::Button& button, engine::Transform& transform);
    // Out of sight at once, until the next pop in.
    static void Reset(engine::Transform& transform);

private:
    static void Pop(engine::Tween& running, engine::Transform& transform, float grow, float end, float settle);
};

} // namespace UI
