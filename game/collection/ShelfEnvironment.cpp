/*
 * Collects the decoration items among the children once, on creation, and passes each show or hide
 * on, with its immediate flag, to the items that still exist.
 */
#include "game/collection/ShelfEnvironment.h"

#include "engine/core/GameObject.h"

void ShelfEnvironment::OnCreate() {
    for (IShelfEnvironmentItem* item : GetComponentsInChildren<IShelfEnvironmentItem>())
        shelfEnvironmentItems.emplace_back(item);
}

void ShelfEnvironment::Show(bool immediate) {
    for (const engine::Ref<IShelfEnvironmentItem>& item : shelfEnvironmentItems)
        if (item) item->Show(immediate);
}

void ShelfEnvironment::Hide(bool immediate) {
    for (const engine::Ref<IShelfEnvironmentItem>& item : shelfEnvironmentItems)
        if (item) item->Hide(immediate);
}
