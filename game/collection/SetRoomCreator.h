#pragma once

#include "game/core/Singleton.h"

// The themed room behind the shelves.
class SetRoomCreator : public Singleton<SetRoomCreator> {
public:
    // Makes the room of the keeper shown last ("activeSetRoom", wrapped by the number of keeper
    // views) from its preloaded template, as its own child.
    void Initialize();

protected:
    void Setup() override {}
};
