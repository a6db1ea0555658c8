#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequenceCore.h"

namespace engine {

// A handle to a tween sequence: tweens appended one after another, joined to the last
// appended one, or inserted at a time, with intervals and callbacks between them.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(std::shared_ptr<TweenSequenceCore> core) : Tween(core), sequence_(std::move(core)) {}

    TweenSequence& Append(const Tween& tween);
    TweenSequence& Join(const Tween& tween);
    TweenSequence& Insert(float at, const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float at, std::function<void()> callback);

private:
    std::shared_ptr<TweenSequenceCore> sequence_;
};

} // namespace engine
