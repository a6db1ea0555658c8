#pragma once

#include <string>

// The extra text of the level-completed report.
struct FinishData {
    // The stickers put on the level's toy.
    int stickers = 0;

    // {"stickers":N}, without spaces.
    std::string ToJson() const;
};
