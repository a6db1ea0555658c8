/*
 * Shows at most one change of a button per frame; later ones wait, and each BeginFrame replays
 * one.
 */
#include "engine/input/ButtonState.h"

namespace engine {

void ButtonState::BeginFrame() {
    pressedThisFrame_ = releasedThisFrame_ = false;
    if (waiting_ > 0) {
        --waiting_;
        Toggle();
    }
}

void ButtonState::Set(bool down) {
    if (eventualState() == down) return;
    if (waiting_ == 0 && !pressedThisFrame_ && !releasedThisFrame_) Toggle();
    else ++waiting_;
}

void ButtonState::Toggle() {
    held_ = !held_;
    if (held_) pressedThisFrame_ = true;
    else releasedThisFrame_ = true;
}

} // namespace engine
