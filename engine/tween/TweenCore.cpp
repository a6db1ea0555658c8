/*
 * Runs one tween's life: the first start captures its values and fixes its length, frames render a
 * loop's fraction, and the end plays out what is left before completing. Callbacks may kill or
 * complete the tween they belong to, so Stopped() is tested again after them.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/LoggedCall.h"

namespace engine {
void TweenCore::Bind(const Object& written) {
    written_ = written.lifetime();
    SetTarget(written);
}

void TweenCore::SetTarget(const Object& object) {
    targetLifetime_ = object.lifetime();
}

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

TweenExtras& TweenCore::extras() {
    if (!extras_) extras_ = std::make_unique<TweenExtras>();
    return *extras_;
}

void TweenCore::Invoke(std::function<void()> TweenExtras::*callback, const char* name) {
    if (extras_ && extras_.get()->*callback) Call(extras_.get()->*callback, name);
}

void TweenCore::Call(const std::function<void()>& callback, const char* name) {
    CallLogged([name] { return std::string("a tween's ") + name; }, callback);
}

void TweenCore::ResolveSpeedBasedDuration() {
    if (!speedBased || speedResolved_) return;
    // SpeedDistance needs the captured start. 10 units at speed 5 become 2 seconds, and
    // speedResolved_ keeps that 2 from being taken for a speed later; a speed of 0 or less gives
    // duration 0.
    if (!initialized_) Capture();
    // Until now the duration field held the speed.
    double speed = duration;
    duration = speed > 0 ? SpeedDistance() / speed : 0;
    speedResolved_ = true;
}

bool TweenCore::Start() {
    // Set before OnStart runs, so that a hook completing the tween goes straight to Finish instead
    // of starting it again.
    started = true;
    Initialize();
    Invoke(&TweenExtras::onStart, "OnStart");
    return !Stopped();
}

void TweenCore::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    Capture();
    ResolveSpeedBasedDuration();
    // Must follow the speed resolution, which may replace duration.
    loopsDuration_ = loops < 0 ? std::numeric_limits<double>::infinity() : duration * std::max(loops, 1);
}

void TweenCore::ForceInit() {
    // Leaves started false, so OnStart still runs when the tween first plays.
    if (!Stopped() && TargetAlive()) Initialize();
}

void TweenCore::RenderAt(double loopElapsed, int loopIndex) {
    // The comparison also keeps a zero duration out of the division: it renders at 1. In a Yoyo
    // tween of duration 2, loop 1 at 0.5 gives 0.25, mirrored to 0.75 before easing.
    float fraction = loopElapsed < duration ? static_cast<float>(loopElapsed / duration) : 1.0f;
    bool backwards = loopType == LoopType::Yoyo && (loopIndex & 1);
    if (backwards) fraction = 1.0f - fraction;
    Render(EasedFraction(fraction), loopType == LoopType::Incremental ? loopIndex : 0);
}

// Three loops end on index 2; an endless tween told to complete ends with the loop it is in.
int TweenCore::LastLoop() const { return loops < 0 ? lastLoop_ : std::max(loops, 1) - 1; }

// Every loop a frame went past is played to its end, so that a long frame skips nothing of it.
bool TweenCore::PlayLoopsBefore(int loopIndex) {
    while (lastLoop_ < loopIndex) {
        PlayOutLoop(lastLoop_);
        if (Stopped()) return false;
        // Advanced before the callback, so that completing the tween from OnStepComplete does not
        // play this loop again.
        ++lastLoop_;
        Invoke(&TweenExtras::onStepComplete, "OnStepComplete");
        if (Stopped()) return false;
        if (loopType != LoopType::Yoyo) OnLoopRestart();
    }
    return true;
}

// Plays out what is left and completes; a hook that completes the tween again meanwhile
// completes it at once instead of starting over.
void TweenCore::Finish() {
    finishing_ = true;
    int lastLoop = LastLoop();
    elapsed = delay + duration * (lastLoop + 1);
    if (PlayLoopsBefore(lastLoop)) {
        RenderAt(duration, lastLoop);
        if (!Stopped()) Invoke(&TweenExtras::onUpdate, "OnUpdate");
        if (!Stopped()) Invoke(&TweenExtras::onStepComplete, "OnStepComplete");
        FinishCompleted();
    }
    finishing_ = false;
}

void TweenCore::FinishCompleted() {
    if (Stopped()) return;
    // Set before OnComplete, so completing again from there does nothing. If OnComplete kills the
    // tween, Kill has already run OnKill, and the test of active below prevents a second one.
    completed = true;
    Invoke(&TweenExtras::onComplete, "OnComplete");
    // Inside a sequence a tween stays, so that the sequence can loop it.
    if (!parent && active) {
        active = false;
        Invoke(&TweenExtras::onKill, "OnKill");
    }
}

void TweenCore::CompleteNow() {
    if (Stopped()) return;
    if (!TargetAlive()) {
        active = false;
        return;
    }
    if (finishing_) {
        FinishCompleted();
        return;
    }
    if (started || Start()) Finish();
}

void TweenCore::Rewind() {
    // Start values, duration and started are kept, so a replay neither captures again nor repeats
    // OnStart.
    completed = false;
    lastLoop_ = 0;
}

void TweenCore::Kill(bool complete) {
    if (!active) return;
    if (complete) CompleteNow();
    // Completing a tween outside a sequence normally deactivates it and runs OnKill already; an
    // element of a sequence is still active here.
    if (!active) return;
    active = false;
    if (TargetAlive()) Invoke(&TweenExtras::onKill, "OnKill");
}

void TweenCore::Pause() {
    if (!playing) return;
    playing = false;
    // Anchored at 10 and paused at 13, this stores 3; Play at 20 then sets the anchor to 17.
    // Without the early return, a second Pause would count paused time as played.
    pausedElapsed = Clock() - anchor;
}

void TweenCore::Play() {
    if (playing) return;
    playing = true;
    anchor = Clock() - pausedElapsed;
}

} // namespace engine
