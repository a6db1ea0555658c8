/*
 * Throws the capsule's rigid bodies outward with a spin. OnCreate gathers them, and the first
 * Execute at or past explodeTime pushes them all. Setting isExecuted makes Capsule stop calling,
 * so each body gets its impulse once.
 */
#include "game/phases/capsule/CapsuleExploder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

namespace {
// Every piece tumbles the same way, about the world's -X.
constexpr engine::Vector3 kTorqueAxis(-1, 0, 0);
} // namespace

void CapsuleExploder::OnCreate() {
    rbs.clear();
    for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>()) rbs.emplace_back(body);
}

void CapsuleExploder::Execute(float time) {
    if (time < explodeTime) return;
    isExecuted = true;
    for (const auto& body : rbs)
        if (body) Explode(*body);
}

void CapsuleExploder::Explode(engine::Rigidbody& body) const {
    // The bodies may be kinematic until now and would then ignore both impulses below.
    body.SetIsKinematic(false);
    const engine::Vector3 direction = (body.position() - transform().position()).normalized();
    body.AddForce(direction * forcePower, engine::ForceMode::Impulse);
    body.AddTorque(kTorqueAxis * torquePower, engine::ForceMode::Impulse);
}
