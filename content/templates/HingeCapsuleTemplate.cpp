/*
 * Builds a capsule whose lid swings open on a hinge at its back. All the visible parts hang under
 * "Shell", and those of the lid under "Shell/Hinge", so the opening clip animates the whole
 * capsule by turning just these two objects. The clip finds them by name, so the names in Build
 * and in the clip must match. The toys' point sits beside the shell, under the root, so it neither
 * trembles nor shrinks with it.
 */
#include "content/templates/HingeCapsuleTemplate.h"

#include <cmath>

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/CapsuleArt.h"
#include "content/templates/CapsuleOpeningController.h"
#include "content/templates/Figure.h"
#include "engine/render/Animator.h"
#include "engine/tween/Ease.h"
#include "game/phases/capsule/Capsule.h"
#include "game/phases/capsule/CapsuleColorChanger.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kRadius = CapsuleArt::kRadius;
constexpr Color kTopGlow{0.42f, 0.30f, 0.55f, 1};
constexpr Color kBottomGlow{0.50f, 0.26f, 0.18f, 1};

GameObject& Empty(const char* name, GameObject& parent, Vector3 position) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    object.transform().SetLocalPosition(position);
    return object;
}

// The capsule trembles as it gives, the lid lifting only once it is nearly open.
std::shared_ptr<const engine::AnimationClip> OpeningClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Hinge capsule opening";
    clip->loop = false;
    clip->sample = [](GameObject& target, float t) {
        engine::Transform* shell = target.transform().Find("Shell");
        engine::Transform* hinge = target.transform().Find("Shell/Hinge");
        // If either object is not found, the sample does nothing, leaving the pose as it was.
        if (!shell || !hinge) return;
        // The swing grows with time, up to 5 * t degrees either way: at t = 0.5 it is about 2.1 of
        // a possible 2.5. From 0.7 on the angle is zero, so the shell stands upright while the lid
        // finishes opening.
        float tremble = t < 0.7f ? std::sin(t * 90) * 5 * t : 0;
        shell->SetLocalEulerAngles({0, 0, tremble});
        // The ramp starts at t = 0.55 and reaches 1 at t = 1, being halfway at 0.775. It overlaps
        // the last of the tremble. OutBack runs past its end value before settling, so the lid
        // swings a little beyond its open angle and comes back.
        float lift = engine::EaseValue(engine::Ease::OutBack, (t - 0.55f) / 0.45f, 1.4f);
        hinge->SetLocalEulerAngles({HingeCapsuleTemplate::kLidOpenAngle * lift, 0, 0});
    };
    return clip;
}

// The inside of a half: its colour paled, no outline.
std::shared_ptr<engine::Material> Lining(const char* name, Color base) {
    // Moves each channel 35% of the way to white: 0.2 becomes 0.48.
    auto material = ToonMaterial::Plastic(name, Color::Lerp(base, Color::white(), 0.35f), 0.2f);
    material->SetFloat("_OutlineWidth", 0);
    return material;
}

} // namespace

GameObject& HingeCapsuleTemplate::Build() {
    Figure figure("HingeCapsule");
    GameObject& root = figure.root();
    auto top = ToonMaterial::Plastic("Hinge capsule top", CapsuleArt::kTop, 0.85f);
    auto bottom = ToonMaterial::Plastic("Hinge capsule bottom", CapsuleArt::kBottom, 0.6f);
    auto seam = ToonMaterial::Plastic("Hinge capsule seam", CapsuleArt::kSeam, 0.5f);

    GameObject& shell = Empty("Shell", root, Vector3::zero());
    figure.Part("Bottom", CapsuleArt::Half(false, "Hinge capsule bottom"), bottom, {}, {}, Vector3::one(), &shell);
    figure.Part("Bottom lining", CapsuleArt::Lining(false, "Hinge capsule bottom lining"), Lining("Hinge capsule inside", CapsuleArt::kBottom),
                {}, {}, Vector3::one(), &shell);
    // This ring's radius is 0.008 larger than the lid rim's, and its tube is thicker, so with the
    // lid shut the rim's outer edge lies inside the seam instead of coinciding with it.
    figure.Part("Seam", PrimitiveMesh::Torus(kRadius + 0.004f, 0.018f), seam, {}, {}, Vector3::one(), &shell);
    // The hinge at the back of the waist; the lid hangs from it so turning it about X lifts the front.
    GameObject& hinge = Empty("Hinge", shell, {0, 0, kRadius});
    // The hinge stands at +kRadius in Z, so -kRadius brings the lid back over the shell's centre.
    // The lining and the rim need the same offset, or they would come apart from the lid.
    figure.Part("Lid", CapsuleArt::Half(true, "Hinge capsule lid"), top, {0, 0, -kRadius}, {}, Vector3::one(), &hinge);
    figure.Part("Lid lining", CapsuleArt::Lining(true, "Hinge capsule lid lining"), Lining("Hinge capsule lid inside", CapsuleArt::kTop),
                {0, 0, -kRadius}, {}, Vector3::one(), &hinge);
    figure.Part("Lid rim", PrimitiveMesh::Torus(kRadius - 0.004f, 0.014f), seam, {0, 0, -kRadius}, {}, Vector3::one(), &hinge);
    // The cylinder stands along Y; a quarter turn about Z lays it along X, the axis the lid turns
    // on.
    figure.Part("Knuckle", PrimitiveMesh::Cylinder(0.035f, 0.16f, 0.015f), seam, {0, 0, 0.01f}, {0, 0, 90}, Vector3::one(), &hinge);
    // From the hinge, two radii forward reaches the front of the waist, and 0.01 more sets the
    // latch just proud of it. Being under the hinge, it rises with the lid.
    figure.Part("Latch", PrimitiveMesh::RoundedBox({0.09f, 0.05f, 0.04f}, 0.018f), seam, {0, 0.02f, -kRadius * 2 - 0.01f}, {},
                Vector3::one(), &hinge);
    // Under the shell and not the hinge, so the light stays in the middle as the lid swings away.
    figure.Part("Glow", PrimitiveMesh::Sphere(0.12f), ToonMaterial::Glow("Hinge capsule light", CapsuleArt::kButter),
                {0, 0.02f, 0}, {}, Vector3::one(), &shell);
    Empty("ToysPoint", root, {0, 0.05f, 0});

    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(CapsuleOpeningController::Build("Hinge capsule", OpeningClip(),
                                                           CapsuleOpeningController::Shrink("Shell", 0.3f)));
    auto& glow = root.AddComponent<CapsuleColorChanger>();
    // These are the same material objects the outer halves are drawn with, so a change of emission
    // shows on them directly. The linings have their own materials and are left out.
    glow.materialProperties = {{top, "_Emission", Color::black(), kTopGlow}, {bottom, "_Emission", Color::black(), kBottomGlow}};
    auto& capsule = root.AddComponent<Capsule>();
    // Looked up by name, so the point must have been created above under exactly this name.
    capsule.toysPoint = root.transform().Find("ToysPoint");
    capsule.hideObjects = {&shell};
    capsule.hideCapsulePartsByAnimation = true;
    return root;
}
