/*
 * Assembles the part-linking phase as one object tree: the view camera, the turntable where the
 * toy stands, a row of cushions with a spot on each, an invisible wall for dragging and two
 * confetti effects. Build adds the three components to the root first and then wires the pieces
 * into their fields. Two collision layers tie it together: the cushions answer the grip ray and
 * the wall answers the move ray.
 */
#include "content/phases/LinkPhaseTemplate.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/phases/CrashEffects.h"
#include "content/scene/GameLayers.h"
#include "content/templates/Figure.h"
#include "content/templates/SceneObjects.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/phases/assembly/LinkPhase.h"
#include "game/phases/assembly/ModelPartsContainer.h"
#include "game/phases/assembly/PartLinker.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr Vector3 kViewPosition{0, 2.3f, -5.6f};
constexpr Vector3 kViewTarget{0, 0.45f, -0.35f};
constexpr float kViewFieldOfView = 42;
// AddPads takes one colour per spot by index, so kSpotCount must not exceed the five listed here.
constexpr Color kPads[] = {
    {1.0f, 0.74f, 0.82f, 1}, {0.72f, 0.86f, 1.0f, 1}, {1.0f, 0.90f, 0.58f, 1}, {0.70f, 0.92f, 0.80f, 1}, {0.84f, 0.76f, 1.0f, 1}};
constexpr float kPadRadius = 0.17f;
constexpr float kPadHeight = 0.07f;

engine::Camera& AddView(engine::Transform& phase) {
    GameObject& object = SceneObjects::Child(phase, "PhaseView", kViewPosition);
    // The target is given in the phase's space and LookAt takes a world point, so it is converted
    // first.
    object.transform().LookAt(phase.TransformPoint(kViewTarget));
    auto& camera = object.AddComponent<engine::Camera>();
    // Only its pose and lens are read.
    camera.SetEnabled(false);
    camera.SetFieldOfView(kViewFieldOfView);
    camera.SetFarClipPlane(100);
    return camera;
}

// A chunky two-tier disc with a rim of little bulbs, its top at the toy's feet.
void AddTurntable(Figure& stand) {
    // Heights count down from the toy's feet. The top tier, 0.14 high and centred 0.07 below, ends
    // level with them; the foot, 0.16 high and centred 0.22 below, meets its underside at -0.14.
    const Vector3 base = LinkPhaseTemplate::kModelSpot;
    stand.Part("Turntable foot", PrimitiveMesh::Cylinder(0.58f, 0.16f, 0.07f),
               ToonMaterial::Plastic("Turntable foot", Color(0.80f, 0.74f, 0.98f, 1), 0.3f), base - Vector3(0, 0.22f, 0));
    stand.Part("Turntable top", PrimitiveMesh::Cylinder(0.48f, 0.14f, 0.06f),
               ToonMaterial::Plastic("Turntable top", Color(1.0f, 0.86f, 0.90f, 1), 0.35f), base - Vector3(0, 0.07f, 0));
    stand.Part("Turntable ring", PrimitiveMesh::Torus(0.48f, 0.035f),
               ToonMaterial::Plastic("Turntable ring", Color(1.0f, 0.98f, 0.95f, 1), 0.5f), base - Vector3(0, 0.01f, 0));
    auto bulb = ToonMaterial::Glow("Turntable bulb", Color(1.0f, 0.92f, 0.6f, 1));
    auto bulbMesh = PrimitiveMesh::Sphere(0.035f);
    constexpr int bulbs = 12;
    for (int i = 0; i < bulbs; ++i) {
        // Twelve bulbs stand 30 degrees apart. Their circle of 0.545 lies between the top's radius
        // of 0.48 and the foot's 0.58, so they sit on the ledge.
        const float turn = 2 * engine::Mathf::PI * static_cast<float>(i) / bulbs;
        stand.Part("Bulb", bulbMesh, bulb, base + Vector3(0.545f * std::cos(turn), -0.19f, 0.545f * std::sin(turn)));
    }
}

Vector3 PadTop(int index) {
    // Centres the row on its middle: five spots give offsets from -2 to 2. The squared term moves
    // the outermost ones 0.24 further from the camera, which bends the row into a shallow arc.
    const float offset = static_cast<float>(index) - (LinkPhaseTemplate::kSpotCount - 1) / 2.0f;
    return LinkPhaseTemplate::kPadRowCentre + Vector3(offset * LinkPhaseTemplate::kPadStep, 0, 0.06f * offset * offset);
}

