#include "engine/tween/TweenSequenceCore.h"

#include <algorithm>

namespace engine {
namespace {
constexpr double kSlack = 1e-5;
}

void TweenSequenceCore::Adopt(TweenCore& tween) {
    tween.parent = this;
    tween.playing = true;
}

void TweenSequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    lastAppendAt_ = duration;
    Insert(duration, std::move(tween));
}

void TweenSequenceCore::Join(std::shared_ptr<TweenCore> tween) { Insert(lastAppendAt_, std::move(tween)); }

void TweenSequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    Adopt(*tween);
    duration = std::max(duration, at + tween->FullDuration());
    items_.push_back({at, std::move(tween), {}});
}

void TweenSequenceCore::InsertCallback(double at, std::function<void()> callback) {
    duration = std::max(duration, at);
    items_.push_back({at, nullptr, std::move(callback)});
}

void TweenSequenceCore::RenderAt(double loopElapsed, int loopIndex) {
    bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    double position = backwards ? duration - loopElapsed : loopElapsed;
    double previous = position_;
    position_ = position;
    for (auto& item : items_) {
        if (!active) return;
        if (item.callback) {
            // The same slack as the clock, so a callback on a frame boundary fires once.
            if (!backwards && previous + kSlack < item.at && item.at <= position + kSlack) Invoke(item.callback, "callback");
            continue;
        }
        TweenCore& tween = *item.tween;
        double local = position - item.at;
        if (local < 0 && !tween.started) continue;
        tween.completed = tween.completed && local >= tween.FullDuration();
        tween.GotoElapsed(std::clamp(local, 0.0, tween.FullDuration()));
    }
}

void TweenSequenceCore::OnLoopRestart() {
    position_ = -1;
    for (auto& item : items_)
        if (item.tween) item.tween->completed = false;
}

} // namespace engine
