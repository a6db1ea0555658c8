/*
 * Runs the shelf collection: fills the keepers with shelves, shows the keeper that holds a wanted
 * set and slides between neighbours. Initialize waits for UpdateKeepers and then picks the active
 * keeper from the saved room; UpdateKeepersSync does the filling without waiting. A button click
 * starts a sequence that calls PrepareNextKeeper, which parks the new keeper at the side, and then
 * TranslateKeepers, which moves both. These steps share activeKeeper, oldKeeper, targetKeeper and
 * indexOfActiveKeeper, and during a slide the index still names the keeper being left.
 */
#include "game/collection/ShelvesContainer.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sequence/Awaitables.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/collection/SetRoomCreator.h"
#include "game/collection/Shelf.h"
#include "game/collection/ShelfItem.h"
#include "game/collection/ShelvesKeeper.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/Eye.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetData.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "game/interface/ShelvesScreen.h"
#include "game/interface/Sound.h"
#include "game/interface/UIScreens.h"

namespace {

constexpr float kKeeperSlideDuration = 0.75f;
constexpr float kFocusDuration = 1;
constexpr float kSpawnedFxLifetime = 2;
// Keepers 0 to 5 show the sets of shelf id 0; each later keeper the next copy of them.
constexpr int kKeepersOfFirstShelfId = 5;
constexpr int kMaxShelfId = 1000;

// Keeper 5 gives 0, keeper 6 gives 1 and keeper 8 gives 3; from keeper 1005 on the result stays at
// 1000.
int ShelfIdOfKeeper(int index) { return std::clamp(index - kKeepersOfFirstShelfId, 0, kMaxShelfId); }

int SavedKeeperCount() { return static_cast<int>(PlayerData::Instance()->shelfKeepers.Value().size()); }

void Log(const std::string& message) { engine::Log::Error("[ShelvesContainer] " + message); }

} // namespace

void ShelvesContainer::Setup() { BindShelvesScreen(); }

void ShelvesContainer::BindShelvesScreen() {
    // Both Setup and Initialize call this. The first call that finds the screen subscribes and
    // later ones return here, so a click is handled once.
    if (shelvesScreen) return;
    shelvesScreen = UI::UIScreens::Instance()->GetElement<ShelvesScreen>();
    if (!shelvesScreen) return;
    shelvesScreen->OnLeftButtonClick.Add(this, &ShelvesContainer::OnLeftButtonClickHandler);
    shelvesScreen->OnRightButtonClick.Add(this, &ShelvesContainer::OnRightButtonClickHandler);
}

engine::Sequence ShelvesContainer::Initialize() {
    InitializeModelSetRefs();
    co_await UpdateKeepers();
    lastShelfIndex = 0;
    for (const auto& keeper : shelvesKeepers) keeper->CheckForAutoSave();
    // The keepers are all left hidden; choosing the active one below does not show it, which is
    // left to Show.
    for (const auto& keeper : shelvesKeepers) keeper->Hide();
    ReportUnknownSavedKeepers();
    indexOfActiveKeeper = ActiveRoomIndex();
    // ActiveRoomIndex clamps the saved value, so a difference here means the save points outside
    // the opened keepers.
    if (indexOfActiveKeeper != PlayerData::Instance()->savedActiveSetRoom.Value())
        Log(engine::Format("the saved active room {0} names no saved keeper; keeper {1} is shown instead",
                           PlayerData::Instance()->savedActiveSetRoom.Value(), indexOfActiveKeeper));
    activeKeeper = oldKeeper = KeeperAt(indexOfActiveKeeper);
    setRoomCreator = SetRoomCreator::Instance();
    BindShelvesScreen();
    UpdateCountOfUseableKeepers(true);
}

void ShelvesContainer::InitializeModelSetRefs() {
    if (isModelSetRefsInitialized) return;
    // Set before the data is tested: missing collection data is logged once, and later calls do
    // not look for it again.
    isModelSetRefsInitialized = true;
    modelSetData = ModelSetSystem::Instance()->ModelSetData();
    if (!modelSetData) {
        Log("the model-set system has no collection data; the keepers stay empty");
        return;
    }
    sets = modelSetData->modelSetList;
    shelfKeeperViews = modelSetData->shelfKeeperViews;
}

