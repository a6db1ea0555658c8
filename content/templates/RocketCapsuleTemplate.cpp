/*
 * Puts the rocket prop together in code: solid parts under a "Body" child, a separate fuse,
 * particle systems, and an animator whose clips are functions that pose the body. The clips find
 * the body by its name, so "Body" has to stay the same in `Build`, in both clips and in the
 * shrink. The fuse, the launch burst and "ToysPoint" hang on the root and stay behind when the
 * body flies off with its exhaust. The launch clip's event comes back through the
 * `AnimationReceiver` on the root to `openFxTarget`.
 */
#include "content/templates/RocketCapsuleTemplate.h"

#include <cmath>
#include <vector>

#include "content/look/ToonMaterial.h"
#include "content/look/WickMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/meshes/WickMesh.h"
#include "content/phases/CapsuleEffects.h"
#include "content/templates/CapsuleArt.h"
#include "content/templates/CapsuleOpeningController.h"
#include "content/templates/Figure.h"
#include "content/templates/SceneObjects.h"
#include "engine/core/Messages.h"
#include "engine/math/Mathf.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "game/core/AnimationReceiver.h"
#include "game/phases/capsule/RocketCapsule.h"
#include "game/phases/capsule/RocketWickController.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// One string serves as the registered message, the clip's event and the argument of `Receive`; all
// three have to agree for the launch to reach the phase.
constexpr const char* kOpenFx = "ActivateOpenFx";
constexpr const char* kOpenTrigger = "open";
constexpr Color kHull{1.0f, 0.97f, 0.93f, 1};
constexpr Color kNozzle{0.55f, 0.48f, 0.72f, 1};
constexpr Color kGlass{0.62f, 0.85f, 1.0f, 1};
constexpr Color kCord{0.88f, 0.74f, 0.56f, 1};
constexpr Color kEmber{1.0f, 0.55f, 0.2f, 1};
constexpr float kNozzleY = 0.1f;
constexpr float kWickRadius = 0.018f;

// The launch's event lands on the prop, where the animator is; the phase sits on the template's
// root, so the receiver passes it on by name.
void RelayOpenFx() {
    // A function-local static runs its initializer once, so building more rockets does not
    // register the handler again.
    static const bool registered = [] {
        engine::Messages::Register(kOpenFx, [](engine::Component& component) {
            // The handler is typed for any component; one that is not an `AnimationReceiver` gets
            // false and is left alone.
            auto* relay = dynamic_cast<AnimationReceiver*>(&component);
            if (!relay) return false;
            relay->Receive(kOpenFx);
            return true;
        });
        return true;
    }();
    (void)registered;
}

