/*
 * Knocks a capsule fragment loose with one push when a tagged collider enters its trigger.
 */
#include "game/phases/capsule/CapsuleCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

void CapsuleCell::OnCreate() {
    rb = GetComponent<engine::Rigidbody>();
    if (!rb) engine::Log::Error("CapsuleCell '" + gameObject().name() + "' has no Rigidbody to knock loose");
}

void CapsuleCell::OnTriggerEnter(engine::Collider& other) {
    if (!rb || !other.gameObject().CompareTag(kPressTag)) return;
    // Must come before the push, since a kinematic body does not react to forces.
    rb->SetIsKinematic(false);
    // Normalized, so the push has the strength of forcePower at any distance: a presser at x = 1
    // and a cell at x = 3 give (1, 0, 0).
    const engine::Vector3 direction = (transform().position() - other.transform().position()).normalized();
    rb->AddForce(direction * forcePower, engine::ForceMode::Impulse);
}