void ShelvesContainer::CollectKeepers() {
    shelvesKeepers.clear();
    for (ShelvesKeeper* keeper : gameObject().GetComponentsInChildren<ShelvesKeeper>(true)) shelvesKeepers.emplace_back(keeper);
}

void ShelvesContainer::CreateMissingKeepers() {
    // One keeper beyond the saved ones: with three saved, four are needed.
    const size_t required = static_cast<size_t>(SavedKeeperCount()) + 1;
    while (shelvesKeepers.size() < required) {
        if (!shelfKeeperPrefab || !*shelfKeeperPrefab) {
            Log("there is no shelf keeper template; the collection has fewer keepers than the saved progress needs");
            return;
        }
        engine::Transform* parent = shelfKeepersContainer ? shelfKeepersContainer.get() : &transform();
        engine::GameObject& made = engine::Instantiate(*shelfKeeperPrefab, parent);
        // The keeper's position goes into its name, the third one getting the suffix 2. Copies of
        // one template must differ here, since saved keepers are matched by object name.
        made.SetName(made.name() + std::to_string(shelvesKeepers.size()));
        ShelvesKeeper* keeper = made.GetComponentInChildren<ShelvesKeeper>(true);
        if (!keeper) {
            Log("the shelf keeper template " + shelfKeeperPrefab->name + " has no ShelvesKeeper; no keeper is made");
            engine::Scene::Current().Destroy(made);
            // Leaving the function also ends the loop, which could never reach the required size
            // without a new entry.
            return;
        }
        shelvesKeepers.emplace_back(keeper);
    }
}

void ShelvesContainer::CollectShelfItems() {
    shelfItems.clear();
    for (ShelfItem* item : gameObject().GetComponentsInChildren<ShelfItem>(true)) shelfItems.emplace_back(item);
}

engine::Sequence ShelvesContainer::UpdateKeepers() {
    InitializeModelSetRefs();
    CollectKeepers();
    CreateMissingKeepers();
    const int saved = SavedKeeperCount();
    // Fills the opened keepers and one more, as far as the list goes: with none saved that is two
    // keepers, with three saved it is four.
    const int filled = std::min(static_cast<int>(shelvesKeepers.size()), std::max(saved, 1) + 1);
    // Kept in the walk itself: a synchronous walk may run while this one waits for a load.
    int offset = 0;
    for (int i = 0; i < filled; ++i) {
        // A ref of its own rather than a reference into the list, because UpdateKeepersSync can
        // clear and rebuild the list while this walk is suspended.
        engine::Ref<ShelvesKeeper> keeper = shelvesKeepers[i];
        if (!keeper->IsInitialized()) {
            const ShelfKeeperView& view = KeeperView(i);
            co_await keeper->Initialize(GetShelves(offset, keeper->Capacity()), view.setRoomPrefab, view.shelfObjectPrefab,
                                        ShelfIdOfKeeper(i));
            // The keeper may be destroyed during a wait, so the ref is tested before each further
            // use.
            if (!keeper) co_return;
            // The view's looks come from the preload table; loaded here, behind the loading bar,
            // rather than on the spot.
            co_await Code::Utility::AddressablesUtility::WaitForPreload(view.shelfObjectPrefab);
            co_await Code::Utility::AddressablesUtility::WaitForPreload(view.projectionMaterial);
            if (!keeper) co_return;
            keeper->InitializeKeeperView(view);
            keeper->UpdateShelfProjections(view);
        }
        // Advanced for keepers filled earlier too, so each one keeps its own slice of the set
        // list: with a capacity of 4 throughout, keeper 2 starts at set 8.
        offset += keeper->Capacity();
    }
    lastShelfIndex = offset;
    for (int index : BuildShelvesInitializationOrder())
        if (ShelvesKeeper* keeper = KeeperAt(index)) keeper->InitializeStickers();
    CollectShelfItems();
    isShelvesLoaded = true;
}

