#pragma once

#include "engine/ui/Button.h"
#include "game/interface/TypeScreen.h"
#include "tests/selfplay/SteadyButton.h"
#include "tests/selfplay/Strategy.h"

namespace selfplay {

// The end of a level: the finish screen tapped, the shelves and a new keeper accepted, and the
// collection progress closed, its new-collection offer taken and watched to the reward first.
class FinishStrategy : public Strategy {
public:
    const char* name() const override { return "finish"; }
    bool Plays(const SceneView& view) const override;
    void Tick(const SceneView& view, Gesture& gesture) override;
    void Reset() override;

private:
    // The button the screen now waits for; null where a tap anywhere goes on, or nothing yet.
    static const engine::Button* Wanted(TypeScreen screen);
    // The screen takes a tap anywhere.
    static bool TakesTapAnywhere(TypeScreen screen);

    SteadyButton button_;
    TypeScreen screen_ = TypeScreen::NONE;
    int shownFrames_ = 0;
};

} // namespace selfplay
