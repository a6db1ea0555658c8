/*
 * Builds the wick prop the capsule tests share: an object with mesh filter, material and
 * controller, and if asked a separate sparks object with a child system. Build wires the
 * references before any frame runs, so tests can still alter the parts before the controller's
 * first step.
 */
#include "tests/game/phases/capsule/RocketWickFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "game/phases/capsule/RocketWickController.h"

std::vector<engine::Vector3> RocketWickFixture::BentWick() {
    return {{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {1, 0.5f, 0}, {1, 1, 0}};
}

namespace {
engine::ParticleSystem& QuietSparks(engine::GameObject& object) {
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.main().playOnAwake = false;
    // Stopped as well as barred from playing on awake, so a playing system was started by the
    // wick.
    system.Stop(false);
    return system;
}
} // namespace

void RocketWickFixture::Build(std::vector<engine::Vector3> vertices, engine::Vector3 wickPosition,
                              engine::Vector3 meshOffset, bool withSparks) {
    wickObject = &engine::GameObject::Create("wick");
    wickObject->transform().SetPosition(wickPosition);
    // Moves the mesh away from the object's pivot; the object itself stays at wickPosition.
    for (engine::Vector3& vertex : vertices) vertex = vertex + meshOffset;
    auto mesh = std::make_shared<engine::Mesh>("wick");
    mesh->SetVertices(vertices);
    filter = &wickObject->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(mesh);
    material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Transparent"), "wick");
    wick = &wickObject->AddComponent<RocketWickController>();
    wick->mf = filter;
    wick->wickMaterial = material;
    // The sparks pointers stay null on a fresh fixture, which Destroy allows for.
    if (!withSparks) return;
    sparksObject = &engine::GameObject::Create("sparks");
    sparks = &QuietSparks(*sparksObject);
    engine::GameObject& child = engine::GameObject::Create("embers");
    child.transform().SetParent(&sparksObject->transform(), false);
    childSparks = &QuietSparks(child);
    wick->wickParticle = sparks;
}

void RocketWickFixture::Destroy() {
    // Needs an earlier Build, as wickObject is used unchecked.
    engine::Destroy(*wickObject);
    if (sparksObject) engine::Destroy(*sparksObject);
}
