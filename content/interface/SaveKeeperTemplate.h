#pragma once

#include "engine/core/GameObject.h"

// The studio's save keeper, "DorvikSaveKeeper": its own canvas with the list of kept saves (a
// filter and an entry per save) and the form for a new one.
class SaveKeeperTemplate {
public:
    static engine::GameObject& Build();
};
