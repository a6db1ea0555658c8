#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "game/core/PlayerData.h"

namespace engine {
class Material;
class MeshRenderer;
class Renderer;
class Transform;
} // namespace engine
class BakedSticker;
class ShelvesContainer;
class StickersCollectionData;

// One toy's place on a shelf: the toy when it is collected, its silhouette ("projection") when
// not. Its object name is the toy's asset name; with its shelf id it keys the saved items and
// stickers. The collected toy gets its saved stickers back as baked stickers, once per display
// history (until they are cleared).
class ShelfItem : public engine::Behaviour {
public:
    std::shared_ptr<engine::ObjectTemplate> stickerPrefab;
    engine::Ref<engine::Transform> scaleBody;
    std::shared_ptr<engine::Material> siluateMaterial;
    engine::Ref<engine::MeshRenderer> projectionRenderer;
    bool isEpic = false;
    std::vector<engine::Ref<engine::GameObject>> modelParts;
    std::vector<engine::Ref<engine::Renderer>> modelRenderers;
    engine::Ref<engine::GameObject> projection;
    engine::Ref<ShelvesContainer> shelvesContainer;
    std::shared_ptr<StickersCollectionData> stickersCollection;
    bool stickerInitialized = false;
    bool isInitialized = false;
    std::vector<engine::Ref<engine::GameObject>> stickers;

    int ShelfId() const { return shelfId; }
    void SetShelfId(int id) { shelfId = id; }

    void Initialize();
    void Show();
    // False empties the place; true shows the silhouette.
    void Hide(bool showProjectionInsted);
    // The keeper view's silhouette look; an epic toy keeps its own.
    void UpdateProjectionMaterial(const std::shared_ptr<engine::Material>& material);
    void InitializeStickers();
    engine::Sequence InitializeStickersAsync();
    void ResetStickers();

private:
    void LoadStickerAsync(BakedSticker& sticker, int id, const PlayerData::SavedSticker& record);
    void ClearActiveStickers();

    int shelfId = 0;
};
