#include "engine/time/FrameLoop.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Scene.h"
#include "engine/sequence/SequenceScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void FrameLoop::ResetClock() {
    Time::deltaTime_ = Time::unscaledDeltaTime_ = 0;
    Time::fixedDeltaTime_ = 0.02;
    Time::time_ = Time::fixedTime_ = Time::unscaledTime_ = Time::realtime_ = 0;
    Time::timeScale_ = 1;
    Time::frameCount_ = 0;
    Time::inFixedStep_ = false;
}

void FrameLoop::AdvanceClock(double realSeconds) {
    double unscaled = std::min(std::max(realSeconds, 0.0), kMaxDeltaTime);
    ++Time::frameCount_;
    Time::realtime_ += std::max(realSeconds, 0.0);
    Time::unscaledDeltaTime_ = unscaled;
    Time::unscaledTime_ += unscaled;
    Time::deltaTime_ = unscaled * Time::timeScale_;
    Time::time_ += Time::deltaTime_;
}

void FrameLoop::RunFixedSteps() {
    // Tolerance keeps a fixed step from slipping a frame through float steps of the clock.
    while (Time::fixedTime_ + Time::fixedDeltaTime_ <= Time::time_ + 1e-9) {
        Time::fixedTime_ += Time::fixedDeltaTime_;
        Time::inFixedStep_ = true;
        scene_.RunStarts();
        scene_.RunFixedUpdates();
        scene_.RunSystemsFixedStep(static_cast<float>(Time::fixedDeltaTime_));
        scene_.sequences().ResumeFixedStepWaits();
        Time::inFixedStep_ = false;
    }
}

void FrameLoop::RunFrame(double realSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    AdvanceClock(realSeconds);
    scene_.RunSystemsBeforeFrame();
    RunFixedSteps();
    scene_.RunStarts();
    scene_.RunUpdates();
    scene_.sequences().ResumeFrameWaits();
    scene_.tweens().Advance();
    // A sequence waiting on a tween goes on in the frame the tween completes.
    scene_.sequences().ResumeAfterTweensWaits();
    scene_.RunLateUpdates();
    const Clock::time_point renderStart = Clock::now();
    scene_.RunSystemsRender();
    scene_.RunSystemsAfterRender();
    const Clock::time_point renderEnd = Clock::now();
    scene_.sequences().ResumeEndOfFrameWaits();
    scene_.RunEndOfFrame();
    // Drawing is not the frame's own work when it comes to building ahead, or a software
    // renderer would leave no frame quiet; freeing is held to the whole frame.
    const auto work = [&] { return (renderStart - start) + (Clock::now() - renderEnd); };
    if (work() < spareWork_) scene_.BuildSpare();
    scene_.FreeDead(kFrameWork - (Clock::now() - start));
}

} // namespace engine
