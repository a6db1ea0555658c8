/*
 * Sets up sound, vibration and an effect template, then builds toys for tests to act on. The
 * constructor makes the cube mesh and the effect template before a test can call BuildToy, which
 * shares both among the toys it builds. A Toy is a set of plain pointers into the scene; the
 * placing helpers use them to move a part onto its slot and release it, and StepUntil then runs
 * game time until a condition holds.
 */
#include "tests/game/phases/assembly/ToyFixture.h"

#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/device/Haptics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "game/core/PlayerData.h"
#include "game/interface/VibrationInitiator.h"

namespace toytest {
namespace {

constexpr int kChooseLayer = 9;

std::shared_ptr<engine::Mesh> Cube() {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<engine::Vector3> corners;
    // Corners at plus and minus 0.25 on each axis centre the mesh on its object's origin, which
    // PlaceNearSlot relies on.
    for (float x : {-0.25f, 0.25f})
        for (float y : {-0.25f, 0.25f})
            for (float z : {-0.25f, 0.25f}) corners.emplace_back(x, y, z);
    mesh->SetVertices(corners);
    return mesh;
}

std::shared_ptr<engine::Material> Toon(engine::Color color) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Toon"));
    Dorvik::UltimateQvToon::QvToonMaterial(material).SetColor(color);
    return material;
}

engine::GameObject& Child(const std::string& name, engine::Transform& parent, engine::Vector3 at = {}) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.transform().SetParent(&parent, false);
    object.transform().SetLocalPosition(at);
    return object;
}

void AddCube(engine::GameObject& object, const std::shared_ptr<engine::Mesh>& mesh, int materialSlots) {
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    // Toon runs once per call, so the slots of one renderer share a material, while each further
    // AddCube call gets a new one.
    renderer.SetSharedMaterials(
        std::vector<std::shared_ptr<engine::Material>>(static_cast<size_t>(materialSlots), Toon(engine::Color::red())));
}

std::shared_ptr<engine::AnimatorController> BodyController() {
    auto controller = std::make_shared<engine::AnimatorController>("body");
    for (const char* trigger : {"shake", "complete", "jumpDown"}) controller->AddTrigger(trigger);
    return controller;
}

} // namespace

ToyFixture::ToyFixture() : haptics(engine::Haptics::Reset()), cube(Cube()) {
    // The layer is named only while the name is still unknown, so an index it already has is kept.
    if (engine::Layers::NameToLayer("choose") < 0) engine::Layers::SetName(kChooseLayer, "choose");
    placeClip = Clip("place", 0.2f);
    shakeClip = Clip("shake", 0.2f);
    BuildSound(8, [this](Sound& service) {
        service.toy.place = Group("place", {placeClip});
        service.toy.shake = Group("shake", {shakeClip});
    });
    {
        engine::ConstructionScope scope;
        auto& vibration = engine::GameObject::Create("Vibration").AddComponent<VibrationInitiator>();
        vibration.isActive = true;
    }
    PlayerData::Instance()->settings.EditValue().isVibrationEnable = true;
    connectFx = std::make_shared<engine::ObjectTemplate>();
    connectFx->name = "sparkle";
    // The template is shared by the parts of every toy built here, so the count runs across toys
    // and the pointer keeps only the latest effect. The lambda writes into the fixture and must
    // not run after it is gone.
    connectFx->build = [this]() -> engine::GameObject& {
        engine::GameObject& fx = engine::GameObject::Create("sparkle");
        ++connectFxMade;
        lastConnectFx = &fx;
        return fx;
    };
    world.StepSeconds(1);
}

ToyFixture::~ToyFixture() { engine::Haptics::Reset(); }

