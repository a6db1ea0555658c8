/*
 * Looks a screen value up by position, so the table has to keep the order of the enum, which runs
 * from 0 without gaps.
 */
#include "game/interface/TypeScreen.h"

#include <array>
#include <string_view>

std::string TypeScreenName(TypeScreen type) {
    static constexpr std::array<std::string_view, 14> kNames = {
        "NONE",
        "CHOICE_PHASE_SCREEN",
        "FOIL_PHASE_SCREEN",
        "CRASH_PHASE_SCREEN",
        "CAPSULE_PHASE_SCREEN",
        "LINK_PHASE_SCREEN",
        "STICKER_PHASE_SCREEN",
        "FINISH_SCREEN",
        "SHELVES_SCREEN",
        "EPIC_SCREEN",
        "COLLECTION_PROGRESS_SCREEN",
        "LOCATION_LINK_SCREEN",
        "AFTER_STICKER_SCREEN",
        "OPEN_SHELFKEEPER_SCREEN",
    };
    // A negative value turns into a huge index and fails the bound check like 14 does: -1 gives
    // "-1".
    auto index = static_cast<size_t>(type);
    return index < kNames.size() ? std::string(kNames[index]) : std::to_string(static_cast<int>(type));
}
