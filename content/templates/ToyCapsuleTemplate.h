#pragma once

#include "engine/core/GameObject.h"

// The capsule inside the chocolate: a two-tone plastic capsule, clear lilac top over a candy
// bottom with a seam ring, centred on the origin and small enough to sit inside the shell.
class ToyCapsuleTemplate {
public:
    static constexpr float kRadius = 0.3f;
    static constexpr float kHeight = 0.8f;

    static engine::GameObject& Build();
};
