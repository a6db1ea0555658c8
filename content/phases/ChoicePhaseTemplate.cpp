#include "content/phases/ChoicePhaseTemplate.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/look/ParticleLook.h"
#include "content/look/Sdf.h"
#include "content/look/ToonMaterial.h"
#include "content/meshes/LatheMesh.h"
#include "content/meshes/MeshMemo.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/scene/GameLayers.h"
#include "content/templates/Figure.h"
#include "content/templates/SceneObjects.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/TextMesh.h"
#include "game/phases/choice/ChoiceContainer.h"
#include "game/phases/choice/ChoicePhase.h"
#include "game/phases/choice/ChoicePoint.h"
#include "game/phases/choice/EpicBubble.h"
#include "game/phases/choice/ItemChooser.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Self = ChoicePhaseTemplate;
namespace Mathf = engine::Mathf;

namespace {

constexpr Color kRug{1.0f, 0.90f, 0.86f, 1};
constexpr Color kRugRing{0.86f, 0.94f, 1.0f, 1};
constexpr Color kBowl{0.90f, 0.84f, 1.0f, 1};
constexpr Color kBowlFloor{0.97f, 0.93f, 1.0f, 1};
constexpr Color kPad{1.0f, 0.72f, 0.82f, 1};
constexpr Color kPadAlternate{0.66f, 0.90f, 0.86f, 1};
constexpr Color kPedestal{1.0f, 0.97f, 0.90f, 1};
constexpr Color kGold{1.0f, 0.86f, 0.40f, 1};
constexpr Color kPink{1.0f, 0.62f, 0.80f, 1};

// The view: from above the bowl's front, looking down into it.
constexpr Vector3 kViewOffset{0, 12.5f, -5.2f};
constexpr Vector3 kViewTarget{0, 0.3f, 0};
constexpr float kViewFieldOfView = 55;

// The heap falls from a sphere over the bowl's back half; a new set drops from a disc above it.
constexpr Vector3 kSpawnOffset{0, 2.1f, 1.3f};
constexpr float kSpawnRadius = 1.3f;
constexpr Vector3 kNewSpawnOffset{0, 3.6f, 1.1f};
constexpr float kNewSpawnRadius = 1.1f;
constexpr float kNewEggsDropForce = 40;

constexpr float kPedestalRadius = 0.72f;
constexpr float kChooseRadius = 0.95f;
// The zone tests round a point above the pedestal, so both the finger's ray on its top and the held
// egg over it fall inside; the chosen egg stands on it, leaning back to face the view.
constexpr float kCheckLift = 0.45f;
constexpr float kChooseLift = 0.12f;
constexpr float kChooseLean = 45;
constexpr float kTriggerRadius = 0.4f;
constexpr Vector3 kGripOffset{0, 0.4f, 0};
constexpr Vector3 kBubbleOffset{1.25f, 2.05f, 0.25f};

constexpr int kPads = 16;
constexpr float kPadRadius = 0.24f;
constexpr Vector3 kOval{1, 1, Self::kStretch};

Vector3 Bowl(Vector3 offset) { return Self::kBowlCentre + offset; }

// A shape turned from `profile`, drawn out front to back into the bowl's oval; kept, as the
// phase is built again for every level.
std::shared_ptr<engine::Mesh> Oval(const std::vector<Vector2>& profile, int segments, const std::string& name) {
    return MeshMemo::Get(MeshMemo::Key("choice oval", profile, segments, name),
                         [&] { return PrimitiveMesh::Squash(*LatheMesh::Build(profile, segments, name), kOval); });
}

// The point of the oval at `angle` (0 at the back, +Z) and radius `radius` across.
Vector3 OnOval(float angle, float radius, float height) {
    return {std::sin(angle) * radius, height, std::cos(angle) * radius * Self::kStretch};
}
Vector3 Zone(Vector3 offset) { return Bowl(Self::kZoneOffset + offset); }

// The wall's inside from the rim down to the floor's edge, then the floor with `floor`.
std::vector<Vector2> InsideProfile(bool floor, int smoothing) {
    const float r = Self::kFloorRadius, rim = Self::kRimRadius, h = Self::kRimHeight;
    std::vector<Vector2> points{{rim, h}, {rim - 0.12f, h * 0.55f}, {r, 0.06f}, {r - 0.3f, 0}};
    if (floor) points.push_back({0, 0});
    return LatheMesh::SmoothProfile(points, smoothing);
}

// The inside of the wall and the floor, as one turned surface facing up and in.
std::vector<Vector2> BowlProfile() { return InsideProfile(true, 4); }

// The wall alone for the collider, coarser than the drawn tub: every egg in the heap is tried
// against each triangle it overlaps, every step.
std::vector<Vector2> WallProfile() { return InsideProfile(false, 2); }

engine::Camera& AddView(Transform& phase) {
    GameObject& object = SceneObjects::Child(phase, "PhaseView", Bowl(kViewOffset));
    object.transform().LookAt(phase.TransformPoint(Bowl(kViewTarget)));
    auto& camera = object.AddComponent<engine::Camera>();
    // Only its pose and lens are read.
    camera.SetEnabled(false);
    camera.SetFieldOfView(kViewFieldOfView);
    camera.SetFarClipPlane(100);
    return camera;
}

// A static collider on "Ignore Raycast", so it stops eggs and not the drag ray.
void Invisible(GameObject& object) { object.SetLayer(engine::Layers::IgnoreRaycast); }


void AddBowlColliders(Transform& phase) {
    GameObject& surface = SceneObjects::Child(phase, "BowlSurface", Bowl({}));
    auto turned = Oval(WallProfile(), 32, "Bowl collider");
    surface.AddComponent<engine::MeshCollider>().SetMesh(turned->vertices(), turned->triangles(0));
    // A thick slab under the floor, its top the floor itself, so nothing fast slips through the
    // thin wall.
    auto& slab = SceneObjects::Child(phase, "BowlSlab", Bowl({0, -0.5f, 0})).AddComponent<engine::BoxCollider>();
    slab.SetSize({2 * Self::kRimRadius, 1, 2 * Self::kRimRadius * Self::kStretch});

    GameObject& walls = SceneObjects::Child(phase, "InvisibleWalls", Bowl({}));
    Invisible(walls);
    auto wall = Oval({{Self::kRimRadius, 0.2f}, {Self::kRimRadius, Self::kLidHeight + 0.3f}}, 40, "Bowl wall");
    walls.AddComponent<engine::MeshCollider>().SetMesh(wall->vertices(), wall->triangles(0));
    GameObject& lid = SceneObjects::Child(phase, "Lid", Bowl({0, Self::kLidHeight + 0.25f, 0}));
    Invisible(lid);
    lid.AddComponent<engine::BoxCollider>().SetSize({2 * Self::kRimRadius + 1, 0.5f, 2 * Self::kRimRadius * Self::kStretch + 1});
}

// Padded cushions in two colours all round the rim, each reaching a little past its neighbours.
void AddPads(Figure& bowl) {
    const float radius = Self::kRimRadius + 0.1f, height = Self::kRimHeight + 0.02f;
    auto paint = ToonMaterial::Plastic("Rim pad", kPad, 0.45f), alternate = ToonMaterial::Plastic("Rim pad", kPadAlternate, 0.45f);
    for (int i = 0; i < kPads; ++i) {
        const float from = 2 * Mathf::PI * static_cast<float>(i) / kPads, to = 2 * Mathf::PI * static_cast<float>(i + 1) / kPads;
        const Vector3 start = OnOval(from, radius, height), end = OnOval(to, radius, height);
        const Vector3 along = end - start;
        GameObject& pad = bowl.Part("Rim pad", PrimitiveMesh::Capsule(kPadRadius, along.magnitude() + 2 * kPadRadius),
                                    i % 2 == 0 ? paint : alternate, (start + end) / 2);
        // The capsule's axis (up) laid along the rim.
        pad.transform().SetLocalRotation(engine::Quaternion::FromToRotation(Vector3::up(), along));
    }
}

// A few toys left on the rug in the view's top corners, beside the bowl.
void AddRugToys(Figure& bowl) {
    auto block = PrimitiveMesh::RoundedBox({0.62f, 0.62f, 0.62f}, 0.12f);
    bowl.Part("Block", block, ToonMaterial::Plastic("Block", kPadAlternate, 0.4f), {-2.75f, 0.31f, 5.3f}, {0, 25, 0});
    bowl.Part("Block", block, ToonMaterial::Plastic("Block", Color(1.0f, 0.88f, 0.50f, 1), 0.4f), {-2.6f, 0.93f, 5.35f}, {0, -10, 0});
    bowl.Part("Block", block, ToonMaterial::Plastic("Block", kPad, 0.4f), {-3.45f, 0.31f, 4.6f}, {0, 50, 0});
    GameObject& ball = bowl.Part("Ball", PrimitiveMesh::Sphere(0.48f), ToonMaterial::Plastic("Ball", Color(0.62f, 0.74f, 1.0f, 1), 0.6f),
                                 {3.0f, 0.48f, 5.0f}, {20, 0, 30});
    bowl.Part("Ball stripe", PrimitiveMesh::Torus(0.47f, 0.07f), ToonMaterial::Plastic("Ball stripe", Color(1, 0.98f, 0.95f, 1), 0.6f),
              {}, {}, Vector3::one(), &ball);
}

// The soft bowl on its rug: a lilac tub ringed by padded cushions in two colours.
void AddBowl(Transform& phase) {
    Figure bowl("Bowl");
    bowl.root().transform().SetParent(&phase, false);
    bowl.root().transform().SetLocalPosition(Bowl({}));
    auto rug = PrimitiveMesh::Cylinder(11, 0.1f, 0.05f);
    bowl.Part("Rug", rug, ToonMaterial::Plastic("Rug", kRug, 0.15f), {0, -0.07f, 0.8f});
    bowl.Part("Rug ring", PrimitiveMesh::Torus(Self::kRimRadius + 0.9f, 0.07f), ToonMaterial::Plastic("Rug ring", kRugRing, 0.2f),
              {0, -0.02f, 0}, {}, {1, 0.3f, Self::kStretch});
    GameObject& tub = bowl.Part("Tub", Oval(BowlProfile(), 64, "Bowl"),
                                ToonMaterial::Plastic("Bowl", kBowlFloor, 0.25f), {});
    tub.GetComponent<engine::MeshRenderer>()->SetShadowCastingMode(engine::ShadowCastingMode::Off);
    // The outside wall, open above and below: the tub is the inside.
    const float outside = Self::kRimRadius + 0.12f;
    bowl.Part("Outside",
              Oval({{outside, -0.06f}, {outside + 0.03f, Self::kRimHeight * 0.6f}, {outside, Self::kRimHeight},
                   {Self::kRimRadius, Self::kRimHeight}},
                  64, "Bowl outside"),
              ToonMaterial::Plastic("Bowl outside", kBowl, 0.3f), {});
    AddPads(bowl);
    AddRugToys(bowl);
}

const std::shared_ptr<engine::Material>& Twinkle() {
    static const auto material = ParticleLook::Shape(
        "Choice twinkle",
        [](Vector2 p) {
            return sdf::Union(sdf::Capsule(p, {-0.9f, 0}, {0.9f, 0}, 0.1f), sdf::Capsule(p, {0, -0.9f}, {0, 0.9f}, 0.1f)) -
                   0.1f * (1 - std::fmin(1.0f, p.magnitude() * 3));
        },
        0.08f);
    return material;
}

// Sparkles rising round the ring, slow while the zone is empty; the zone speeds them up.
engine::ParticleSystem& AddZoneFx(GameObject& zone) {
    engine::ParticleSystem& fx = ParticleLook::AddConeStream(
        zone, "ZoneFx", {0, Self::kPedestalHeight, 0}, Twinkle(), 22, 60,
        {.lifetime = {1.1f, 1.6f}, .speed = 0.3f, .size = {0.1f, 0.2f}, .color = {kGold, kPink}, .coneAngle = 4,
         .coneRadius = kPedestalRadius - 0.05f, .endSize = 0.3f});
    fx.transform().SetLocalEulerAngles({-90, 0, 0});
    fx.main().playOnAwake = true;
    return fx;
}

// Points round the top and bottom rims of a drawn cylinder, for its hull: the bevels' many rings
// would cost the hull many times over for a difference no egg can feel.
std::vector<Vector3> RimPoints(const engine::Mesh& cylinder, float radius, int count) {
    const engine::Bounds& bounds = cylinder.bounds();
    std::vector<Vector3> points;
    for (float y : {bounds.min().y, bounds.max().y})
        for (int i = 0; i < count; ++i) {
            const float angle = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
            points.push_back({std::cos(angle) * radius, y, std::sin(angle) * radius});
        }
    return points;
}

// The pedestal the chosen egg stands on; eggs rolling against it stop at its side.
void AddPedestal(GameObject& zone) {
    Figure stand("Pedestal");
    stand.root().transform().SetParent(&zone.transform(), false);
    const float h = Self::kPedestalHeight;
    auto cake = PrimitiveMesh::Cylinder(kPedestalRadius, h, 0.06f);
    GameObject& pedestal = stand.Part("Pedestal", cake, ToonMaterial::Plastic("Pedestal", kPedestal, 0.4f), {0, h / 2, 0});
    auto& solid = pedestal.AddComponent<engine::MeshCollider>();
    solid.SetConvex(true);
    solid.SetMesh(RimPoints(*cake, kPedestalRadius, 24), {});
    stand.Part("Glow ring", PrimitiveMesh::Torus(kPedestalRadius, 0.055f), ToonMaterial::Glow("Zone ring", kGold), {0, h, 0});
    stand.Part("Inner glow", PrimitiveMesh::Cylinder(kPedestalRadius - 0.12f, 0.02f, 0.01f),
               ToonMaterial::Glow("Zone glow", Color(1.0f, 0.80f, 0.90f, 1)), {0, h + 0.005f, 0});
}

ChoicePoint& AddZone(Transform& phase) {
    const float h = Self::kPedestalHeight;
    GameObject& zone = SceneObjects::Child(phase, "ChoicePoint", Zone({}));
    Invisible(zone);
    auto& point = zone.AddComponent<ChoicePoint>();
    auto& trigger = zone.AddComponent<engine::SphereCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetRadius(kTriggerRadius);
    trigger.SetCenter({0, h + kCheckLift, 0});
    point.chooseRadius = kChooseRadius;
    point.checkCenter = &SceneObjects::Child(zone.transform(), "CheckCenter", {0, h + kCheckLift, 0}).transform();
    Transform& chooseCenter = SceneObjects::Child(zone.transform(), "ChooseCenter", {0, h + kChooseLift, 0}).transform();
    chooseCenter.SetLocalEulerAngles({kChooseLean, 0, 0});
    point.chooseCenter = &chooseCenter;
    point.fx = &AddZoneFx(zone);
    AddPedestal(zone);
    return point;
}

EpicBubble& AddBubble(Transform& phase, const engine::Camera& view) {
    GameObject& object = SceneObjects::Child(phase, "EpicBubble", Zone(kBubbleOffset));
    const Vector3 toBubble = object.transform().position() - view.transform().position();
    object.transform().SetRotation(engine::Quaternion::LookRotation(toBubble, view.transform().up()));
    auto& bubble = object.AddComponent<EpicBubble>();

    Figure look("Body");
    Transform& body = look.root().transform();
    body.SetParent(&object.transform(), false);
    look.Part("Bubble", PrimitiveMesh::Sphere(0.5f), ToonMaterial::Plastic("Bubble", Color(1, 0.98f, 1, 1), 0.55f), {}, {},
              {1.1f, 0.8f, 0.4f});
    look.Part("Tail", PrimitiveMesh::Teardrop(0.14f, 0.42f, 0.03f), ToonMaterial::Plastic("Bubble", Color(1, 0.98f, 1, 1), 0.55f),
              {-0.42f, -0.38f, 0.04f}, {0, 0, -140}, {1, 1, 0.5f});
    look.Part("Bubble ring", PrimitiveMesh::Torus(0.5f, 0.04f), ToonMaterial::Glow("Bubble ring", kPink), {0, 0, 0}, {90, 0, 0},
              {1.1f, 1, 0.8f});
    GameObject& label = SceneObjects::Child(body, "Percent", {0, 0.01f, -0.22f});
    auto& text = label.AddComponent<engine::TextMesh>();
    text.SetFontStyle(engine::FontStyle::Bold);
    text.SetCharacterSize(0.075f);
    text.SetAnchor(engine::TextAnchor::MiddleCenter);
    text.SetColor(Color(0.72f, 0.30f, 0.62f, 1));
    text.SetText("0%");
    bubble.percentTMP = &text;
    bubble.scaleBody = &body;
    return bubble;
}

} // namespace

