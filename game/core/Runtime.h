#pragma once

#include "game/core/Singleton.h"

// The three transitions of the level loop, each handing over to a command.
class Runtime : public Singleton<Runtime> {
public:
    // True until the first LaunchLevel of the process has finished.
    static inline bool isFirstLaunch = true;

    void StartGame();
    void LaunchLevel();
    void FinishGame();
    void CheckForBanner();

protected:
    void Setup() override;
};
