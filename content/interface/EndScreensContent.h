#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/interface/CollectionProgressScreen.h"
#include "game/interface/EpicToyScreen.h"
#include "game/interface/FinishScreen.h"
#include "game/interface/OpenShelfKeeperScreen.h"
#include "game/interface/ShelvesScreen.h"
#include "game/interface/TypeScreen.h"

// The end-of-level screens on the canvas, as an editor would lay them out: the finish tap, the
// shelves' accept and arrows, the collection progress with its claim and offer, the epic toy
// with a banner per set type, and the new shelf keeper.
class EndScreensContent {
public:
    struct Built {
        FinishScreen* finish = nullptr;
        ShelvesScreen* shelves = nullptr;
        CollectionProgressScreen* collectionProgress = nullptr;
        EpicToyScreen* epicToy = nullptr;
        OpenShelfKeeperScreen* openShelfKeeper = nullptr;

        // Each end-of-level screen value with its screen.
        std::map<TypeScreen, std::vector<engine::Component*>> Compositions() const;
    };

    // Inside the scene's construction scope, before the screen manager is set up.
    static Built Build(engine::Transform& canvas);
};