GameObject& ChoicePhaseTemplate::Build() {
    GameObject& root = GameObject::Create("ChoicePhase");
    Transform& phase = root.transform();
    auto& choice = root.AddComponent<ChoicePhase>();
    choice.phaseView = &AddView(phase);
    AddBowl(phase);
    AddBowlColliders(phase);

    choice.choicePoint = &AddZone(phase);
    choice.epicBubble = &AddBubble(phase, *choice.phaseView);

    GameObject& heap = SceneObjects::Child(phase, "ChoiceContainer", Bowl({}));
    auto& container = heap.AddComponent<ChoiceContainer>();
    container.eggSpawnPoint = &SceneObjects::Child(phase, "EggSpawnPoint", Bowl(kSpawnOffset)).transform();
    container.spawnRadius = kSpawnRadius;
    container.eggSpawnPointNew = &SceneObjects::Child(phase, "EggSpawnPointNew", Bowl(kNewSpawnOffset)).transform();
    container.spawnRadiusNewEggs = kNewSpawnRadius;
    container.newEggsDropForce = kNewEggsDropForce;
    choice.choicePoint->choiceContainer = &container;

    GameObject& chooserObject = SceneObjects::Child(phase, "ItemChooser");
    auto& chooser = chooserObject.AddComponent<ItemChooser>();
    chooser.gripMask = 1u << GameLayers::kChoose;
    chooser.choicePoint = choice.choicePoint;
    chooser.gripOffset = kGripOffset;
    choice.itemChooser = &chooser;
    choice.tutorialRepeatDelay = 3;
    return root;
}
