/*
 * Fills a shelving unit with one shelf per spot, then finds shelves by set type, opens and closes
 * them, and passes stickers, shelf objects and projection materials on to them. The blocking and
 * the sequenced way of filling both gather loaded templates and end in Fill, which creates the
 * shelves and records them with their items and set types. Lookups and opening read only those
 * records, so before filling they find nothing. Assets come through the shared loading table, so a
 * load started while filling can be taken later by the same reference.
 */
#include "game/collection/ShelvesKeeper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/sequence/Awaitables.h"
#include "game/collection/Shelf.h"
#include "game/collection/ShelfItem.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/PlayerData.h"
#include "game/core/ShelfKeeperView.h"

using Code::Utility::AddressablesUtility;

namespace {

template <typename T>
void StartLoadUnlessLoaded(const engine::AssetReferenceT<T>& reference) {
    // The returned handle can be dropped because the loading table keeps its own, and a later
    // GetPreloadedAsset finds the load there.
    if (reference.RuntimeKeyIsValid() && !AddressablesUtility::IsLoaded(reference))
        (void)AddressablesUtility::PreloadAssetAsync(reference);
}

// Active within the keeper, whether or not the keeper itself is shown: a keeper is often filled
// while it, or the whole collection, is hidden.
template <typename T>
std::vector<engine::Ref<T>> ActiveUnder(const engine::GameObject& keeper) {
    std::vector<engine::Ref<T>> found;
    for (T* component : keeper.GetComponentsInChildren<T>(true)) {
        bool active = true;
        // The walk stops below the keeper, so the keeper's own active flag is never read. With a
        // hidden keeper, an item whose parents are all switched on is still found, while one under
        // a switched-off shelf is left out.
        for (const engine::Transform* at = &component->transform(); at && &at->gameObject() != &keeper; at = at->parent())
            active = active && at->gameObject().activeSelf();
        if (active) found.emplace_back(component);
    }
    return found;
}

} // namespace

void ShelvesKeeper::InitializeSync(const ShelfTemplates& shelvesPrefabs, const engine::AssetReferenceT<engine::ObjectTemplate>&,
                                   const engine::AssetReferenceT<engine::ObjectTemplate>&, int id) {
    std::vector<std::shared_ptr<engine::ObjectTemplate>> templates;
    for (const auto& reference : shelvesPrefabs) templates.push_back(AddressablesUtility::GetPreloadedAsset(reference));
    Fill(templates, id);
}

// The references are taken by value because the sequence outlives the call: it suspends at each
// load, and a caller's temporaries could be gone by then.
engine::Sequence ShelvesKeeper::Initialize(ShelfTemplates shelvesPrefabs, engine::AssetReferenceT<engine::ObjectTemplate> roomPrefab,
                                           engine::AssetReferenceT<engine::ObjectTemplate> shelfObject, int id) {
    std::vector<std::shared_ptr<engine::ObjectTemplate>> templates;
    for (const auto& reference : shelvesPrefabs) {
        co_await AddressablesUtility::WaitForPreload(reference);
        templates.push_back(AddressablesUtility::GetPreloadedAsset(reference));
        // Starts with the first shelf template, so the shelf object loads alongside the rest.
        // Later passes get the load already running, or start it again if it failed.
        StartLoadUnlessLoaded(shelfObject);
    }
    StartLoadUnlessLoaded(roomPrefab);
    Fill(templates, id);
}

// Meant to run once per keeper, since nothing here removes shelves made earlier. The order
// matters: the lists can only be gathered once the shelves exist, and the ids and set types are
// then taken from those lists.
void ShelvesKeeper::Fill(const std::vector<std::shared_ptr<engine::ObjectTemplate>>& templates, int id) {
    shelfId = id;
    isInitialized = true;
    CreateShelves(templates);
    shelfItems = ActiveUnder<ShelfItem>(gameObject());
    shelves = ActiveUnder<Shelf>(gameObject());
    UpdatteShelfIds(id);
    setTypesInShelves.clear();
    for (const auto& shelf : shelves) setTypesInShelves.push_back(shelf->SetType());
}

void ShelvesKeeper::CreateShelves(std::vector<std::shared_ptr<engine::ObjectTemplate>> templates) {
    // Templates that did not load have to go before the sort, which reads each name through its
    // pointer.
    std::erase_if(templates, [this](const std::shared_ptr<engine::ObjectTemplate>& loaded) {
        if (loaded && *loaded) return false;
        engine::Log::Error("[ShelvesKeeper] " + gameObject().name() + ": a shelf template did not load; its spot stays empty");
        return true;
    });
    // Spots are filled in name order, whatever order the references came in. The comparison is by
    // character, so a name ending in 10 sorts before the same name ending in 2.
    std::sort(templates.begin(), templates.end(),
              [](const auto& a, const auto& b) { return a->name < b->name; });
    if (templates.size() > shelfSpots.size())
        engine::Log::Error(engine::Format("[ShelvesKeeper] {0}: {1} shelf templates for {2} spots; the rest are left out",
                                          gameObject().name(), templates.size(), shelfSpots.size()));
    for (size_t k = 0; k < templates.size() && k < shelfSpots.size(); ++k) {
        engine::Transform* spot = shelfSpots[k].get();
        // A missing spot uses up its template instead of passing it on. With templates A, B, C and
        // spot 1 missing, A goes to spot 0, C to spot 2, and B is not created.
        if (!spot) {
            engine::Log::Error(engine::Format("[ShelvesKeeper] {0}: spot {1} is missing; shelf {2} is left out",
                                              gameObject().name(), k, templates[k]->name));
            continue;
        }
        engine::GameObject& made = engine::Instantiate(*templates[k], spot);
        if (!made.GetComponentInChildren<Shelf>(true))
            engine::Log::Error("[ShelvesKeeper] " + gameObject().name() + ": shelf template " + templates[k]->name +
                               " has no Shelf; its set cannot be opened or found");
    }
}

