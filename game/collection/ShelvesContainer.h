#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/sequence/Sequence.h"
#include "game/collection/ShelfOpenData.h"
#include "game/core/ModelSetType.h"
#include "game/core/ShelfKeeperView.h"
#include "game/core/Singleton.h"

namespace engine {
class Camera;
class ParticleSystem;
class Transform;
} // namespace engine
class Eye;
class ModelSet;
class ModelSetData;
class SetRoomCreator;
class Shelf;
class ShelfItem;
class ShelvesKeeper;
class ShelvesScreen;
class StickersCollectionData;

// The collection: a row of shelf keepers, one shown in the middle with its room behind it,
// slid left and right by the shelves screen's arrows and by the finish.
class ShelvesContainer : public Singleton<ShelvesContainer> {
public:
    const std::shared_ptr<StickersCollectionData>& stickersCollection() const { return stickersCollectionData; }
    engine::Transform* LocationViewSpot() const { return locationViewSpot.get(); }
    const std::vector<engine::Ref<ShelvesKeeper>>& ShelvesKeepers() const { return shelvesKeepers; }
    ShelvesKeeper* TargetKeeper() const { return targetKeeper.get(); }
    bool IsSameKeeper() const { return isSameKeeper; }
    bool IsShelvesLoaded() const { return isShelvesLoaded; }
    bool IsInTransition() const { return isInTransitionProgress; }
    int IndexOfActiveKeeper() const { return indexOfActiveKeeper; }
    int CountOfUseableKeepers() const { return countOfUseableKeepers; }

    // The start-up set-up, behind the loading bar: keepers for the saved progress, filled,
    // their stickers built, the keeper shown last picked.
    engine::Sequence Initialize();
    engine::Sequence UpdateKeepers();
    // Creates and fills, at once and without stickers, any keeper still missing.
    void UpdateKeepersSync();
    void StartUpdatingKeepers();

    Shelf* GetShelfByType(ModelSetType type, int shelfId) const;
    // None, with an error naming it, when no item is named so under that shelf id.
    ShelfItem* GetShelfItemByNameAndShelfId(const std::string& itemName, int shelfId) const;
    void OpenShelves(const std::vector<ShelfOpenData>& data);
    void OpenShelves(const std::vector<ModelSetType>& types);

    // Shows the keeper holding the set, every item as a toy or a silhouette. Returns false,
    // with an error, when no keeper holds it.
    bool Show(ModelSetType type, int shelfId);
    void PrepareKeeperToTransitions();
    void PrepareNextKeeper(ShelvesKeeper& next);
    engine::Sequence TranslateKeepers();
    void UpdateCountOfUseableKeepers(bool immediate);
    engine::Sequence MoveBackShelves();
    engine::Sequence MoveForwardShelves();
    void Hide();
    void FocusView();
    void PlaceFx(const engine::Vector3& position);
    void SpawnFx(const engine::Vector3& position);
    // The object stays under the container until the container is disabled.
    void GetRealModel(engine::GameObject& object);
    void GetRealLocation(engine::GameObject& object);
    void GetRealModels(const std::vector<engine::GameObject*>& objects);
    void HideLocations();
    // Takes the baked stickers off every shelf item and marks each for loading them again.
    void ClearStickersOnShelves();

    engine::Ref<engine::Camera> viewCamera;
    // Sticker pictures and epic maps by asset name, for the shelf items and the room's toy.
    std::shared_ptr<StickersCollectionData> stickersCollectionData;
    std::shared_ptr<engine::ObjectTemplate> placeItemFxPrefab;
    engine::Ref<engine::ParticleSystem> placeItemFx;
    engine::Ref<engine::Transform> locationViewSpot;
    engine::Ref<engine::Transform> shelfKeepersContainer;
    std::shared_ptr<engine::ObjectTemplate> shelfKeeperPrefab;
    engine::Ref<engine::Transform> leftSpot;
    engine::Ref<engine::Transform> middleSpot;
    engine::Ref<engine::Transform> rightSpot;

protected:
    void Setup() override;
    void OnDisable() override;

private:
    void BindShelvesScreen();
    void InitializeModelSetRefs();
    void CollectKeepers();
    // Up to the saved keeper count + 1, each named the engine's name + its index in the list.
    void CreateMissingKeepers();
    void CollectShelfItems();
    std::vector<engine::AssetReferenceT<engine::ObjectTemplate>> GetShelves(int from, int count) const;
    std::vector<int> BuildShelvesInitializationOrder() const;
    // The saved active room, kept within the saved keepers; the saved value is left as it is.
    int ActiveRoomIndex() const;
    void ReportUnknownSavedKeepers() const;
    const ShelfKeeperView& KeeperView(int keeperIndex) const;
    ShelvesKeeper* KeeperAt(int index) const;
    SetRoomCreator& RoomCreator();
    ShelvesKeeper* ShowShelvesKeeperOfType(ModelSetType type, int shelfId);
    void UpdateShelves();
    void UpdateTranslateButtons(bool immediate);
    int IndexOf(const ShelvesKeeper* keeper) const;
    void OnLeftButtonClickHandler();
    void OnRightButtonClickHandler();
    void DestroyRealModels();

    engine::Ref<Eye> mainEye;
    std::vector<engine::Ref<ShelfItem>> shelfItems;
    engine::Ref<engine::GameObject> realLinkModelOnShelf;
    engine::Ref<engine::GameObject> realLocationOnShelf;
    std::vector<engine::Ref<ShelvesKeeper>> shelvesKeepers;
    std::vector<engine::Ref<engine::GameObject>> realLinkModelsOnShelf;
    engine::Ref<ShelvesKeeper> activeKeeper;
    engine::Ref<ShelvesKeeper> oldKeeper;
    engine::Ref<ShelvesKeeper> targetKeeper;
    bool isSameKeeper = true;
    std::shared_ptr<ModelSetData> modelSetData;
    std::vector<std::shared_ptr<ModelSet>> sets;
    int lastShelfIndex = 0;
    bool isModelSetRefsInitialized = false;
    engine::Ref<SetRoomCreator> setRoomCreator;
    std::vector<ShelfKeeperView> shelfKeeperViews;
    int countOfUseableKeepers = 0;
    int indexOfActiveKeeper = 0;
    bool isInTransitionProgress = false;
    engine::Ref<ShelvesScreen> shelvesScreen;
    engine::SequenceHandle tranlsateCor;
    bool isShelvesLoaded = false;
};
