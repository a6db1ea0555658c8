#pragma once

#include "engine/core/GameObject.h"

// The shine behind a finished toy: slowly turning rays, a soft glow and drifting sparkles, in a
// plane facing the viewer (-Z).
class FinishShineTemplate {
public:
    static engine::GameObject& Build();
};
