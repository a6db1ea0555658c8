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

int TweenManager::KillTweensOf(const Object& target, bool complete) {
    int killed = 0;
    // Callbacks may add tweens while we go.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        auto tween = tweens_[i];
        if (tween->active && !tween->parent && tween->target == &target && tween->TargetAlive()) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::CompleteTweensOf(const Object& target) {
    int completed = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        auto tween = tweens_[i];
        if (tween->active && !tween->parent && tween->target == &target && tween->TargetAlive()) {
            tween->CompleteNow();
            ++completed;
        }
    }
    return completed;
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
