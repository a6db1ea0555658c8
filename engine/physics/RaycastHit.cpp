/*
 * Derives the hit's body and transform from its collider on each call, so a hit without a collider
 * yields null for both.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const {
    if (!collider) return nullptr;
    Rigidbody* body = rigidbody();
    return body ? &body->transform() : &collider->transform();
}

} // namespace engine
