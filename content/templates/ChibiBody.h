#pragma once

#include "content/templates/Figure.h"

// The little round-headed body most toys share: feet, a capsule body, stubby arms and a big
// head with a face. The toy builders dress it.
class ChibiBody {
public:
    struct Colors {
        engine::Color skin;
        engine::Color outfit;
        engine::Color shoes;
    };
    struct Parts {
        engine::GameObject& body;
        engine::GameObject& head;
        engine::GameObject& leftHand;
        engine::GameObject& rightHand;
    };

    static constexpr float kHeadY = 0.82f;
    static constexpr float kHeadRadius = 0.3f;
    static constexpr float kBodyY = 0.33f;
    static constexpr float kBodyRadius = 0.21f;

    // `robe` makes the body a cone down to the feet instead of a capsule.
    static Parts Build(Figure& figure, const Colors& colors, bool robe = false);
};
