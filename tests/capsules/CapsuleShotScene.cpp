/*
 * Splits a view such as "hinge:0.5" into prop and time, builds the prop with its light, pad and
 * camera, and lets a script open it frame by frame. The script knows no capsule type: it works
 * through the functions that CapsuleProp and RocketProp bind to the prop just built. Those
 * functions hold bare pointers, so the prop has to stay alive while the script runs.
 */
#include "tests/capsules/CapsuleShotScene.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <utility>

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/scene/SceneLook.h"
#include "content/templates/FragmentCapsuleTemplate.h"
#include "content/templates/HingeCapsuleTemplate.h"
#include "content/templates/RocketCapsuleTemplate.h"
#include "content/templates/VoxelCapsuleTemplate.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "game/core/AnimationReceiver.h"
#include "game/phases/capsule/Capsule.h"
#include "game/phases/capsule/RocketCapsule.h"

using engine::GameObject;

namespace {

// Raises the opening time toward its target each frame, as a held finger does; a launch fires
// once at the threshold.
class OpeningScript : public engine::Behaviour {
public:
    float target = 0;
    // `add` and `time` have to be bound before the first update, as `time` is called in every one;
    // `launch` may stay empty.
    std::function<void(float)> add;
    std::function<float()> time;
    std::function<void()> launch;

protected:
    void OnUpdate() override {
        // The step is capped by what is left, so the time lands on the target: a frame of 0.1 s
        // allows 0.3, but from 0.4 toward 0.5 only 0.1 is added. At or past the target nothing is
        // added, and the time is never lowered.
        float step = std::min(engine::Time::deltaTime() * CapsuleShotScene::kRise, target - time());
        if (step > 0) add(step);
        // The exchange empties `launch` before the old function runs, so it fires once although
        // the time stays past the threshold. Checking after the add lets it fire in the very frame
        // that gets there.
        if (launch && time() >= CapsuleShotScene::kLaunchAt) std::exchange(launch, nullptr)();
    }
};

// Stands in for the rocket phase's open effect, which stops the exhaust.
class OpenFxStandIn : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> fire;
    void ActivateOpenFx() {
        if (fire) fire->Stop();
    }
};

} // namespace

ENGINE_MESSAGE(OpenFxStandIn, ActivateOpenFx)

namespace {

// A soft pad under the prop, its top at `top`.
void Pad(float top) {
    GameObject& pad = GameObject::Create("Pad");
    pad.AddComponent<engine::MeshFilter>().SetSharedMesh(PrimitiveMesh::Cylinder(1.1f, 0.12f, 0.05f));
    pad.AddComponent<engine::MeshRenderer>().SetSharedMaterial(ToonMaterial::Plastic("Pad", {0.72f, 0.9f, 0.86f, 1}, 0.2f));
    // The pad is 0.12 high and placed by its centre, hence the half height: a top at -0.42 puts
    // the centre at -0.48.
    pad.transform().SetLocalPosition({0, top - 0.06f, 0});
}

OpeningScript& Script(float target) {
    auto& script = GameObject::Create("Opening script").AddComponent<OpeningScript>();
    // Times outside the range go to the nearer end: 1.7 becomes 1 and -2 becomes 0.
    script.target = std::clamp(target, 0.0f, 1.0f);
    return script;
}

// The capsules stand at the world origin (the voxel scatter aims from there), on the pad.
void CapsuleProp(GameObject& prop, float target) {
    Pad(-0.42f);
    SceneLook::AddMainCamera({0, 0.8f, -2.6f}, {0, 0.02f, 0}, 40);
    Capsule* capsule = prop.GetComponent<Capsule>();
    OpeningScript& script = Script(target);
    script.add = [capsule](float step) { capsule->UpdateAnimationTime(step); };
    script.time = [capsule] { return capsule->CurrentAnimationTime(); };
}

// What the rocket phase does at its threshold: the launch, the sparks gone, fire and burst.
void RocketProp(float target, bool launch) {
    Pad(0);
    SceneLook::AddMainCamera({0, 1.1f, -3.2f}, {0, 0.45f, 0}, 42);
    RocketCapsuleTemplate::Parts parts = RocketCapsuleTemplate::Build();
    RocketCapsule* rocket = &parts.rocket;
    auto& phase = GameObject::Create("Phase stand-in").AddComponent<OpenFxStandIn>();
    phase.fire = &parts.fire;
    parts.relay.target = &phase;
    // A launch rises to 1 so that it is sure to pass kLaunchAt. A plain "rocket:0.95" passes it
    // too, but with no `launch` bound the script does not call Open.
    OpeningScript& script = Script(launch ? 1 : target);
    script.add = [rocket](float step) { rocket->UpdateAnimationTime(step); };
    script.time = [rocket] { return rocket->CurrentAnimationTime(); };
    if (!launch) return;
    engine::ParticleSystem* sparks = &parts.wickSparks;
    engine::ParticleSystem* fire = &parts.fire;
    engine::ParticleSystem* burst = &parts.launchBurst;
    script.launch = [rocket, sparks, fire, burst] {
        rocket->Open();
        sparks->gameObject().SetActive(false);
        fire->Play();
        burst->Play();
    };
}

} // namespace

bool CapsuleShotScene::Build(const std::string& view) {
    size_t colon = view.find(':');
    if (colon == std::string::npos) return false;
    const std::string prop = view.substr(0, colon), when = view.substr(colon + 1);
    bool launch = when == "launch";
    // strtof gives 0 for text without a leading number, so "hinge:abc" is accepted and has nothing
    // to rise to.
    float target = launch ? 1 : std::strtof(when.c_str(), nullptr);
    static const std::map<std::string, GameObject& (*)()> capsules = {
        {"hinge", HingeCapsuleTemplate::Build}, {"fragment", FragmentCapsuleTemplate::Build}, {"voxel", VoxelCapsuleTemplate::Build}};
    engine::ConstructionScope scope;
    SceneLook::AddToonLight();
    // The rocket is kept out of the map because its builder returns a set of parts, not a
    // GameObject.
    if (prop == "rocket") {
        RocketProp(target, launch);
        return true;
    }
    auto found = capsules.find(prop);
    // Only the rocket can launch: "hinge:launch" is refused like an unknown prop, before any prop
    // is built but after the light is added.
    if (found == capsules.end() || launch) return false;
    CapsuleProp(found->second(), target);
    return true;
}
