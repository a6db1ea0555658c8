/*
 * Sets up camera, light, backdrop, table and a wrapped egg, then leaves a behaviour to play the
 * peel against a clock of its own. Build hands that behaviour the foil packs, the holder that
 * turns the egg, and the closing effects. On each update it adds the frame time to its clock,
 * drags or swipes the pack whose time has come, turns the holder and detaches the foils that are
 * fully off. The clock is compared with the constants of FoilWrapScene, so changing one of those
 * moves the matching step.
 */
#include "tests/foil/FoilWrapScene.h"

#include <algorithm>
#include <vector>

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/phases/FoilEffects.h"
#include "content/phases/FoilPrints.h"
#include "content/phases/FoilPackTemplate.h"
#include "content/scene/SoundContent.h"
#include "content/templates/ChocolateShellTemplate.h"
#include "content/templates/ContentTemplates.h"
#include "content/templates/EggHolderTemplate.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/time/Time.h"
#include "game/interface/Sound.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr Color kBackdropBottom{1.0f, 0.9f, 0.94f, 1};
constexpr Color kTable{1.0f, 0.83f, 0.72f, 1};
// Peel speed in animation time a second while the script drags.
constexpr float kPeelRate = 0.5f;
constexpr float kSwipeDuration = 0.8f;

// Drives the packs the way drags do: target time added per frame, then a big swipe. A wrapper
// that has come off is handed to the scene, so the wad stays on the table as the holder turns.
class PeelScript : public engine::Behaviour {
public:
    FoilPackTemplate::Packs packs;
    engine::Transform* holder = nullptr;
    std::vector<engine::ParticleSystem*> fxes;

protected:
    void OnUpdate() override {
        float now = elapsed_ += engine::Time::deltaTime();
        // The window and the rate must leave room for the targets: 1.8 - 0.4 = 1.4 s at 0.5 a
        // second allows 0.7, enough for 0.6. The back has 4.7 - 3.5 = 1.2 s, so 0.6, enough for
        // 0.55.
        Drag(packs.frontFoils, now, FoilWrapScene::kPeelStart, FoilWrapScene::kHoldFront, {0.5f, 0.6f});
        if (Passed(now, FoilWrapScene::kSwipeFront)) Swipe(packs.frontFoils);
        // Share of the turn done, below 0 before it starts. At 3.3 s it is 0.2 / 0.4 = 0.5, so 90
        // degrees; the min holds the egg at 180 from kFlipEnd on.
        float flip = (now - FoilWrapScene::kFlipStart) / (FoilWrapScene::kFlipEnd - FoilWrapScene::kFlipStart);
        if (flip > 0) holder->SetLocalEulerAngles({0, 180 * std::min(flip, 1.0f), 0});
        Drag(packs.backFoils, now, FoilWrapScene::kFlipEnd, FoilWrapScene::kHoldBack, {0.55f, 0.45f});
        if (Passed(now, FoilWrapScene::kSwipeBack)) {
            Swipe(packs.backFoils);
            for (engine::ParticleSystem* fx : fxes) fx->Play();
        }
        // The foil keeps its world pose when it loses its parent, so it does not jump.
        for (Foil* foil : Peeled()) foil->transform().SetParent(nullptr, true);
        // Must stay last: both Passed checks in this update need the previous frame's time.
        before_ = now;
    }

private:
    // True on the one frame that reaches or steps over the moment. With frames at 2.39 and 2.41 a
    // swipe at 2.4 fires on the second, and not again, so a long frame cannot skip it.
    bool Passed(float now, float at) const { return before_ < at && now >= at; }

    void Drag(const std::vector<Foil*>& foils, float now, float from, float to, std::vector<float> targets) {
        if (now <= from || now > to) return;
        for (size_t i = 0; i < foils.size(); ++i) {
            // Targets are dealt out in turn: with two of them, foils 0 and 2 take the first and
            // foil 1 the second. The list must not be empty, because its size is the divisor.
            float left = targets[i % targets.size()] - foils[i]->TargetAnimationTime();
            // The upper bound sets the pace and lets the last step land on the target: with 0.003
            // left and a 60 Hz step of 0.0083, only 0.003 is added. The lower bound keeps a foil
            // already past its target from being wound back.
            foils[i]->UpdateTargetAnimationTime(std::clamp(left, 0.0f, kPeelRate * engine::Time::deltaTime()));
        }
    }