// A tufted cushion per part, pickable like its part, so a press on the cushion takes the part
// lying on it (small ones are hard to hit). Its spot is a bare point on top, since the lay-out
// clears what a spot holds.
std::vector<engine::Ref<engine::Transform>> AddPads(engine::Transform& phase, Figure& stand) {
    // Flattens a sphere of radius 0.17 to a half height of 0.07, so kPadHeight is half the
    // cushion's thickness.
    auto cushion = PrimitiveMesh::Squash(*PrimitiveMesh::Sphere(kPadRadius), {1, kPadHeight / kPadRadius, 1});
    auto tuft = PrimitiveMesh::Sphere(0.025f);
    std::vector<engine::Ref<engine::Transform>> spots;
    for (int i = 0; i < LinkPhaseTemplate::kSpotCount; ++i) {
        const Vector3 top = PadTop(i);
        // The cushion's centre lies 0.056 below the spot and its crown 0.014 above it, so a part
        // rests slightly sunk in.
        GameObject& pad =
            stand.Part("Pad", cushion, ToonMaterial::Plastic("Pad", kPads[i], 0.25f), top - Vector3(0, kPadHeight * 0.8f, 0));
        pad.SetLayer(GameLayers::kChoose);
        // Full extents, twice the radius and twice the half height, so the box just encloses the
        // cushion.
        pad.AddComponent<engine::BoxCollider>().SetSize({2 * kPadRadius, 2 * kPadHeight, 2 * kPadRadius});
        stand.Part("Tuft", tuft, ToonMaterial::Plastic("Tuft", Color(1.0f, 0.98f, 0.95f, 1), 0.5f), {0, kPadHeight * 0.85f, 0},
                   {}, {1, 0.5f, 1}, &pad);
        // The spot hangs on the phase and not on the pad, so clearing it leaves cushion and tuft
        // in place. Spot i belongs to pad i.
        spots.emplace_back(&SceneObjects::Child(phase, "Spot " + std::to_string(i), top).transform());
    }
    return spots;
}

// What the drag ray meets: an unseen wall through the toy, square to the view, on the default
// layer, which the parts never are on.
void AddDragPlane(engine::Transform& phase) {
    GameObject& plane = SceneObjects::Child(phase, "Drag plane", LinkPhaseTemplate::kModelSpot + Vector3(0, 0.4f, 0));
    // Turns the wall's thin Z side to the camera position, so the broad 12 by 12 face meets the
    // drag ray.
    plane.transform().LookAt(phase.TransformPoint(kViewPosition));
    plane.AddComponent<engine::BoxCollider>().SetSize({12, 12, 0.02f});
}

} // namespace

GameObject& LinkPhaseTemplate::Build() {
    GameObject& root = GameObject::Create("LinkPhase");
    auto& phase = root.AddComponent<LinkPhase>();
    auto& linker = root.AddComponent<PartLinker>();
    auto& container = root.AddComponent<ModelPartsContainer>();
    phase.phaseView = &AddView(root.transform());
    phase.modelSpot = &SceneObjects::Child(root.transform(), "ModelSpot", kModelSpot).transform();
    phase.partLinker = &linker;
    phase.partsContainer = &container;

    Figure stand("Stand");
    stand.root().transform().SetParent(&root.transform(), false);
    AddTurntable(stand);
    container.spots = AddPads(root.transform(), stand);
    AddDragPlane(root.transform());
    // Each mask is a single layer bit. The grip ray passes through the wall and finds the
    // cushions; the move ray ignores the cushions and hits the wall, so a drag over the pads keeps
    // its depth.
    linker.gripMask = 1u << GameLayers::kChoose;
    linker.rayMoveMask = 1u << engine::Layers::Default;

    GameObject& effects = SceneObjects::Child(root.transform(), "Effects");
    // One burst on each side of the toy, 0.75 to the left and to the right and a little toward the
    // camera.
    for (float side : {-1.0f, 1.0f})
        phase.completeFxes.emplace_back(&CrashEffects::Confetti(effects, kModelSpot + Vector3(side * 0.75f, 0.1f, -0.2f), 0.2f));
    return root;
}
