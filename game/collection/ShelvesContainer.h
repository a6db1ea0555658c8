#pragma once

#include "game/core/Singleton.h"

// The collection's shelves. So far only what the level launch calls: hiding them when a level
// starts. The shelves, keepers and rooms come with the collection.
class ShelvesContainer : public Singleton<ShelvesContainer> {
public:
    void Hide();

protected:
    void Setup() override {}
};
