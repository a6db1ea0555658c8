#pragma once

#include "engine/core/GameObject.h"

// The level's crash step: the dispatcher with the registry of crash variants by set type (the
// "CrashPhaseLinksData" asset the model-set system preloads from), Beach when no set is chosen.
class CrashPhaseTemplate {
public:
    static engine::GameObject& Build();
};