void ShelvesContainer::UpdateKeepersSync() {
    InitializeModelSetRefs();
    CollectKeepers();
    CreateMissingKeepers();
    lastShelfIndex = 0;
    // Goes through the whole keeper list, whereas UpdateKeepers stops one past the saved count.
    // Keepers already initialized are not filled again and only move the offset on.
    for (size_t i = 0; i < shelvesKeepers.size(); ++i) {
        ShelvesKeeper& keeper = *shelvesKeepers[i];
        if (!keeper.IsInitialized()) {
            const ShelfKeeperView& view = KeeperView(static_cast<int>(i));
            keeper.InitializeSync(GetShelves(lastShelfIndex, keeper.Capacity()), view.setRoomPrefab, view.shelfObjectPrefab,
                                  ShelfIdOfKeeper(static_cast<int>(i)));
            keeper.InitializeKeeperView(view);
            keeper.UpdateShelfProjections(view);
        }
        lastShelfIndex += keeper.Capacity();
    }
    CollectShelfItems();
    isShelvesLoaded = true;
}

void ShelvesContainer::StartUpdatingKeepers() { UpdateKeepersSync(); }

std::vector<engine::AssetReferenceT<engine::ObjectTemplate>> ShelvesContainer::GetShelves(int from, int count) const {
    std::vector<engine::AssetReferenceT<engine::ObjectTemplate>> shelves;
    // Stops at the end of the list, so the last keeper may get fewer shelves: with ten sets, none
    // of them null, a start of 8 and a count of 4 give two. A start past the end gives none.
    for (int i = std::max(from, 0); i < static_cast<int>(sets.size()) && static_cast<int>(shelves.size()) < count; ++i)
        if (sets[i]) shelves.push_back(sets[i]->shelfPrefab);
    return shelves;
}

std::vector<int> ShelvesContainer::BuildShelvesInitializationOrder() const {
    std::vector<int> order;
    for (int i = 0; i < std::max(SavedKeeperCount(), 1); ++i) order.push_back(i);
    // The active room's keeper goes first; a saved index outside the list moves nothing.
    auto active = std::find(order.begin(), order.end(), PlayerData::Instance()->savedActiveSetRoom.Value());
    // Moves the active index to the back, and the reverse below brings it to the front. With four
    // saved keepers and room 1 active, 0 1 2 3 becomes 0 2 3 1 and then 1 3 2 0.
    if (active != order.end()) std::rotate(active, active + 1, order.end());
    std::reverse(order.begin(), order.end());
    return order;
}

int ShelvesContainer::ActiveRoomIndex() const {
    // The last index that is both saved and present, and 0 when nothing is saved. With three saved
    // and four keepers it is 2, so a saved room of 7 becomes 2.
    const int last = std::max(std::min(SavedKeeperCount(), static_cast<int>(shelvesKeepers.size())), 1) - 1;
    return std::clamp(PlayerData::Instance()->savedActiveSetRoom.Value(), 0, last);
}

void ShelvesContainer::ReportUnknownSavedKeepers() const {
    std::set<std::string> names;
    for (const auto& keeper : shelvesKeepers) names.insert(keeper->gameObject().name());
    for (const PlayerData::SavedShelfKeeper& saved : PlayerData::Instance()->shelfKeepers.Value())
        if (!names.count(saved.name))
            Log("the saved shelf keeper \"" + saved.name + "\" names no keeper of the collection; it still counts as opened");
}

const ShelfKeeperView& ShelvesContainer::KeeperView(int keeperIndex) const {
    // Static because the function returns a reference, which has to outlive the call.
    static const ShelfKeeperView none;
    if (shelfKeeperViews.empty()) return none;
    // The views repeat once the keepers outnumber them: with four views, keeper 6 gets view 2.
    return shelfKeeperViews[keeperIndex % shelfKeeperViews.size()];
}

ShelvesKeeper* ShelvesContainer::KeeperAt(int index) const {
    // An index off either end gives null, so callers can ask for a neighbour without checking the
    // list size.
    if (index < 0 || index >= static_cast<int>(shelvesKeepers.size())) return nullptr;
    return shelvesKeepers[index].get();
}

int ShelvesContainer::IndexOf(const ShelvesKeeper* keeper) const {
    for (size_t i = 0; i < shelvesKeepers.size(); ++i)
        if (shelvesKeepers[i].get() == keeper) return static_cast<int>(i);
    return -1;
}

Shelf* ShelvesContainer::GetShelfByType(ModelSetType type, int shelfId) const {
    for (const auto& keeper : shelvesKeepers)
        if (Shelf* shelf = keeper ? keeper->GetShelfByType(type, shelfId) : nullptr) return shelf;
    return nullptr;
}

