#include "content/templates/FragmentCapsuleTemplate.h"

#include <cmath>

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/meshes/VoronoiShellMesh.h"
#include "content/templates/CapsuleArt.h"
#include "content/templates/CapsuleOpeningController.h"
#include "content/templates/Figure.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "game/phases/capsule/Capsule.h"
#include "game/phases/capsule/CapsuleCell.h"
#include "game/phases/capsule/CapsuleExploder.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The fragments' colliders are triggers, which nothing stops: without gravity and slowed by
// drag, the burst hangs round the capsule, tumbling, until the shell shrinks away.
constexpr float kFragmentMass = 0.5f;
constexpr float kFragmentDrag = 2.5f;
constexpr float kExplodeForce = 1.0f;
constexpr float kExplodeTorque = 0.25f;
constexpr float kCellForce = 0.7f;
constexpr float kStampRadius = 0.11f;

// Never destroyed: the thread cutting them ahead may still be at it when the process ends.
const std::vector<VoronoiShellMesh::Tile>& Fragments() {
    static const auto* tiles = new std::vector<VoronoiShellMesh::Tile>(VoronoiShellMesh::Build(
        {.tiles = FragmentCapsuleTemplate::kFragments, .seed = 23, .width = CapsuleArt::kRadius * 2,
         .height = CapsuleArt::kHeight, .thickness = 0.03f, .subdivisions = 4}));
    return *tiles;
}

void AddFragment(GameObject& shell, int index, const VoronoiShellMesh::Tile& tile,
                 const std::vector<std::shared_ptr<engine::Material>>& materials) {
    GameObject& part = GameObject::Create("Fragment " + std::to_string(index));
    part.transform().SetParent(&shell.transform(), false);
    part.transform().SetLocalPosition(tile.centroid);
    part.AddComponent<engine::MeshFilter>().SetSharedMesh(tile.mesh);
    part.AddComponent<engine::MeshRenderer>().SetSharedMaterials(materials);
    // A trigger the stamp presses, never a contact: its box is enough, and far cheaper to
    // rebuild than a hull while the shell scales and the fragments turn free.
    auto& collider = part.AddComponent<engine::BoxCollider>();
    collider.SetCenter(tile.mesh->bounds().center);
    collider.SetSize(tile.mesh->bounds().size());
    collider.SetIsTrigger(true);
    auto& body = part.AddComponent<engine::Rigidbody>();
    body.SetMass(kFragmentMass);
    body.SetDrag(kFragmentDrag);
    body.SetAngularDrag(1.5f);
    body.SetUseGravity(false);
    body.SetIsKinematic(true);
    part.AddComponent<CapsuleCell>().forcePower = kCellForce;
}

// The stamp hovers, comes down on the top in the middle of the hold and lifts clear just before
// the burst; the shell trembles harder as it gives.
std::shared_ptr<const engine::AnimationClip> OpeningClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Fragment capsule opening";
    clip->loop = false;
    clip->sample = [](GameObject& target, float t) {
        engine::Transform* shell = target.transform().Find("Shell");
        engine::Transform* press = target.transform().Find("Shell/Press");
        if (!shell || !press) return;
        shell->SetLocalEulerAngles({std::sin(t * 70) * 3 * t, 0, std::sin(t * 90) * 4 * t});
        // Held low a while, so the press meets the cells over a few physics steps.
        float down = engine::EaseValue(engine::Ease::InQuad, (t - 0.25f) / 0.2f) -
                     engine::EaseValue(engine::Ease::OutQuad, (t - 0.62f) / 0.08f);
        float y = FragmentCapsuleTemplate::kPressHigh + (FragmentCapsuleTemplate::kPressLow - FragmentCapsuleTemplate::kPressHigh) * down;
        press->SetLocalPosition({0, y, 0});
    };
    return clip;
}

void AddPress(Figure& figure, GameObject& shell) {
    GameObject& press = GameObject::Create("Press");
    press.transform().SetParent(&shell.transform(), false);
    press.transform().SetLocalPosition({0, FragmentCapsuleTemplate::kPressHigh, 0});
    press.SetTag(CapsuleCell::kPressTag);
    auto mint = ToonMaterial::Plastic("Capsule press", CapsuleArt::kMint, 0.5f);
    auto cap = ToonMaterial::Plastic("Capsule press knob", CapsuleArt::kButter, 0.6f);
    figure.Part("Stamp", PrimitiveMesh::Cylinder(kStampRadius, 0.09f, 0.03f), mint, {0, 0, 0}, {}, Vector3::one(), &press);
    figure.Part("Stem", PrimitiveMesh::Cylinder(0.03f, 0.22f, 0.012f), mint, {0, 0.09f, 0}, {}, Vector3::one(), &press);
    figure.Part("Knob", PrimitiveMesh::Sphere(0.06f), cap, {0, 0.23f, 0}, {}, Vector3::one(), &press);
    // Static: the press only ever touches the cells' triggers, and has no body of its own for
    // the exploder to throw.
    auto& collider = press.AddComponent<engine::SphereCollider>();
    collider.SetRadius(kStampRadius);
    collider.SetCenter({0, 0.02f, 0});
}

} // namespace

void FragmentCapsuleTemplate::PrepareFragments() { Fragments(); }

GameObject& FragmentCapsuleTemplate::Build() {
    Figure figure("FragmentCapsule");
    GameObject& root = figure.root();
    auto top = ToonMaterial::Plastic("Fragment capsule top", CapsuleArt::kTop, 0.85f);
    auto bottom = ToonMaterial::Plastic("Fragment capsule bottom", CapsuleArt::kBottom, 0.6f);
    auto edge = ToonMaterial::Plastic("Fragment capsule edge", CapsuleArt::kSeam, 0.3f);
    edge->SetFloat("_OutlineWidth", 0);

    GameObject& shell = GameObject::Create("Shell");
    shell.transform().SetParent(&root.transform(), false);
    const auto& fragments = Fragments();
    for (int i = 0; i < static_cast<int>(fragments.size()); ++i)
        AddFragment(shell, i, fragments[i], {fragments[i].centroid.y > 0 ? top : bottom, edge});
    AddPress(figure, shell);
    GameObject& toysPoint = GameObject::Create("ToysPoint");
    toysPoint.transform().SetParent(&root.transform(), false);

    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(CapsuleOpeningController::Build("Fragment capsule", OpeningClip(),
                                                           CapsuleOpeningController::Shrink("Shell", 0.4f)));
    auto& exploder = root.AddComponent<CapsuleExploder>();
    exploder.forcePower = kExplodeForce;
    exploder.torquePower = kExplodeTorque;
    auto& capsule = root.AddComponent<Capsule>();
    capsule.toysPoint = &toysPoint.transform();
    capsule.hideObjects = {&shell};
    capsule.hideCapsulePartsByAnimation = true;
    return root;
}
