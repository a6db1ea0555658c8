#pragma once

#include <memory>

#include "engine/core/ObjectTemplate.h"
#include "engine/sequence/Sequence.h"
#include "game/core/CapsulePhaseLinksData.h"
#include "game/core/CrashPhaseLinksData.h"
#include "game/core/FoilPhaseLinksData.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetData.h"
#include "game/core/ModelSetType.h"
#include "game/core/Singleton.h"
#include "game/core/StickersCollectionData.h"

// The service over the collection: orders and extends the set list once per process, preloads
// the eggs, phase variants and rooms the first levels need and the next set's ahead of time,
// picks each level's sticker sets and finds a set by type and shelf id. It survives scene
// loads, so what it has done once stays done.
class ModelSetSystem : public Singleton<ModelSetSystem> {
public:
    const std::shared_ptr<::ModelSetData>& ModelSetData() const { return modelSetData; }
    const engine::ObjectTemplate& FinalScreenShineFxPrefab() const { return finalScreenShinePrefab; }

    // Builds the lookups of sticker pictures and distance-field maps by asset name.
    void PrepareStickerSet();
    // Orders the sets by the remote configuration, and extends them for endless play; once.
    void Initialize();
    // Preloads the egg and foil variant of every set unlocked at the saved level with toys left,
    // and starts loading its crash and capsule variants; ends once the eggs and foils are in.
    engine::Sequence PreloadEggs();
    // Starts loading every keeper's room, once; ends at once.
    engine::Sequence PreloadRooms();
    // Starts loading the egg and variants of the set the next level unlocks.
    void PreloadNextEgg();
    // Picks up to four sticker sets for the level from a random start and starts loading their
    // pictures.
    void LoadStickers();
    // The first set of that type and shelf id; null, with an error, when none is.
    std::shared_ptr<ModelSet> GetModelSetByType(ModelSetType setType, int shelfId);
    // Nothing to do: the next set's egg is preloaded by PreloadNextEgg.
    void LoadNextEgg() {}
    // Preloads, one after the other, the pictures and maps of the saved stickers.
    engine::Sequence PreloadBakedStickers();

    // Set when the scene is built.
    std::shared_ptr<::ModelSetData> modelSetData;
    engine::ObjectTemplate finalScreenShinePrefab;
    std::shared_ptr<StickersCollectionData> stickersCollection;
    std::shared_ptr<Code::Data::FoilPhaseLinksData> foilPhaseData;
    std::shared_ptr<Code::Data::CrashPhaseLinksData> crashPhaseData;
    std::shared_ptr<Core::Data::CapsulePhaseLinksData> capsulePhase;

protected:
    void Setup() override;

private:
    engine::Sequence LoadingStickers();
    // What a scene without the assets set gets: empty ones, each missing one logged.
    void ReplaceMissingAssets();

    bool isSortedFromConfig = false;
    // The set GetModelSetByType found last.
    std::shared_ptr<ModelSet> activeSet;
    bool _roomsWasPreloaded = false;
};
