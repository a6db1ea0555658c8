/*
 * Builds the mallet as nested objects (root, Body, Head, Swing) with the visible parts hung under
 * Swing, and puts an animator on the root. The controller's one state takes its time from
 * "hitTime", so setting that float places the swing directly. The clip finds its target by the
 * name "Swing"; if that object is renamed, the pose is silently skipped.
 */
#include "content/templates/ToyMalletTemplate.h"

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/Figure.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr Color kHeadPink{1.0f, 0.42f, 0.62f, 1};
constexpr Color kCapYellow{1.0f, 0.86f, 0.30f, 1};
constexpr Color kHandleBlue{0.40f, 0.78f, 1.0f, 1};
constexpr Color kGripWhite{0.98f, 0.97f, 1.0f, 1};
// The swing about the grip, in degrees about X: leaning back toward the player, then down.
constexpr float kRaisedAngle = -40;
constexpr float kStruckAngle = 20;

std::shared_ptr<const engine::AnimatorController> SwingController() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "MalletSwing";
    clip->loop = false;
    // At t = 0.5 the squared time is 0.25, giving -40 + 60 * 0.25 = -25 degrees, so three quarters
    // of the arc falls in the second half.
    clip->sample = [](GameObject& mallet, float t) {
        engine::Transform* swing = mallet.transform().FindDeepChild("Swing");
        // Eased in, so the head picks up speed into the blow.
        if (swing) swing->SetLocalEulerAngles({engine::Mathf::Lerp(kRaisedAngle, kStruckAngle, t * t), 0, 0});
    };
    auto controller = std::make_shared<engine::AnimatorController>("ToyMallet");
    controller->AddFloat("hitTime");
    controller->AddState("Swing", clip).timeParameter = "hitTime";
    return controller;
}

} // namespace

GameObject& ToyMalletTemplate::Build() {
    Figure figure("ToyMallet");
    GameObject& body = GameObject::Create("Body");
    body.transform().SetParent(&figure.root().transform(), false);
    GameObject& head = GameObject::Create("Head");
    head.transform().SetParent(&body.transform(), false);
    GameObject& swing = GameObject::Create("Swing");
    swing.transform().SetParent(&head.transform(), false);
    // This is the pivot, at the foot of the handle. The mallet head, 0.68 up inside Swing, ends up
    // 0.13 above Head's origin before any rotation.
    swing.transform().SetLocalPosition({0, -0.55f, -0.1f});

    auto handle = ToonMaterial::Plastic("Mallet handle", kHandleBlue, 0.6f);
    auto grip = ToonMaterial::Plastic("Mallet grip", kGripWhite, 0.4f);
    // An offset of half the 0.62 length puts the handle's foot on the pivot. Its top runs 0.08
    // into the mallet head, whose underside is at 0.68 - 0.14 = 0.54.
    figure.Part("Handle", PrimitiveMesh::Cylinder(0.045f, 0.62f, 0.02f), handle, {0, 0.31f, 0}, {}, Vector3::one(), &swing);
    auto ring = PrimitiveMesh::Torus(0.05f, 0.018f);
    for (float y : {0.08f, 0.18f, 0.28f}) figure.Part("Grip ring", ring, grip, {0, y, 0}, {}, Vector3::one(), &swing);
    // The head's axis along Z, its striking face toward the egg.
    auto vinyl = ToonMaterial::Plastic("Mallet head", kHeadPink, 0.8f);
    auto caps = ToonMaterial::Plastic("Mallet caps", kCapYellow, 0.8f);
    GameObject& mallet = figure.Part("Mallet head", PrimitiveMesh::Cylinder(0.14f, 0.34f, 0.05f), vinyl, {0, 0.68f, 0.0f},
                                     {90, 0, 0}, Vector3::one(), &swing);
    // The quarter turn about X points the head's local +Y along +Z, so the positive offset is the
    // striking side. Each disc is 0.06 thick and overlaps the head's end at 0.17 by 0.02.
    figure.Part("Face", PrimitiveMesh::Cylinder(0.15f, 0.06f, 0.025f), caps, {0, 0.18f, 0}, {}, Vector3::one(), &mallet);
    figure.Part("Back", PrimitiveMesh::Cylinder(0.15f, 0.06f, 0.025f), caps, {0, -0.18f, 0}, {}, Vector3::one(), &mallet);
    figure.Part("Band", PrimitiveMesh::Torus(0.142f, 0.02f), caps, {}, {}, Vector3::one(), &mallet);

    auto& animator = figure.root().AddComponent<engine::Animator>();
    animator.SetController(SwingController());
    return figure.root();
}
