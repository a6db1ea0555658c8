#pragma once

#include <string>

// The remote game configuration, with its compiled-in defaults. A switch is on at 1.
struct MoravelGameConfig {
    int rewardNewCollection = 0;
    std::string eggFlow1 =
        "her, mag, chr, hal, blo, hip, bir, ban, pla, woo, sim, cub, gho, mon, swa, dra, rob, fig, spi, eye";
    int rewardStickers = 1;
    int endlessGame = 0;
    int achieveLevelStep = 4;
    int interAfterChooseEgg = 0;
    int interAfterStickerPhase = 0;
    int noThanksEpic = 0;
    int levelInterAfterChooseEgg = 3;
    int levelInterAfterStickerPhase = 3;
    int levelInterComplete = 2;
    int bannerActive = 1;
    int completeFullKeeper = 0;
    int scrollStickers = 0;
};
