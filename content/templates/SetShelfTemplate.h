#pragma once

#include <memory>

#include "content/templates/SetArt.h"
#include "engine/core/ObjectTemplate.h"

// A set's shelf in a keeper: a board 2.4 wide and 0.6 deep, its origin at the top centre, the
// front edge (z = -0.3) toward the viewer; one place a toy, standing up to kToyHeight, the set's
// name on the board's front, and the decorations and confetti of a complete set.
class SetShelfTemplate {
public:
    static constexpr float kWidth = 2.4f;
    static constexpr float kDepth = 0.6f;
    static constexpr float kToyHeight = 0.8f;

    static engine::GameObject& Build(const SetArt& set);
    // Confetti and stars over the whole board, played once when made.
    static const std::shared_ptr<engine::ObjectTemplate>& FullOpenFx();
};
