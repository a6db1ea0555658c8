#pragma once

#include "content/templates/SetArt.h"

// Where the collection's toys stand: a set's own shelf, in its colours, and the keeper's shelf,
// the cabinet that holds the set shelves in the room.
class ShelfTemplate {
public:
    // Its top, where toys stand, at y = 0.
    static engine::GameObject& BuildSetShelf(const SetArt& set);
    // Standing on y = 0, its opening facing the viewer.
    static engine::GameObject& BuildKeeperShelf();
};
