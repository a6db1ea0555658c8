/*
 * Watches the foil's animation time after the frame's updates and, once the fall has begun, moves
 * this object under the table; the parent test then makes later frames do nothing.
 */
#include "content/phases/FoilLanding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/phases/foil/Foil.h"

void FoilLanding::OnLateUpdate() {
    if (!foil || !table || transform().parent() == table.get()) return;
    if (foil->CurrentAnimationTime() > Foil::kFallStartTime) transform().SetParent(table.get(), true);
}
