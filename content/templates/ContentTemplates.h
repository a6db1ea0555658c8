#pragma once

#include <vector>

#include "engine/core/ObjectTemplate.h"

// Every object template content ships: the eggs, toys and shelves of each set, the keeper's
// room and shelf, the finish shine and the phase templates. Each is catalogued under its name.
class ContentTemplates {
public:
    static const std::vector<engine::ObjectTemplate>& All();
    // With the engine's template registry; once per process, later calls do nothing.
    static void Register();
};
