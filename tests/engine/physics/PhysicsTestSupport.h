#pragma once

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/World.h"

namespace engine::physics_test {

// One frame is one physics step, so step counts read as physics time.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { world.SetFrameTime(0.02); }

    static GameObject& Box(const char* name, Vector3 position, Vector3 size = Vector3::one()) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.AddComponent<BoxCollider>().SetSize(size);
        return object;
    }

    static GameObject& Ball(const char* name, Vector3 position, float radius = 0.5f) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.AddComponent<SphereCollider>().SetRadius(radius);
        return object;
    }

    // A body left alone by gravity and drag, so only what the test does moves it.
    static Rigidbody& FloatingBody(GameObject& object, float mass = 1) {
        auto& body = object.AddComponent<Rigidbody>();
        body.SetMass(mass);
        body.SetUseGravity(false);
        body.SetAngularDrag(0);
        return body;
    }

    static std::string NameOf(const RaycastHit& hit) { return hit.collider ? hit.collider->name() : "<none>"; }

    engine::testing::World world;
};

} // namespace engine::physics_test