ShelfItem* ShelvesContainer::GetShelfItemByNameAndShelfId(const std::string& itemName, int shelfId) const {
    // Searches the list made by the last CollectShelfItems, so an item created after that is not
    // found until the keepers are updated again. The shelf id is compared too, as the same toy
    // name can occur under several ids.
    for (const auto& item : shelfItems)
        if (item && item->gameObject().name() == itemName && item->ShelfId() == shelfId) return item.get();
    Log(engine::Format("no shelf item for the toy \"{0}\" on shelf id {1}", itemName, shelfId));
    return nullptr;
}

void ShelvesContainer::OpenShelves(const std::vector<ShelfOpenData>& data) {
    for (const auto& keeper : shelvesKeepers) keeper->OpenShelves(data);
}

void ShelvesContainer::OpenShelves(const std::vector<ModelSetType>& types) {
    for (const auto& keeper : shelvesKeepers) keeper->OpenShelves(types);
}

bool ShelvesContainer::Show(ModelSetType type, int shelfId) {
    // The keepers go first, while the container is hidden: the ones shown last time are not woken
    // only to be put back to sleep. The container's hiding already disabled them.
    for (const auto& keeper : shelvesKeepers) keeper->Hide();
    gameObject().SetActive(true);
    if (!ShowShelvesKeeperOfType(type, shelfId)) {
        Log(engine::Format("no shelf keeper holds the set {0} of shelf id {1}", ModelSetTypeName(type), shelfId));
        // The keepers were all hidden above, so the previous one is woken again to keep the
        // collection from showing empty. The items keep the state they had, since UpdateShelves is
        // not reached.
        if (activeKeeper) activeKeeper->Show();
        return false;
    }
    UpdateShelves();
    return true;
}

ShelvesKeeper* ShelvesContainer::ShowShelvesKeeperOfType(ModelSetType type, int shelfId) {
    auto found = std::find_if(shelvesKeepers.begin(), shelvesKeepers.end(),
                              [&](const auto& keeper) { return keeper->IsContainSetType(type, shelfId); });
    if (found == shelvesKeepers.end()) return nullptr;
    ShelvesKeeper& keeper = **found;
    indexOfActiveKeeper = static_cast<int>(found - shelvesKeepers.begin());
    oldKeeper = activeKeeper;
    // True on the very first show as well, when there is no earlier keeper to slide from.
    isSameKeeper = !activeKeeper || oldKeeper.get() == &keeper;
    // The old keeper is shown along with the new one, because a slide that follows starts with it
    // in view.
    if (oldKeeper) oldKeeper->Show();
    activeKeeper = targetKeeper = &keeper;
    keeper.Show();
    return &keeper;
}

void ShelvesContainer::UpdateShelves() {
    // Gathered once into a set, so each shelf item costs a lookup instead of a pass over all saved
    // items. Name and shelf id form the key together: a toy collected under id 0 does not reveal
    // its copy under id 1.
    std::set<std::pair<std::string, int>> collected;
    for (const PlayerData::NewItem& item : PlayerData::Instance()->items.Value()) collected.emplace(item.name, item.shelfId);
    for (const auto& item : shelfItems) {
        if (!item) continue;
        if (GameStash::showRealModelOnShelves || collected.count({item->gameObject().name(), item->ShelfId()})) item->Show();
        else item->Hide(true);
    }
}

void ShelvesContainer::PrepareKeeperToTransitions() {
    if (!targetKeeper) return;
    engine::Transform& target = targetKeeper->transform();
    // With nothing to slide away, the target goes straight to the middle.
    if (!oldKeeper) {
        if (middleSpot) target.SetPosition(middleSpot->position());
        return;
    }
    // Set back to the keeper being left, since ShowShelvesKeeperOfType has already moved the index
    // to the new one.
    indexOfActiveKeeper = IndexOf(oldKeeper.get());
    const int targetIndex = IndexOf(targetKeeper.get());
    // The target waits on the side it will come from: right when going from keeper 1 to 2, left
    // when going from 2 to 1. If both are the same keeper, it stays where it is.
    engine::Transform* spot = targetIndex > indexOfActiveKeeper ? rightSpot.get()
                              : targetIndex < indexOfActiveKeeper ? leftSpot.get()
                                                                   : nullptr;
    if (spot) target.SetPosition(spot->position());
}

