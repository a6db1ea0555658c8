#pragma once

#include "content/scene/LoadingScreen.h"
#include "game/core/GameInit.h"

// The start-up loader and the collection services it drives, as the main scene holds them.
class StartupContent {
public:
    // The catalogue names of the assets they are given.
    static constexpr const char* kModelSetData = "ModelSetData";
    static constexpr const char* kStickersCollection = "StickersCollectionData";
    static constexpr const char* kFoilPhases = "FoilPhaseLinksData";
    static constexpr const char* kCrashPhases = "CrashPhaseLinksData";
    static constexpr const char* kCapsulePhases = "CapsulePhaseLinksData";
    static constexpr const char* kFinishShine = "FinishShine";
    // "GameShaders": the game's shaders, warmed up behind the bar.
    static constexpr const char* kGameShadersGuid = "03fc288d43794c85a5632130580c3601";

    // The model-set system with the collection, sticker and variant assets, and the room creator.
    static void AddCollectionServices();
    // The loader on the loading screen, filling its bar, wired to the scene's services; after
    // AddCollectionServices and the scene's Runtime and ShelvesContainer.
    static GameInit& AddLoader(const LoadingScreen::Parts& loadingScreen);
};
