#include "engine/tween/TweenManager.h"

#include "engine/time/Time.h"

namespace engine {

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    tween->anchor = tween->Clock();
    tweens_.push_back(std::move(tween));
}

void TweenManager::Advance() {
    // Tweens created by callbacks during the pass start next frame. Those that ended are dropped
    // in the same pass; swapping rather than moving keeps every slot a callback may look at
    // (Kill by target, say) a valid tween.
    size_t count = tweens_.size();
    size_t kept = 0;
    const double gameClock = Time::timeAsDouble(), realClock = Time::realtimeSinceStartupAsDouble();
    for (size_t i = 0; i < count; ++i) {
        TweenCore& tween = *tweens_[i];
        if (tween.active && !tween.parent && tween.playing)
            tween.GotoElapsed((tween.realTime ? realClock : gameClock) - tween.anchor);
        if (!tween.active || tween.parent) continue;
        if (kept != i) tweens_[kept].swap(tweens_[i]);
        ++kept;
    }
    for (size_t i = count; i < tweens_.size(); ++i) tweens_[kept++].swap(tweens_[i]);
    tweens_.resize(kept);
}

template <typename Action>
int TweenManager::ForEachTweenOf(const Object& target, Action&& action) {
    int count = 0;
    // Callbacks may add tweens while we go; the copy keeps each one alive through its action.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        auto tween = tweens_[i];
        if (tween->active && !tween->parent && tween->HasTarget(target) && tween->TargetAlive()) {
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
