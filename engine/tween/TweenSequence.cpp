/*
 * Passes layout calls to the sequence core, the same object the base handle holds under its
 * general type; an empty handle ignores them.
 */
#include "engine/tween/TweenSequence.h"

namespace engine {

TweenSequence& TweenSequence::Append(const Tween& tween) {
    // The core is shared, so the caller's handle still refers to the tween inside the sequence. An
    // empty tween is ignored by Insert.
    if (sequence_) sequence_->Append(tween.core());
    return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    if (sequence_) sequence_->Join(tween.core());
    return *this;
}

TweenSequence& TweenSequence::Insert(float at, const Tween& tween) {
    if (sequence_) sequence_->Insert(at, tween.core());
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (sequence_) sequence_->AppendInterval(seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (sequence_) sequence_->AppendCallback(std::move(callback));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> callback) {
    if (sequence_) sequence_->InsertCallback(at, std::move(callback));
    return *this;
}

} // namespace engine
