/*
 * Switches a shelf between its opened and closed looks and attaches its spawned extras. Open and
 * Close set the name text first, then show or hide the decorations, which are reached through the
 * lazy lookup in ShelfEnvironment(). Hiding the decorations also destroys the confetti, and so
 * does disabling the shelf.
 */
#include "game/collection/Shelf.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextMesh.h"
#include "game/collection/ShelfEnvironment.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetSystem.h"
#include "game/localization/LocalizationText.h"
#include "game/phases/location/Location.h"

::ShelfEnvironment* Shelf::ShelfEnvironment() {
    // The flag is set even when the search finds nothing, so a shelf without decorations walks its
    // children once and not on every show or hide.
    if (!environmentLookedUp) {
        environmentLookedUp = true;
        if (!shelfEnvironment) shelfEnvironment = GetComponentInChildren<::ShelfEnvironment>(true);
    }
    return shelfEnvironment.get();
}

void Shelf::InitializeShelfObject(const engine::ObjectTemplate& shelfObjectTemplate) {
    if (shelfObjectInitialized) return;
    shelfObjectInitialized = true;
    engine::Instantiate(shelfObjectTemplate, shelfObject ? shelfObject.get() : &transform());
}

void Shelf::SpawnFullOpenFx() {
    if (!fullOpenFx) return;
    // The running effect goes first, so repeated calls leave one instance and the ref never loses
    // track of an older one.
    KillFullOpenFx();
    activeFullOpenFx = &engine::Instantiate(*fullOpenFx, &transform());
}

void Shelf::KillFullOpenFx() {
    if (activeFullOpenFx) engine::Destroy(*activeFullOpenFx);
    activeFullOpenFx = {};
}

void Shelf::ShowEnviroment(bool immediate) {
    if (::ShelfEnvironment* environment = ShelfEnvironment()) environment->Show(immediate);
}

void Shelf::HideEnviroment(bool immediate) {
    if (::ShelfEnvironment* environment = ShelfEnvironment()) environment->Hide(immediate);
    KillFullOpenFx();
}

void Shelf::HideLocation() {
    if (location) location->gameObject().SetActive(false);
}

void Shelf::ShowLocation() {
    if (location) location->gameObject().SetActive(true);
}

void Shelf::Open() {
    if (nameTMP) {
        nameTMP->SetColor(openColor);
        nameTMP->SetText(setName);
    }
    if (localizationText) localizationText->SetEnabled(false);
    if (ShowsEnvironmentWhenOpened()) ShowEnviroment(true);
    else HideEnviroment(true);
}

bool Shelf::ShowsEnvironmentWhenOpened() const {
    const bool levelSet = GameStash::set && GameStash::set->setType == setType;
    // With this switch on, model completeness is not checked: a shelf shows its decorations unless
    // it is the level's own set and the per-model completion effects are on too.
    if (GameStash::showCompleteEnvironmentOnShelves) return !(levelSet && GameStash::spawnCompleteFXAfterEveryModel);
    if (levelSet) return false;
    // The model-set system names a type and shelf id it has no set for.
    std::shared_ptr<ModelSet> set = ModelSetSystem::Instance()->GetModelSetByType(setType, shelfId);
    // No set counts as an incomplete one, so the decorations stay hidden.
    return set && set->IsAllModelsAreGetted();
}

void Shelf::Close() {
    if (nameTMP) nameTMP->SetColor(closeColor);
    if (localizationText) {
        localizationText->SetEnabled(true);
        localizationText->SetKey(kUnknownKey);
    }
    if (GameStash::showCompleteEnvironmentOnShelves) ShowEnviroment(true);
    else HideEnviroment(true);
}

void Shelf::OnDisable() { KillFullOpenFx(); }
