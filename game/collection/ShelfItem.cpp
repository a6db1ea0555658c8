/*
 * Shows a toy, its silhouette or nothing, and rebuilds the stickers saved for it. Show makes sure
 * the shared catalogue is fetched, then InitializeStickers creates one sticker object for each
 * usable record at its saved pose. LoadStickerAsync fills each object later, loading the picture
 * first and the map second. ResetStickers destroys the objects and clears the flag that keeps them
 * from being built twice.
 */
#include "game/collection/ShelfItem.h"

#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/collection/SavedStickersOf.h"
#include "game/collection/ShelvesContainer.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/StickersCollectionData.h"
#include "game/phases/sticker/BakedSticker.h"

using Code::Utility::AddressablesUtility;

namespace {

// A load that ends once its sticker was cleared off the shelf, or its item is on its way out,
// has nothing left to build: the destroy is still pending while the load's listener runs.
bool StillWanted(const engine::Ref<BakedSticker>& sticker) {
    if (!sticker || sticker->IsDestroying()) return false;
    // The walk up to the root catches a sticker that is untouched itself but sits under an item,
    // shelf or keeper that is being destroyed.
    for (const engine::Transform* at = &sticker->transform(); at; at = at->parent())
        if (at->gameObject().IsDestroying()) return false;
    return true;
}

} // namespace

void ShelfItem::Initialize() {
    // Show and InitializeStickers both come through here, so either may be called first.
    if (isInitialized) return;
    isInitialized = true;
    shelvesContainer = ShelvesContainer::Instance();
    stickersCollection = shelvesContainer->stickersCollection();
}

void ShelfItem::Show() {
    gameObject().SetActive(true);
    Initialize();
    for (const engine::Ref<engine::GameObject>& part : modelParts)
        if (part && !part->activeSelf()) part->SetActive(true);
    if (projection) projection->SetActive(false);
    InitializeStickers();
}

void ShelfItem::Hide(bool showProjectionInsted) {
    if (!showProjectionInsted) {
        gameObject().SetActive(false);
        return;
    }
    // The root object stays active because the silhouette is shown in place of the model parts;
    // only the parts are switched off.
    gameObject().SetActive(true);
    for (const engine::Ref<engine::GameObject>& part : modelParts)
        if (part) part->SetActive(false);
    if (projection) projection->SetActive(true);
}

void ShelfItem::UpdateProjectionMaterial(const std::shared_ptr<engine::Material>& material) {
    if (isEpic || !projectionRenderer) return;
    projectionRenderer->SetSharedMaterial(material);
}

void ShelfItem::InitializeStickers() {
    if (stickerInitialized) return;
    Initialize();
    const std::vector<PlayerData::SavedSticker> records = SavedStickersOf(gameObject().name(), shelfId);
    // This return and the next leave stickerInitialized false, so the following call reads the
    // records again and picks up stickers saved in the meantime.
    if (records.empty()) return;
    if (!stickersCollection || !stickerPrefab) {
        engine::Log::Error("[ShelfItem] " + gameObject().name() + ": no sticker catalogue or sticker template");
        return;
    }
    engine::Transform& parent = scaleBody ? *scaleBody : transform();
    for (size_t k = 0; k < records.size(); ++k) {
        // The record's position in the list becomes the sticker's id, and skipped records still
        // count: with three records and the second one unlisted, the ids are 0 and 2.
        const PlayerData::SavedSticker& record = records[k];
        // The catalogue has logged a picture it does not list.
        if (!stickersCollection->GetSpriteByName(record.stickerName).RuntimeKeyIsValid()) continue;
        engine::GameObject& object = engine::Instantiate(*stickerPrefab);
        stickers.emplace_back(&object);
        // The saved position and rotation are local to this parent, so they are applied only after
        // it is set.
        object.transform().SetParent(&parent, true);
        object.transform().SetLocalPosition(record.localPosition);
        object.transform().SetLocalRotation(record.localRotation);
        if (BakedSticker* sticker = object.GetComponent<BakedSticker>())
            LoadStickerAsync(*sticker, static_cast<int>(k), record);
    }
    stickerInitialized = true;
}

engine::Sequence ShelfItem::InitializeStickersAsync() {
    // Ends without waiting for the picture loads started here; the stickers may still be unbuilt
    // when the sequence completes.
    InitializeStickers();
    co_return;
}

void ShelfItem::ResetStickers() {
    ClearActiveStickers();
    stickerInitialized = false;
}

// The handle's listener, unlike the preload table's, also runs for an asset loaded earlier (the
// start-up preloads every saved sticker's picture and map). A failed load leaves the sticker
// unbuilt.
void ShelfItem::LoadStickerAsync(BakedSticker& sticker, int id, const PlayerData::SavedSticker& record) {
    // The listeners below may run long after this call, so they hold a ref they can test, and a
    // copy of the record, whose list is local to InitializeStickers.
    engine::Ref<BakedSticker> target(&sticker);
    AddressablesUtility::PreloadAssetAsync(stickersCollection->GetSpriteByName(record.stickerName))
        .AddCompleted(*this, [this, target, id, record](engine::AssetHandle<engine::Sprite>& spriteLoad) {
            std::shared_ptr<engine::Sprite> sprite = spriteLoad.result();
            if (!sprite || !StillWanted(target)) return;
            auto map = stickersCollection->GetSDFTextureByName(record.sdfTextureName);
            // A record with no usable map is built at once with a null texture, unlike one whose
            // map is listed but fails to load.
            if (!map || !map->RuntimeKeyIsValid()) {
                target->Create(id, record, sprite, nullptr);
                return;
            }
            AddressablesUtility::PreloadAssetAsync(*map).AddCompleted(
                *this, [target, id, record, sprite](engine::AssetHandle<engine::Texture2D>& mapLoad) {
                    std::shared_ptr<engine::Texture2D> texture = mapLoad.result();
                    // Tested again because the sticker can be cleared during this second load as
                    // well.
                    if (texture && StillWanted(target)) target->Create(id, record, sprite, texture);
                });
        });
}

void ShelfItem::ClearActiveStickers() {
    for (const engine::Ref<engine::GameObject>& sticker : stickers)
        if (sticker) engine::Destroy(*sticker);
    stickers.clear();
}
