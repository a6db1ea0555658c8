#pragma once

#include <string>

// The screen values; each names a composition of the screen manager.
enum class TypeScreen : int {
    NONE = 0,
    CHOICE_PHASE_SCREEN = 1,
    FOIL_PHASE_SCREEN = 2,
    CRASH_PHASE_SCREEN = 3,
    CAPSULE_PHASE_SCREEN = 4,
    LINK_PHASE_SCREEN = 5,
    STICKER_PHASE_SCREEN = 6,
    FINISH_SCREEN = 7,
    SHELVES_SCREEN = 8,
    EPIC_SCREEN = 9,
    COLLECTION_PROGRESS_SCREEN = 10,
    LOCATION_LINK_SCREEN = 11,
    AFTER_STICKER_SCREEN = 12,
    OPEN_SHELFKEEPER_SCREEN = 13,
};

// The value's name as written above; the number for a value outside the list.
std::string TypeScreenName(TypeScreen type);
