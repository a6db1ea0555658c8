/*
 * Tests every frame whether a non-trigger collider in layerMask overlaps the sphere around this
 * object, and keeps the answer until the next test.
 */
#include "game/phases/crash/IntersectSphere.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

void IntersectSphere::OnCreate() { transform_ = &transform(); }

void IntersectSphere::OnUpdate() {
    isIntersectSmth = !engine::Physics::OverlapSphere(transform_->position(), radius, layerMask,
                                                      engine::QueryTriggerInteraction::Ignore)
                           .empty();
}