void ShelvesContainer::PrepareNextKeeper(ShelvesKeeper& next) {
    oldKeeper = activeKeeper;
    activeKeeper = targetKeeper = &next;
    // Placed before it is shown, so the next keeper does not appear for a moment at its former
    // position.
    PrepareKeeperToTransitions();
    next.Show();
}

engine::Sequence ShelvesContainer::TranslateKeepers() {
    isInTransitionProgress = true;
    if (!oldKeeper || !targetKeeper) {
        co_await engine::NextFrame();
        isInTransitionProgress = false;
        co_return;
    }
    const int from = IndexOf(oldKeeper.get());
    const int to = IndexOf(targetKeeper.get());
    indexOfActiveKeeper = from;
    // Called before the test for equal indices, so the room is also updated when the keeper stays
    // the same.
    RoomCreator().TranslateTo(from, to);
    // Saved at the start of the slide, so hiding the collection midway still leaves the new room
    // as the active one.
    PlayerData::Instance()->savedActiveSetRoom.SetValue(to);
    if (from == to) {
        isInTransitionProgress = false;
        co_return;
    }
    // The old keeper leaves on the side opposite to the one the new keeper comes from: going from
    // 1 to 2, it moves to the left spot.
    engine::Transform* outSpot = from < to ? leftSpot.get() : rightSpot.get();
    if (outSpot) {
        // The callback needs its own ref, because oldKeeper already names the new keeper once the
        // slide is over and hiding through it would hide the wrong one.
        engine::Ref<ShelvesKeeper> leaving = oldKeeper;
        engine::Tweens::Move(leaving->transform(), outSpot->position(), kKeeperSlideDuration)
            .SetEase(engine::Ease::InOutSine)
            .OnComplete([leaving] {
                if (leaving) leaving->Hide();
            });
    }
    if (middleSpot) {
        // Shared with the tween's callbacks, which may still run after the sequence and its locals
        // are gone. A killed tween sets it too; otherwise the wait below would not end.
        auto arrived = std::make_shared<bool>(false);
        engine::Tweens::Move(targetKeeper->transform(), middleSpot->position(), kKeeperSlideDuration)
            .SetEase(engine::Ease::InOutSine)
            .OnComplete([arrived] { *arrived = true; })
            .OnKill([arrived] { *arrived = true; });
        co_await engine::UntilAfterTweens([&arrived] { return *arrived; });
    }
    // The keeper just reached becomes the starting point of the next slide. The index has to
    // change before the buttons are updated, as they are chosen from it.
    oldKeeper = KeeperAt(to);
    indexOfActiveKeeper = to;
    UpdateTranslateButtons(false);
    isInTransitionProgress = false;
}

SetRoomCreator& ShelvesContainer::RoomCreator() {
    if (!setRoomCreator) setRoomCreator = SetRoomCreator::Instance();
    return *setRoomCreator;
}

void ShelvesContainer::OnLeftButtonClickHandler() {
    // The room's wipe runs on its own tween and can outlast the keepers' slide, so both must be
    // over before another click counts.
    if (tranlsateCor.IsRunning() || RoomCreator().IsInTransition()) return;
    tranlsateCor = StartSequence(MoveBackShelves());
}

void ShelvesContainer::OnRightButtonClickHandler() {
    if (tranlsateCor.IsRunning() || RoomCreator().IsInTransition()) return;
    tranlsateCor = StartSequence(MoveForwardShelves());
}

engine::Sequence ShelvesContainer::MoveBackShelves() {
    const int i = indexOfActiveKeeper;
    // At the first keeper there is no previous one, and the sequence ends without moving anything.
    if (ShelvesKeeper* previous = i > 0 ? KeeperAt(i - 1) : nullptr) {
        PrepareNextKeeper(*previous);
        co_await TranslateKeepers();
    }
    tranlsateCor = {};
}

engine::Sequence ShelvesContainer::MoveForwardShelves() {
    const int i = indexOfActiveKeeper;
    // Only keepers the player has opened; the count may lag behind the keeper list.
    if (ShelvesKeeper* next = i + 1 < countOfUseableKeepers ? KeeperAt(i + 1) : nullptr) {
        PrepareNextKeeper(*next);
        co_await TranslateKeepers();
    }
    tranlsateCor = {};
}

