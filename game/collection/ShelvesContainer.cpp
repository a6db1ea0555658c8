#include "game/collection/ShelvesContainer.h"

void ShelvesContainer::Hide() { gameObject().SetActive(false); }

// No keepers exist before the collection is built, so there is nothing to set up or wait for.
engine::Sequence ShelvesContainer::Initialize() { co_return; }

// The shelves hold no items yet, so there are no baked stickers to take off; the shelf items
// bring their stickers with the collection.
void ShelvesContainer::ClearStickersOnShelves() {}
