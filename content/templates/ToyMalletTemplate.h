#pragma once

#include "engine/core/GameObject.h"

// The toy mallet the crash step breaks the egg with: a bright vinyl head on a striped handle.
// The root's animator swings child "Swing" about its grip from the float "hitTime": raised at
// 0, its head's face struck forward (+Z) at 1. "Head" is the part slid along the forward axis.
class ToyMalletTemplate {
public:
    static engine::GameObject& Build();
};