void ShelvesContainer::UpdateTranslateButtons(bool immediate) {
    if (!shelvesScreen) return;
    // With three usable keepers, the right button shows at 0 and 1 and the left one at 1 and 2.
    // With one or none, both are hidden.
    if (indexOfActiveKeeper >= 0 && indexOfActiveKeeper < countOfUseableKeepers - 1) shelvesScreen->ShowRightButton(immediate);
    else shelvesScreen->HideRightButton(immediate);
    if (indexOfActiveKeeper > 0) shelvesScreen->ShowLeftButton(immediate);
    else shelvesScreen->HideLeftButton(immediate);
}

void ShelvesContainer::UpdateCountOfUseableKeepers(bool immediate) {
    // The count changes only here, so progress saved later reaches the buttons and the forward
    // limit once this has been called again.
    countOfUseableKeepers = SavedKeeperCount();
    UpdateTranslateButtons(immediate);
}

void ShelvesContainer::Hide() { gameObject().SetActive(false); }

void ShelvesContainer::FocusView() {
    if (!viewCamera) {
        Log("there is no view camera to focus on");
        return;
    }
    if (!mainEye) mainEye = Eye::Instance();
    mainEye->DoCamera(*viewCamera, kFocusDuration, engine::Ease::InOutSine, false);
}

void ShelvesContainer::PlaceFx(const engine::Vector3& position) {
    // The sound plays even when no effect is assigned.
    Sound::Instance()->PlaceOnShelf();
    if (!placeItemFx) return;
    placeItemFx->transform().SetPosition(position);
    // Reuses one particle system, moving it each time, while SpawnFx makes a new instance per
    // call, so several of those can play side by side.
    placeItemFx->Play();
}

void ShelvesContainer::SpawnFx(const engine::Vector3& position) {
    if (!placeItemFxPrefab || !*placeItemFxPrefab) return;
    engine::GameObject& fx = engine::Instantiate(*placeItemFxPrefab, &transform());
    fx.transform().SetPosition(position);
    if (auto* particles = fx.GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
    // The delayed destroy leaves the particles two seconds to play and keeps spawned effects from
    // piling up.
    engine::Scene::Current().Destroy(fx, kSpawnedFxLifetime);
}

void ShelvesContainer::GetRealModel(engine::GameObject& object) {
    // The object now belongs to the collection: it hangs under the container and is destroyed when
    // the container is disabled. The same holds for the location and the models taken in below.
    realLinkModelOnShelf = &object;
    object.transform().SetParent(&transform());
}

void ShelvesContainer::GetRealLocation(engine::GameObject& object) {
    realLocationOnShelf = &object;
    object.transform().SetParent(&transform());
}

void ShelvesContainer::GetRealModels(const std::vector<engine::GameObject*>& objects) {
    realLinkModelsOnShelf.clear();
    for (engine::GameObject* object : objects) {
        if (!object) continue;
        realLinkModelsOnShelf.emplace_back(object);
        object->transform().SetParent(&transform());
    }
}

// Hiding the collection ends its running slide; it must not read as still running.
void ShelvesContainer::OnDisable() {
    isInTransitionProgress = false;
    DestroyRealModels();
}

void ShelvesContainer::DestroyRealModels() {
    auto destroy = [](engine::Ref<engine::GameObject>& object) {
        if (object) engine::Scene::Current().Destroy(*object);
        // Emptied along with the destroy, so a repeated call finds nothing left to destroy.
        object = nullptr;
    };
    destroy(realLinkModelOnShelf);
    destroy(realLocationOnShelf);
    for (auto& object : realLinkModelsOnShelf) destroy(object);
    realLinkModelsOnShelf.clear();
}

void ShelvesContainer::HideLocations() {
    for (const auto& keeper : shelvesKeepers) keeper->HideLocations();
}

void ShelvesContainer::ClearStickersOnShelves() {
    // Asks the hierarchy rather than shelfItems, so items made since the last collection are reset
    // too. Each reset item builds its stickers anew the next time it is shown.
    for (ShelfItem* item : gameObject().GetComponentsInChildren<ShelfItem>(true)) item->ResetStickers();
}
