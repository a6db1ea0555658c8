#pragma once

#include <memory>

#include "engine/sequence/Sequence.h"
#include "game/core/Singleton.h"

class StickersCollectionData;

// The collection's shelves. So far only what the level launch, the start-up loader and the
// collection reset call: hiding them when a level starts, setting them up behind the loading
// bar and clearing their stickers. The shelves, keepers and rooms come with the collection.
class ShelvesContainer : public Singleton<ShelvesContainer> {
public:
    void Hide();
    // Builds the shelf keepers and picks the one shown last; the start-up loader waits for it.
    engine::Sequence Initialize();
    // Takes the baked stickers off every shelf item and marks each for loading them again.
    void ClearStickersOnShelves();
    const std::shared_ptr<StickersCollectionData>& stickersCollection() const { return stickersCollectionData; }

    // Sticker pictures and epic maps by asset name, for the shelf items and the room's toy.
    std::shared_ptr<StickersCollectionData> stickersCollectionData;

protected:
    void Setup() override {}
};
