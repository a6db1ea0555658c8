/*
 * Seats a part in its slot without a tween, by making it the slot's child and clearing its local
 * position and rotation; empty references are skipped.
 */
#include "game/phases/assembly/LinkPair.h"

#include "engine/core/Transform.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/assembly/LinkModelPartProjection.h"

void LinkPair::Group() {
    if (!linkPart || !correctProjection) return;
    engine::Transform& part = linkPart->transform();
    part.SetParent(&correctProjection->transform(), true);
    part.SetLocalPosition(engine::Vector3::zero());
    part.SetLocalRotation(engine::Quaternion::identity());
}

void LinkPair::HideProjection() {
    if (correctProjection) correctProjection->Hide();
}
