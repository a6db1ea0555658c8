#pragma once

// The loaders of the game's data assets, JSON files named in the catalogue by these types:
// "modelSetData" (ModelSetData), "stickersCollectionData" (StickersCollectionData),
// "foilPhaseLinksData", "crashPhaseLinksData", "capsulePhaseLinksData" (the variant
// registries) and "stickerSetData" (StickerSetData). A field that cannot be read keeps its
// default and is logged as an error naming the asset and where the field sits; a file that is
// not JSON fails its load.
class DataAssetLoaders {
public:
    // Once per process, before the first of them loads; later calls do nothing.
    static void Register();
};
