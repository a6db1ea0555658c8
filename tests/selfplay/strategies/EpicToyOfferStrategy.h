#pragma once

#include "tests/selfplay/SteadyButton.h"
#include "tests/selfplay/Strategy.h"

namespace selfplay {

// The epic-toy offer is always taken and its ad watched to the reward (closing it early would
// count as a refusal); the screen's OK follows when it shows.
class EpicToyOfferStrategy : public Strategy {
public:
    const char* name() const override { return "epic toy offer"; }
    bool Plays(const SceneView& view) const override;
    void Tick(const SceneView& view, Gesture& gesture) override;
    void Reset() override { button_.Reset(); }

private:
    SteadyButton button_;
};

} // namespace selfplay
