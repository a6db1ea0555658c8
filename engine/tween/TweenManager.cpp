#include "engine/tween/TweenManager.h"

#include "engine/time/Time.h"

namespace engine {

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    tween->anchor = tween->Clock();
    tweens_.push_back(std::move(tween));
}

void TweenManager::Advance() {
    // Tweens created by callbacks during the pass start next frame.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore& tween = *tweens_[i];
        if (!tween.active || tween.parent || !tween.playing) continue;
        tween.GotoElapsed(tween.Clock() - tween.anchor);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return !t->active || t->parent; });
}

template <typename Action>
int TweenManager::ForEachTweenOf(const Object& target, Action&& action) {
    int count = 0;
    // Callbacks may add tweens while we go; the copy keeps each one alive through its action.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        auto tween = tweens_[i];
        if (tween->active && !tween->parent && tween->target == &target && tween->TargetAlive()) {
            action(*tween);
            ++count;
        }
    }
    return count;
}

int TweenManager::KillTweensOf(const Object& target, bool complete) {
    return ForEachTweenOf(target, [complete](TweenCore& tween) { tween.Kill(complete); });
}

int TweenManager::CompleteTweensOf(const Object& target) {
    return ForEachTweenOf(target, [](TweenCore& tween) { tween.CompleteNow(); });
}

void TweenManager::KillAll(bool complete) {
    for (size_t i = 0; i < tweens_.size(); ++i) {
        auto tween = tweens_[i];
        if (tween->active && !tween->parent) tween->Kill(complete);
    }
}

size_t TweenManager::activeCount() const {
    size_t count = 0;
    for (auto& tween : tweens_)
        if (tween->active && !tween->parent) ++count;
    return count;
}

} // namespace engine
