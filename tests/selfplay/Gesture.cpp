/*
 * Turns queued steps into pointer events, with Tick working on the front step alone. The pointer's
 * present place is kept apart from where the queue will leave it, so steps can be queued ahead.
 */
#include "tests/selfplay/Gesture.h"

#include <algorithm>

#include "engine/input/InputSystem.h"

namespace selfplay {

namespace {
constexpr int kMouse = -1;
}

void Gesture::Press(engine::Vector2 at) { Queue(Kind::Press, at, 1); }

// At least one frame, as Tick divides by the count.
void Gesture::GlideTo(engine::Vector2 to, int frames) { Queue(Kind::Glide, to, std::max(frames, 1)); }

void Gesture::Pause(int frames) {
    if (frames > 0) Queue(Kind::Pause, QueuedEnd(), frames);
}

void Gesture::Release() { Queue(Kind::Release, QueuedEnd(), 1); }

void Gesture::Tap(engine::Vector2 at) {
    Press(at);
    Pause(kTapFrames);
    Release();
}

void Gesture::Cancel() {
    // With the queue emptied first, Release takes the pointer's present place and not the dropped
    // target.
    steps_.clear();
    done_ = 0;
    if (down_) Release();
}

engine::Vector2 Gesture::QueuedEnd() const { return steps_.empty() ? at_ : steps_.back().to; }

void Gesture::Tick(engine::InputSystem& input) {
    if (steps_.empty()) return;
    Step& step = steps_.front();
    switch (step.kind) {
    case Kind::Press:
        at_ = step.to;
        input.PointerDown(kMouse, at_);
        down_ = true;
        break;
    case Kind::Glide: {
        if (done_ == 0) from_ = at_;
        // A glide of 4 frames goes 0.25, 0.5, 0.75, 1, ending exactly on its target.
        const float t = static_cast<float>(done_ + 1) / static_cast<float>(step.frames);
        at_ = engine::Vector2(from_.x + (step.to.x - from_.x) * t, from_.y + (step.to.y - from_.y) * t);
        input.PointerMove(kMouse, at_);
        break;
    }
    case Kind::Pause: break;
    case Kind::Release:
        if (down_) input.PointerUp(kMouse, at_);
        down_ = false;
        break;
    }
    if (++done_ >= step.frames) {
        steps_.pop_front();
        done_ = 0;
    }
}

} // namespace selfplay