void ShelvesKeeper::UpdatteShelfIds(int id) {
    for (const auto& item : shelfItems) item->SetShelfId(id);
    for (const auto& shelf : shelves) shelf->SetShelfId(id);
}

Shelf* ShelvesKeeper::GetShelfByType(ModelSetType type, int id) const {
    if (!IsContainSetType(type, id)) return nullptr;
    for (const auto& shelf : shelves)
        if (shelf && shelf->SetType() == type && shelf->ShelfId() == id) return shelf.get();
    return nullptr;
}

// The keeper's own id is compared first, so a set type held here under another shelf id does not
// count.
bool ShelvesKeeper::IsContainSetType(ModelSetType type, int id) const {
    return id == shelfId && std::find(setTypesInShelves.begin(), setTypesInShelves.end(), type) != setTypesInShelves.end();
}

void ShelvesKeeper::OpenShelves(const std::vector<ShelfOpenData>& data) {
    std::vector<ModelSetType> types;
    for (const ShelfOpenData& entry : data)
        if (entry.shelfId == shelfId) types.push_back(entry.setType);
    // Entries for other shelf ids are dropped, and if none remain the empty list closes every
    // shelf of this keeper.
    OpenShelvesOfTypes(types);
}

void ShelvesKeeper::OpenShelves(const std::vector<ModelSetType>& types) { OpenShelvesOfTypes(types); }

// Sets the state of the whole keeper rather than adding to it: what is not asked for gets closed.
// For types A, A, B over shelves A, B, C, it opens A and B once each and closes C.
void ShelvesKeeper::OpenShelvesOfTypes(const std::vector<ModelSetType>& types) {
    std::vector<Shelf*> opened;
    for (ModelSetType type : types) {
        if (std::find(setTypesInShelves.begin(), setTypesInShelves.end(), type) == setTypesInShelves.end()) continue;
        auto first = std::find_if(shelves.begin(), shelves.end(), [type](const auto& shelf) { return shelf && shelf->SetType() == type; });
        // Only the first shelf of a type is opened. A repeated type finds that same shelf again
        // and is skipped, so Open is not called twice.
        if (first == shelves.end() || std::find(opened.begin(), opened.end(), first->get()) != opened.end()) continue;
        (*first)->Open();
        opened.push_back(first->get());
    }
    for (const auto& shelf : shelves)
        if (shelf && std::find(opened.begin(), opened.end(), shelf.get()) == opened.end()) shelf->Close();
}

void ShelvesKeeper::CheckForAutoSave() {
    if (!addToSaved) return;
    auto& saved = PlayerData::Instance()->shelfKeepers;
    const std::string& name = gameObject().name();
    // The object name is the key, so calling this again adds no second entry, but a renamed keeper
    // would be saved as a new one.
    for (const PlayerData::SavedShelfKeeper& keeper : saved.Value())
        if (keeper.name == name) return;
    saved.EditValue().emplace_back(name);
    saved.Save();
}

void ShelvesKeeper::InitializeStickers() {
    for (const auto& item : shelfItems) {
        if (!item) continue;
        item->Initialize();
        // Each item's stickers are started without being waited for, so this returns before they
        // are done.
        StartSequence(item->InitializeStickersAsync());
    }
}

void ShelvesKeeper::InitializeKeeperView(const ShelfKeeperView& view) {
    if (!view.shelfObjectPrefab.RuntimeKeyIsValid()) return;
    // Filling only starts this load, so taking the asset here may block until it has finished.
    std::shared_ptr<engine::ObjectTemplate> shelfObject = AddressablesUtility::GetPreloadedAsset(view.shelfObjectPrefab);
    if (!shelfObject || !*shelfObject) {
        engine::Log::Error("[ShelvesKeeper] " + gameObject().name() + ": the shelf object of keeper view \"" + view.keeperName +
                           "\" did not load; the shelves go without it");
        return;
    }
    for (const auto& shelf : shelves)
        if (shelf) shelf->InitializeShelfObject(*shelfObject);
}

void ShelvesKeeper::UpdateShelfProjections(const ShelfKeeperView& view) {
    if (!view.projectionMaterial.RuntimeKeyIsValid()) return;
    // Filling does not preload the material, so unless something else has, it is loaded on the
    // spot.
    std::shared_ptr<engine::Material> material = AddressablesUtility::GetPreloadedAsset(view.projectionMaterial);
    if (!material) return;
    for (const auto& item : shelfItems)
        if (item) item->UpdateProjectionMaterial(material);
}

void ShelvesKeeper::HideLocations() {
    for (const auto& shelf : shelves)
        if (shelf) shelf->HideLocation();
}

void ShelvesKeeper::Show() { gameObject().SetActive(true); }
void ShelvesKeeper::Hide() { gameObject().SetActive(false); }