void AddBody(Figure& figure, GameObject& body) {
    auto hull = ToonMaterial::Plastic("Rocket hull", kHull, 0.7f);
    auto coral = ToonMaterial::Plastic("Rocket nose", CapsuleArt::kBottom, 0.6f);
    auto lilac = ToonMaterial::Plastic("Rocket fins", CapsuleArt::kTop, 0.6f);
    auto nozzle = ToonMaterial::Plastic("Rocket nozzle", kNozzle, 0.4f);
    // Outline points are radius and height. The line starts and ends at radius 0, which closes the
    // turned shape at both ends. The nose below starts at 0.745, under the hull's top of 0.765, so
    // the two overlap and leave no gap.
    const std::vector<Vector2> hullOutline{{0, 0.13f}, {0.14f, 0.14f}, {0.19f, 0.26f}, {0.205f, 0.45f},
                                           {0.19f, 0.66f}, {0.165f, 0.76f}, {0, 0.765f}};
    figure.Part("Hull", PrimitiveMesh::Lathe(hullOutline, "Rocket hull"), hull, {}, {}, Vector3::one(), &body);
    const std::vector<Vector2> noseOutline{{0, 0.745f}, {0.17f, 0.75f}, {0.15f, 0.86f}, {0.09f, 0.97f}, {0, 1.04f}};
    figure.Part("Nose", PrimitiveMesh::Lathe(noseOutline, "Rocket nose"), coral, {}, {}, Vector3::one(), &body);
    figure.Part("Band", PrimitiveMesh::Torus(0.2f, 0.02f), coral, {0, 0.3f, 0}, {}, Vector3::one(), &body);
    figure.Part("Window rim", PrimitiveMesh::Torus(0.075f, 0.022f), coral, {0, 0.52f, -0.19f}, {90, 0, 0}, Vector3::one(), &body);
    // Flattened to 0.45 in depth, the 0.07 sphere reaches only about 0.03 forward, to z = -0.21,
    // level with the front of its rim.
    figure.Part("Window", PrimitiveMesh::Sphere(0.07f), ToonMaterial::Glow("Rocket window", kGlass), {0, 0.52f, -0.18f}, {},
                {1, 1, 0.45f}, &body);
    figure.Part("Nozzle", PrimitiveMesh::RoundedCone(0.12f, 0.1f, 0.04f), nozzle, {0, kNozzleY + 0.02f, 0}, {180, 0, 0},
                Vector3::one(), &body);
    // Squashed to 0.28 across x, one teardrop becomes a thin blade, and the four fins share that
    // mesh.
    auto fin = PrimitiveMesh::Squash(*PrimitiveMesh::Teardrop(0.1f, 0.32f, 0.03f), {0.28f, 1, 1});
    for (int i = 0; i < 4; ++i) {
        // The fins stand at 45, 135, 225 and 315 degrees on a circle of radius 0.2, and the same
        // angle turns each about y. The first lands at about (0.14, 0.17, 0.14).
        float angle = 45 + 90.0f * static_cast<float>(i);
        float radians = angle * engine::Mathf::Deg2Rad;
        figure.Part("Fin", fin, lilac, {std::sin(radians) * 0.2f, 0.17f, std::cos(radians) * 0.2f}, {0, angle, 0},
                    Vector3::one(), &body);
    }
}

// From the nozzle (the burnt end, where the fire reaches last) out over the pad to a tip that
// curls up toward the viewer's right.
RocketWickController& AddWick(GameObject& root) {
    const std::vector<Vector3> path{{0, kNozzleY - 0.02f, 0}, {0.04f, 0.035f, -0.08f}, {0.16f, 0.025f, -0.2f},
                                    {0.32f, 0.03f, -0.26f},  {0.46f, 0.07f, -0.22f},  {0.52f, 0.15f, -0.14f}};
    // The wick's object sits on the path's first point, so the sparks' path starts there too.
    GameObject& wick = SceneObjects::Child(root.transform(), "Wick", path.front());
    // The wick's object already stands on the first point, so the mesh needs points relative to
    // it; root-space points would add that offset twice. The first becomes zero and the last
    // (0.52, 0.07, -0.14).
    std::vector<Vector3> local;
    for (Vector3 point : path) local.push_back(point - path.front());
    auto material = WickMaterial::Create("Rocket wick", kCord, kEmber, kWickRadius);
    wick.AddComponent<engine::MeshFilter>().SetSharedMesh(WickMesh::Build(local, 6, "Rocket wick"));
    wick.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    auto& controller = wick.AddComponent<RocketWickController>();
    controller.mf = wick.GetComponent<engine::MeshFilter>();
    // The controller gets the very material the renderer was given, not a second one made alike.
    controller.wickMaterial = material;
    // The sparks start at the free tip, the last point of the path in the wick's own space.
    controller.wickParticle = &CapsuleEffects::WickSparks(wick, local.back());
    return controller;
}

// Held, the rocket shivers harder as the fuse burns down.
std::shared_ptr<const engine::AnimationClip> IdleClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Rocket fuse";
    clip->loop = false;
    // Both movements are multiplied by t, so the body rests at t = 0 and shakes hardest at t = 1,
    // with hops up to 0.02 and tilts up to 3 degrees. At t = 0.5 the limits are half of that. The
    // absolute value keeps the hop from sinking below the resting height.
    clip->sample = [](GameObject& target, float t) {
        engine::Transform* body = target.transform().Find("Body");
        if (!body) return;
        body->SetLocalPosition({0, std::fabs(std::sin(t * 55)) * 0.02f * t, 0});
        body->SetLocalEulerAngles({0, 0, std::sin(t * 130) * 3 * t});
    };
    return clip;
}

