#include "content/phases/StandartCrashPhaseTemplate.h"

#include <memory>
#include <string>

#include "content/phases/ChocolateEggRows.h"
#include "content/phases/CrashEffects.h"
#include "content/phases/PhaseViewTemplate.h"
#include "content/scene/SoundContent.h"
#include "content/templates/EggHolderTemplate.h"
#include "content/templates/SceneObjects.h"
#include "content/templates/ToyCapsuleTemplate.h"
#include "content/templates/ToyMalletTemplate.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "game/phases/crash/StandartCrashPhase.h"

using engine::AnimationCurve;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr const char* kStartSound = "phaseStart.crash";

// The mallet's root hangs this far before the egg's centre: at the top of its swing the head's
// face meets the front of the shell.
constexpr float kHammerDepth = -0.76f;
constexpr float kLookAhead = 8;
// Off screen to the right, level with the egg's top; the exit drops 2 from here.
constexpr Vector3 kHideOffset{1.6f, 0.6f, 0};

// Tuned by hand over scripted and real drags at 60 frames a second: the follow keeps the head
// under the pointer at the egg, the spin (degrees a second) turns the back round in a few seconds.
constexpr float kFollowSmooth = 18;
constexpr float kSpinAtEdge = 145;
constexpr float kSpinInMiddle = 45;
constexpr float kTilt = 10;
// The mallet held from the lower right, turned a little to show the side of its head; smaller
// than the toy itself, so that it hides less of the egg.
constexpr Vector3 kHeld{0, -15, 20};
constexpr float kMalletScale = 0.8f;

// The holder is the cup: it turns under the egg, which it shows no sign of, being round.
EggSpot& AddEggSpot(Transform& phase) {
    GameObject& cup = EggHolderTemplate::Build();
    cup.SetName("EggSpot");
    cup.transform().SetParent(&phase, false);
    cup.transform().SetLocalPosition(StandartCrashPhaseTemplate::kEggCentre);
    auto& spot = cup.AddComponent<EggSpot>();
    // One way round at any place, so the back comes round however the player sweeps; slow in
    // the middle, where the player aims, quicker toward either edge.
    const float slope = 2 * (kSpinAtEdge - kSpinInMiddle);
    spot.rotationCurve =
        AnimationCurve({{-1, kSpinAtEdge, -slope, -slope}, {0, kSpinInMiddle, 0, 0}, {1, kSpinAtEdge, slope, slope}});
    return spot;
}

// Tilted inside the shell, as if it had been dropped in; it turns upright at the end.
Transform& AddCapsule(Transform& spot) {
    GameObject& capsule = ToyCapsuleTemplate::Build();
    capsule.transform().SetParent(&spot, false);
    capsule.transform().SetLocalEulerAngles({12, 35, -28});
    return capsule.transform();
}

// How far the head leans in at the edges of the reach, so that it meets the rounder parts of
// the shell: an egg's surface falls away like a circle's, slowly at first.
AnimationCurve FallAway() {
    return AnimationCurve({{0, 0, 0, 0}, {0.5f, 0.2f, 0.8f, 0.8f}, {0.75f, 0.47f, 1.4f, 1.4f}, {1, 1, 2.8f, 2.8f}});
}

// The mallet faces a point far behind the egg: its ray goes straight in, onto what is under it.
Hammer& AddHammer(Transform& phase, Transform& container, GameObject& effects) {
    GameObject& mallet = ToyMalletTemplate::Build();
    mallet.transform().SetParent(&container, false);
    const Vector3 ahead = StandartCrashPhaseTemplate::kEggCentre + Vector3(0, 0, kLookAhead);
    Transform& look = SceneObjects::Child(phase, "HammerTargetLook", ahead).transform();
    Transform* body = mallet.transform().FindDeepChild("Body");
    // Turned toward the egg's middle at either edge: +kTilt at the left, -kTilt at the right.
    body->SetLocalRotation(engine::Quaternion::Euler(kHeld) * engine::Quaternion::AngleAxis(kTilt, Vector3::up()));
    body->SetLocalScale(Vector3::one() * kMalletScale);

    auto& hammer = mallet.AddComponent<Hammer>();
    hammer.targetLook = &look;
    hammer.body = body;
    hammer.moveablePart = mallet.transform().FindDeepChild("Head");
    hammer.hitMask = engine::Layers::GetMask("Default");
    hammer.followSmooth = kFollowSmooth;
    hammer.hammerAnimator = mallet.GetComponent<engine::Animator>();
    hammer.zHammerCurve = FallAway();
    hammer.zHammerScale = 0.3f;
    hammer.yHammerCurve = FallAway();
    hammer.yHammerScale = 0.35f;
    hammer.destroyConnectedCount = 2;
    hammer.aimFx = &CrashEffects::AimFx(effects);
    hammer.hitFx = &CrashEffects::HitFx(effects);
    hammer.xBorder = StandartCrashPhaseTemplate::kXBorder;
    hammer.minYBorder = -StandartCrashPhaseTemplate::kYBorder;
    hammer.maxYBorder = StandartCrashPhaseTemplate::kYBorder;
    hammer.rotateOffsetCurve = AnimationCurve::Linear(-1, 0, 1, 1);
    hammer.maxAngleOffset = -2 * kTilt;
    hammer.additionSmooth = true;
    return hammer;
}

} // namespace

GameObject& StandartCrashPhaseTemplate::Build() {
    GameObject& root = GameObject::Create("StandartCrashPhase");
    Transform& phase = root.transform();
    auto& variant = root.AddComponent<StandartCrashPhase>();
    GameObject& effects = SceneObjects::Child(phase, "Effects");

    variant.phaseView = &PhaseViewTemplate::Add(phase, kEggCentre);
    EggSpot& spot = AddEggSpot(phase);
    variant.eggSpot = &spot;
    variant.chocolateEggPlace = &SceneObjects::Child(spot.transform(), "ChocolateEggPlace").transform();
    variant.capsule = &AddCapsule(spot.transform());
    variant.capsuleEndAngle = {0, 20, 0};

    Vector3 reach = kEggCentre + Vector3(0, 0, kHammerDepth);
    variant.hammerShowPoint = &SceneObjects::Child(phase, "HammerShowPoint", reach).transform();
    variant.hammerHidePoint = &SceneObjects::Child(phase, "HammerHidePoint", reach + kHideOffset).transform();
    Transform& container = SceneObjects::Child(phase, "HammerContainer", reach + kHideOffset).transform();
    variant.hammerContainer = &container;
    variant.hammer = &AddHammer(phase, container, effects);

    Vector3 beside{0.55f, -0.25f, -0.45f};
    variant.completeFxes = {&CrashEffects::Confetti(effects, kEggCentre + Vector3(-beside.x, beside.y, beside.z), 0.15f),
                            &CrashEffects::Confetti(effects, kEggCentre + beside, 0.15f)};
    variant.tutorialRepeatDelay = 3;
    variant.chocolateEggSets = ChocolateEggRows::All();
    variant.phaseStartSound = SoundContent::GameGroup(kStartSound);
    return root;
}
