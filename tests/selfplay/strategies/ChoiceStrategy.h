#pragma once

#include <optional>
#include <set>

#include "engine/math/Vector2.h"
#include "game/core/ModelSetType.h"
#include "tests/selfplay/SteadyButton.h"
#include "tests/selfplay/Strategy.h"

class Egg;

namespace selfplay {

// An egg dragged from the heap into the choice zone, then accepted. Eggs of sets not chosen yet
// in the run come first, so a run meets every open set and its variants; among them the one on
// top of the heap.
class ChoiceStrategy : public Strategy {
public:
    const char* name() const override { return "choice"; }
    bool Plays(const SceneView& view) const override;
    void Tick(const SceneView& view, Gesture& gesture) override;
    void Reset() override;

    const std::set<ModelSetType>& chosenSets() const { return chosen_; }

private:
    Egg* NextEgg(const SceneView& view) const;

    std::set<ModelSetType> chosen_;
    SteadyButton button_;
    std::optional<engine::Vector2> lastGrip_;
    int stillFrames_ = 0;
};

} // namespace selfplay
