/*
 * Lays out tweens and callbacks at fixed times, then maps the sequence's position to each
 * element's local time. Elements have a parent, which makes the manager drop them, so their time
 * comes from here alone.
 */
#include "engine/tween/TweenSequenceCore.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

bool TweenSequenceCore::TakesElements() {
    if (!started) return true;
    Log::Warning("A playing tween sequence takes no new elements; this one is dropped");
    return false;
}

void TweenSequenceCore::Adopt(TweenCore& tween) {
    tween.parent = this;
    tween.playing = true;
    tween.ResolveSpeedBasedDuration();
}

void TweenSequenceCore::Append(std::shared_ptr<TweenCore> tween) { Insert(duration, std::move(tween)); }

void TweenSequenceCore::Join(std::shared_ptr<TweenCore> tween) { Insert(lastAddedAt_, std::move(tween)); }

void TweenSequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    if (!TakesElements()) {
        // A launched tween is already with the manager and would otherwise run on its own.
        tween->Kill(false);
        return;
    }
    Adopt(*tween);
    lastAddedAt_ = at;
    // With duration 2, a 3-second tween at 1 extends it to 4, while a 1-second tween at 0.5 leaves
    // it at 2.
    duration = std::max(duration, at + tween->FullDuration());
    items_.push_back({at, std::move(tween), {}});
}

void TweenSequenceCore::AppendInterval(double seconds) {
    if (!TakesElements()) return;
    // With duration 2 and an interval of 1, a following Join starts at 2 and an Append at 3.
    lastAddedAt_ = duration;
    duration += seconds;
}

void TweenSequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!TakesElements()) return;
    lastAddedAt_ = at;
    duration = std::max(duration, at);
    items_.push_back({at, nullptr, std::move(callback)});
}

void TweenSequenceCore::RenderAt(double loopElapsed, int loopIndex) {
    bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    double position = backwards ? duration - loopElapsed : loopElapsed;
    // A callback fires when its time lies after the previous position and up to the new one. At
    // time 1 it fires on the step from 0.99 to 1.02, not on the next; backward loops fire none.
    double previous = position_;
    position_ = position;
    for (auto& item : items_) {
        if (Stopped()) return;
        if (item.callback) {
            // The same slack as the clock, so a callback on a frame boundary fires once.
            if (!backwards && previous + kClockSlack < item.at && item.at <= position + kClockSlack) {
                Call(item.callback, "callback");
            }
            continue;
        }
        TweenCore& tween = *item.tween;
        double local = position - item.at;
        // An element not yet reached stays untouched, so it normally captures its start values
        // only after earlier elements have moved the object.
        if (local < 0 && !tween.started) continue;
        // Reopens a completed element once the position is back before its end, since GotoElapsed
        // ignores completed tweens. A 2-second element at 1 reopens at position 2.5, where local
        // is 1.5.
        tween.completed = tween.completed && local >= tween.FullDuration();
        tween.GotoElapsed(std::clamp(local, 0.0, tween.FullDuration()));
    }
}

void TweenSequenceCore::OnLoopRestart() {
    // Below zero, so that a callback at time 0 fires again in the new loop.
    position_ = -1;
    for (auto& item : items_)
        if (item.tween) item.tween->Rewind();
}

void TweenSequenceCore::Rewind() {
    TweenCore::Rewind();
    // Carries the rewind down through nested sequences, whose own elements must start over too.
    OnLoopRestart();
}

} // namespace engine
