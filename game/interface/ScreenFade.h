#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace UI {

// The fade every screen element shares: the running fade is killed first, never completed.
class ScreenFade {
public:
    // Activates the owner's object and fades the group to 1, or sets alpha 1 at once; `shown`
    // runs when it is fully visible, while `owner` is still there.
    static void In(engine::Tween& running, engine::Component& owner, engine::CanvasGroup& group, bool immediately,
                   std::function<void()> shown = {});
    // Fades the group to 0, or not at all when immediately; then `hidden` runs while `owner` is
    // still there.
    static void Out(engine::Tween& running, engine::Component& owner, engine::CanvasGroup& group, bool immediately,
                    std::function<void()> hidden);

private:
    static std::function<void()> BoundTo(engine::Component& owner, std::function<void()> call);
};

} // namespace UI
