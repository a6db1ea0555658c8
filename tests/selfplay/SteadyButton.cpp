/*
 * Counts the frames in a row on which the same button can be pressed and no gesture runs, and taps
 * on the 24th; a break starts over.
 */
#include "tests/selfplay/SteadyButton.h"

#include "tests/selfplay/Gesture.h"
#include "tests/selfplay/SceneView.h"

namespace selfplay {

bool SteadyButton::TapWhenSteady(const engine::Button* button, Gesture& gesture) {
    if (!SceneView::Pressable(button) || gesture.busy()) {
        Reset();
        return false;
    }
    if (button != seen_) Reset();
    seen_ = button;
    if (++frames_ < kSteadyFrames) return false;
    gesture.Tap(SceneView::Middle(*button));
    Reset();
    return true;
}

} // namespace selfplay