    void Swipe(const std::vector<Foil*>& foils) {
        for (Foil* foil : foils) foil->OnBigSwipe(kSwipeDuration);
    }

    // A foil without a parent is left out, so each one is detached once. The result is a separate
    // list, which the caller can walk while it changes parents.
    std::vector<Foil*> Peeled() {
        std::vector<Foil*> peeled;
        for (auto* list : {&packs.frontFoils, &packs.backFoils})
            for (Foil* foil : *list)
                if (foil->CurrentAnimationTime() >= 1 && foil->transform().parent()) peeled.push_back(foil);
        return peeled;
    }

    // The previous time starts below zero, so a moment set at 0 would still count as passed on the
    // first frame.
    float elapsed_ = 0, before_ = -1;
};

void AddCamera() {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0, 2.9f, -5.6f});
    object.transform().LookAt({0, 0.95f, 0});
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(36);
    camera.SetBackgroundColor(FoilWrapScene::kBackdropTop);
}

void AddLight() {
    GameObject& object = GameObject::Create("Sun");
    object.transform().SetEulerAngles({42, -30, 0});
    engine::Light& light = object.AddComponent<engine::Light>();
    light.SetColor(Color(1, 0.97f, 0.93f, 1));
    light.SetIntensity(0.9f);
    engine::RenderSettings::SetAmbientLight(Color(0.16f, 0.15f, 0.19f, 1));
}

void AddBackdrop() {
    auto mesh = std::make_shared<engine::Mesh>("Backdrop");
    mesh->SetVertices({{-12, -2, 0}, {-12, 10, 0}, {12, 10, 0}, {12, -2, 0}});
    // One colour per vertex, in the same order: the two lower corners, at y = -2, take the bottom
    // colour and the two at y = 10 the top one.
    mesh->SetColors({kBackdropBottom, FoilWrapScene::kBackdropTop, FoilWrapScene::kBackdropTop, kBackdropBottom});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    GameObject& backdrop = GameObject::Create("Backdrop");
    backdrop.transform().SetPosition({0, 0, 7});
    backdrop.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
    backdrop.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
        std::make_shared<engine::Material>(engine::Shader::Find("Unlit/VertexColor"), "Backdrop"));
}

void AddTable() {
    GameObject& table = GameObject::Create("Table");
    table.transform().SetPosition({0, -0.15f, 0.6f});
    table.AddComponent<engine::MeshFilter>().SetSharedMesh(PrimitiveMesh::Cylinder(3.4f, 0.3f, 0.08f));
    table.AddComponent<engine::MeshRenderer>().SetSharedMaterial(ToonMaterial::Plastic("Table", kTable, 0.2f));
}

} // namespace

void FoilWrapScene::Build() {
    ContentTemplates::Register();
    SoundContent::BuildSound().SetStandardFoil();
    AddCamera();
    AddLight();
    AddBackdrop();
    AddTable();

    GameObject& cup = EggHolderTemplate::Build();
    cup.transform().SetPosition({0, kEggHeight, 0});
    // The holder is separate from the cup, at the same spot, so turning it moves the egg and its
    // foils while the cup stands still.
    GameObject& holder = GameObject::Create("EggSpot");
    holder.transform().SetPosition({0, kEggHeight, 0});
    GameObject& egg = ChocolateShellTemplate::Build();
    egg.transform().SetParent(&holder.transform(), false);

    FoilPackTemplate::Settings settings;
    // Points from the egg towards the camera, which stands at negative z.
    settings.toViewer = Vector3(0, 0, -1);
    GameObject& script = GameObject::Create("PeelScript");
    PeelScript& peel = script.AddComponent<PeelScript>();
    // The fields are filled after the component is added and have to be set before its updates
    // reach the flip, where the holder is dereferenced.
    peel.packs = FoilPackTemplate::Build(holder.transform(), settings, FoilPrints::ForSet("Heroes"));
    peel.holder = &holder.transform();
    peel.fxes = FoilEffects::CompleteFxes(script, Vector3(0, kEggHeight, 0), settings.toViewer);
}