Toy ToyFixture::BuildToy(const std::string& name, engine::Vector3 at, const ToyEdit& edit) {
    Toy toy;
    engine::ConstructionScope scope;
    engine::GameObject& root = engine::GameObject::Create(name);
    root.transform().SetPosition(at);
    toy.model = &root.AddComponent<LinkModel>();
    engine::GameObject& animated = Child("animator", root.transform());
    toy.animator = &animated.AddComponent<engine::Animator>();
    toy.animator->SetController(BodyController());
    engine::GameObject& body = Child("body", animated.transform());
    toy.holder = &Child("parts", root.transform());
    toy.holder->transform().SetLocalScale(kHolderScale);

    // Children before parents, so socket wiring cannot lean on the order parts start in.
    for (int i = Toy::kParts - 1; i >= 0; --i) {
        const float x = 2.0f * static_cast<float>(i);
        engine::GameObject& slot = Child("slot " + std::to_string(i), body.transform(), {x, 0, 0});
        AddCube(slot, cube, 2);
        toy.slots[static_cast<size_t>(i)] = &slot.AddComponent<LinkModelPartProjection>();
        engine::GameObject& part = Child("part " + std::to_string(i), toy.holder->transform());
        // Set in world space because the holder's scale would stretch a local position: for a toy
        // at the origin, part 1 belongs at x = 2, while a local x of 2 under the scale of 2 would
        // land at 4.
        part.transform().SetPosition(at + engine::Vector3(x, -3, 0));
        AddCube(part, cube, 1);
        toy.parts[static_cast<size_t>(i)] = &part.AddComponent<LinkModelPart>();
        toy.parts[static_cast<size_t>(i)]->connectFx = connectFx;
    }
    // Stops one short of the last part, so parts 0 and 1 get a socket and part 2 has none.
    for (int i = 0; i + 1 < Toy::kParts; ++i) {
        engine::GameObject& aim = Child("aim " + std::to_string(i + 1), toy.part(i).transform(), {0, 0.5f, 0});
        aim.transform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
        toy.aims[static_cast<size_t>(i)] = &aim.transform();
        toy.part(i).sockets.push_back(Socket{toy.parts[static_cast<size_t>(i + 1)], &aim.transform()});
    }
    // Runs upwards although the objects were made downwards, so index i means the same part, slot
    // and pair in all three lists.
    for (int i = 0; i < Toy::kParts; ++i) {
        toy.model->useableParts.emplace_back(toy.parts[static_cast<size_t>(i)]);
        toy.model->useablePartProjections.emplace_back(toy.slots[static_cast<size_t>(i)]);
        toy.model->correctPairs.push_back(LinkPair{toy.parts[static_cast<size_t>(i)], toy.slots[static_cast<size_t>(i)]});
    }
    toy.model->projectionAnimator = toy.animator;
    toy.model->projectionQvMaterial.emplace(Toon(engine::Color(0.2f, 0.4f, 0.6f, 1)));
    toy.model->highlightProjectionQvMaterial.emplace(Toon(engine::Color(1, 0.8f, 0.2f, 1)));
    toy.model->projectionQvMaterial->SetShadowColor(engine::Color(0.1f, 0.1f, 0.3f, 1));
    toy.model->highlightProjectionQvMaterial->SetShadowColor(engine::Color(0.5f, 0.3f, 0.1f, 1));
    // Runs last, when lists, sockets and materials are filled, so an edit can change any of them;
    // the scope closes only on return.
    if (edit) edit(toy);
    return toy;
}

engine::Vector3 ToyFixture::SlotCentre(const Toy& toy, int i) {
    // A slot without a renderer has no bounds, so its transform position stands in.
    return toy.slot(i).Renderer() ? toy.slot(i).Renderer()->bounds().center : toy.slot(i).transform().position();
}

void ToyFixture::PlaceNearSlot(const Toy& toy, int i, engine::Vector3 offset) {
    toy.part(i).transform().SetPosition(SlotCentre(toy, i) + offset);
}

bool ToyFixture::Release(const Toy& toy, int i, engine::Vector3 offset) {
    PlaceNearSlot(toy, i, offset);
    // False does not always mean out of reach: part 2 released on its slot before part 1 is
    // connected also gives false.
    return toy.part(i).CheckForConnect();
}

// The condition is tested before the first step, so one that already holds returns 0. A timeout
// returns the time spent, at least the limit, so callers must check the condition themselves.
double ToyFixture::StepUntil(const std::function<bool()>& done, double limit) {
    const double start = engine::Time::timeAsDouble();
    while (!done() && engine::Time::timeAsDouble() - start < limit) world.Step();
    return engine::Time::timeAsDouble() - start;
}

} // namespace toytest
