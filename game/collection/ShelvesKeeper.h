#pragma once

#include <memory>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "game/collection/ShelfOpenData.h"
#include "game/core/ModelSetType.h"

namespace engine {
class Transform;
} // namespace engine
class Shelf;
class ShelfItem;
class ShelfKeeperView;

// One themed shelving unit: a fixed number of spots, each filled once with a set's shelf
// template. Its object name is its identity in the saved keepers.
class ShelvesKeeper : public engine::Behaviour {
public:
    using ShelfTemplates = std::vector<engine::AssetReferenceT<engine::ObjectTemplate>>;

    bool IsInitialized() const { return isInitialized; }
    int Capacity() const { return static_cast<int>(shelfSpots.size()); }
    int ShelfId() const { return shelfId; }
    const std::vector<engine::Ref<Shelf>>& Shelves() const { return shelves; }
    const std::vector<engine::Ref<ShelfItem>>& ShelfItems() const { return shelfItems; }
    const std::vector<ModelSetType>& SetTypesInShelves() const { return setTypesInShelves; }

    // Fills the keeper at once, loading what was not preloaded; the room and shelf object are
    // not used.
    void InitializeSync(const ShelfTemplates& shelvesPrefabs, const engine::AssetReferenceT<engine::ObjectTemplate>& roomPrefab,
                        const engine::AssetReferenceT<engine::ObjectTemplate>& shelfObject, int shelfId);
    // Fills the keeper once its shelf templates are loaded; starts the room's and shelf
    // object's loads without waiting for them.
    engine::Sequence Initialize(ShelfTemplates shelvesPrefabs, engine::AssetReferenceT<engine::ObjectTemplate> roomPrefab,
                                engine::AssetReferenceT<engine::ObjectTemplate> shelfObject, int shelfId);
    void CheckForAutoSave();
    Shelf* GetShelfByType(ModelSetType type, int id) const;
    bool IsContainSetType(ModelSetType type, int id) const;
    void OpenShelves(const std::vector<ShelfOpenData>& data);
    void OpenShelves(const std::vector<ModelSetType>& types);
    void InitializeStickers();
    void InitializeKeeperView(const ShelfKeeperView& view);
    void UpdateShelfProjections(const ShelfKeeperView& view);
    void HideLocations();
    void Show();
    void Hide();

    std::vector<engine::Ref<engine::Transform>> shelfSpots;
    bool addToSaved = false;

private:
    void Fill(const std::vector<std::shared_ptr<engine::ObjectTemplate>>& templates, int id);
    void CreateShelves(std::vector<std::shared_ptr<engine::ObjectTemplate>> templates);
    void UpdatteShelfIds(int id);
    void OpenShelvesOfTypes(const std::vector<ModelSetType>& types);

    std::vector<engine::Ref<Shelf>> shelves;
    std::vector<engine::Ref<ShelfItem>> shelfItems;
    std::vector<ModelSetType> setTypesInShelves;
    bool isInitialized = false;
    int shelfId = 0;
};