// A crouch on the fins, then up and away, faster and faster, with a little sway.
std::shared_ptr<const engine::AnimationClip> LaunchClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Rocket launch";
    clip->length = RocketCapsuleTemplate::kLaunchLength;
    clip->loop = false;
    clip->sample = [](GameObject& target, float t) {
        engine::Transform* body = target.transform().Find("Body");
        if (!body) return;
        constexpr float kCrouch = 0.1f;
        // Half a sine wave: 0 at t = 0, 1 at t = 0.05 and back to 0 at t = 0.1, so the scale is
        // normal again as the climb begins. At its deepest the body is 0.86 tall and 1.08 wide.
        float crouch = t < kCrouch ? std::sin(engine::Mathf::PI * t / kCrouch) : 0;
        // The climb takes the remaining nine tenths of t. At t = 0.5 the input is 0.4 / 0.9, or
        // 0.44, whose cube is 0.088: a height of about 0.8 out of the final 9.
        float rise = engine::EaseValue(engine::Ease::InCubic, (t - kCrouch) / (1 - kCrouch));
        body->SetLocalScale({1 + 0.08f * crouch, 1 - 0.14f * crouch, 1 + 0.08f * crouch});
        // Sway and tilt are scaled by the rise, so they grow out of the crouch without a jump.
        body->SetLocalPosition({std::sin(t * 9) * 0.06f * rise, rise * 9, 0});
        body->SetLocalEulerAngles({0, 0, std::sin(t * 9 + 1) * 6 * rise});
    };
    clip->events = {{RocketCapsuleTemplate::kOpenFxTime, kOpenFx}};
    return clip;
}

// Starts from the shared opening controller and adds the launch to it. The transition added here
// leads from the opening state, so it is there that the "open" trigger sets off the launch.
std::shared_ptr<engine::AnimatorController> Controller() {
    auto controller = CapsuleOpeningController::Build("Rocket", IdleClip(), CapsuleOpeningController::Shrink("Body", 0.2f));
    controller->AddTrigger(kOpenTrigger);
    controller->AddState(RocketCapsuleTemplate::kLaunchState, LaunchClip());
    controller->AddTransition(CapsuleOpeningController::kOpeningState, RocketCapsuleTemplate::kLaunchState)
        .When(kOpenTrigger, engine::AnimatorConditionMode::If);
    return controller;
}

} // namespace

// The handler is registered before anything is built. The body must exist before its parts and
// exhaust can hang on it, and `AddWick` must have set `wickParticle` before the returned `Parts`
// dereferences it.
RocketCapsuleTemplate::Parts RocketCapsuleTemplate::Build(engine::Component* openFxTarget) {
    RelayOpenFx();
    Figure figure("RocketCapsule");
    GameObject& root = figure.root();
    GameObject& body = SceneObjects::Child(root.transform(), "Body", Vector3::zero());
    AddBody(figure, body);
    RocketWickController& wick = AddWick(root);
    // The exhaust rides with the body, pointing down out of the nozzle.
    engine::ParticleSystem& fire = CapsuleEffects::RocketFire(body, {0, kNozzleY - 0.02f, 0});
    fire.transform().SetLocalEulerAngles({90, 0, 0});
    engine::ParticleSystem& burst = CapsuleEffects::LaunchBurst(root, {0, 0.03f, 0});
    GameObject& toysPoint = SceneObjects::Child(root.transform(), "ToysPoint", {0, 0.35f, 0});

    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(Controller());
    auto& relay = root.AddComponent<AnimationReceiver>();
    relay.target = openFxTarget;
    auto& rocket = root.AddComponent<RocketCapsule>();
    rocket.toysPoint = &toysPoint.transform();
    // Only the body is listed for hiding; the fuse and the burst are the root's own children and
    // are not part of it.
    rocket.hideObjects = {&body};
    rocket.hideCapsulePartsByAnimation = true;
    rocket.wickController = &wick;
    rocket.animator = &animator;
    return {root, rocket, *wick.wickParticle, fire, burst, relay};
}
