#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class Object;

// Advances the scene's running tweens once a frame.
class TweenManager {
public:
    void Add(std::shared_ptr<TweenCore> tween);
    void Advance();
    // Kills every tween whose target is `target`; returns how many.
    int KillTweensOf(const Object& target, bool complete);
    int CompleteTweensOf(const Object& target);
    void KillAll(bool complete = false);
    size_t activeCount() const;

private:
    template <typename Action>
    int ForEachTweenOf(const Object& target, Action&& action);

    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

} // namespace engine
