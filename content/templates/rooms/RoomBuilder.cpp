#include "content/templates/rooms/RoomBuilder.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/SceneObjects.h"
#include "content/templates/rooms/PlaceMarkerAnimations.h"
#include "content/templates/rooms/RoomPlan.h"
#include "content/templates/rooms/RoomThemes.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/phases/location/Location.h"
#include "game/phases/location/LocationSpot.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kWall = 0.12f;
constexpr float kDepth = RoomBuilder::kBack - RoomBuilder::kFront;
constexpr float kMiddleZ = (RoomBuilder::kBack + RoomBuilder::kFront) / 2;
// A toy on a place turns this much per unit off the middle, so it looks toward the viewer.
constexpr float kFaceViewerDegreesPerUnit = 14;

// What every room of a theme is made of, planned once and shared by them all.
struct RoomShapes {
    RoomPlan decoration;
    std::shared_ptr<const engine::Mesh> marker, ring;
};

// The shell is flat-coloured vinyl: an outline on the walls would frame every edge in ink.
RoomPlan::Paint Vinyl(RoomPlan& plan, const char* name, Color color) { return plan.Unoutlined(name, color, 0.08f); }

void PlanShell(RoomPlan& plan, const RoomTheme& theme) {
    constexpr float width = 2 * RoomBuilder::kHalfWidth, height = RoomBuilder::kWallHeight;
    // The diorama's tray, a little wider than the floor, so the room sits on a soft base.
    plan.Part("Base", PrimitiveMesh::RoundedBox({width + 0.3f, 0.22f, kDepth + 0.3f}, 0.09f), Vinyl(plan, "Base", theme.trim),
              {-0.05f, -0.17f, kMiddleZ});
    plan.Part("Floor", PrimitiveMesh::RoundedBox({width, 0.08f, kDepth}, 0.03f), Vinyl(plan, "Floor", theme.floor),
              {0, -0.04f, kMiddleZ});
    plan.Part("Back wall", PrimitiveMesh::RoundedBox({width + kWall, height, kWall}, 0.05f), Vinyl(plan, "Wall", theme.backWall),
              {-kWall / 2, height / 2, RoomBuilder::kBack + kWall / 2});
    plan.Part("Left wall", PrimitiveMesh::RoundedBox({kWall, height, kDepth}, 0.05f), Vinyl(plan, "Side wall", theme.sideWall),
              {-RoomBuilder::kHalfWidth - kWall / 2, height / 2, kMiddleZ});
    // Board seams running back from the viewer, a shade darker than the floor.
    const Color seam = Color::Lerp(theme.floor, theme.trim, 0.25f);
    const RoomPlan::Paint seamLook = Vinyl(plan, "Floor seam", seam);
    auto seamMesh = PrimitiveMesh::RoundedBox({0.025f, 0.01f, kDepth - 0.06f}, 0.004f);
    constexpr int seams = 6;
    for (int i = 1; i < seams; ++i)
        plan.Part("Floor seam", seamMesh, seamLook,
                  {-RoomBuilder::kHalfWidth + width * static_cast<float>(i) / seams, 0.002f, kMiddleZ});
    const RoomPlan::Paint trim = plan.Plastic("Trim", theme.trim, 0.3f);
    plan.Part("Skirting", PrimitiveMesh::RoundedBox({width, 0.12f, 0.05f}, 0.02f), trim,
              {0, 0.06f, RoomBuilder::kBack - 0.02f});
    plan.Part("Skirting", PrimitiveMesh::RoundedBox({0.05f, 0.12f, kDepth}, 0.02f), trim,
              {-RoomBuilder::kHalfWidth + 0.02f, 0.06f, kMiddleZ});
    // Rounded caps along the tops of the walls.
    plan.Part("Wall cap", PrimitiveMesh::RoundedBox({width + 2 * kWall, 0.09f, kWall + 0.06f}, 0.045f), trim,
              {-kWall / 2, height, RoomBuilder::kBack + kWall / 2});
    plan.Part("Wall cap", PrimitiveMesh::RoundedBox({kWall + 0.06f, 0.09f, kDepth}, 0.045f), trim,
              {-RoomBuilder::kHalfWidth - kWall / 2, height, kMiddleZ});
}

std::shared_ptr<const RoomShapes> PlanShapes(const RoomTheme& theme) {
    auto shapes = std::make_shared<RoomShapes>();
    PlanShell(shapes->decoration, theme);
    theme.furnish(shapes->decoration);
    shapes->marker = PrimitiveMesh::Cylinder(RoomBuilder::kMarkerRadius, 0.03f, 0.014f);
    shapes->ring = PrimitiveMesh::Torus(RoomBuilder::kMarkerRadius * 0.8f, 0.022f);
    return shapes;
}

// Locked: shapes are planned beside the frames too. Never destroyed: a plan may still be under
// way there when the process ends.
struct ShapesBySet {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<const RoomShapes>> bySet;
};

ShapesBySet& TheShapes() {
    static auto* shapes = new ShapesBySet;
    return *shapes;
}

// The theme's shapes, planned on the spot unless they were planned ahead. Two plans of one theme
// are equal, so when two are made at once the first kept serves.
const RoomShapes& ShapesOf(const RoomTheme& theme) {
    ShapesBySet& shapes = TheShapes();
    {
        std::lock_guard lock(shapes.mutex);
        auto found = shapes.bySet.find(theme.setType);
        if (found != shapes.bySet.end()) return *found->second;
    }
    std::shared_ptr<const RoomShapes> planned = PlanShapes(theme);
    std::lock_guard lock(shapes.mutex);
    return *shapes.bySet.try_emplace(theme.setType, std::move(planned)).first->second;
}

// What the drag ray lands on: the floor, reaching out in front of the room to the toy's stand
// so a toy lifted off it is carried from the first frame.
void AddFloorCollider(GameObject& root) {
    constexpr float reachForward = 1.8f;
    GameObject& floor = SceneObjects::Child(root.transform(), "Floor collider");
    auto& box = floor.AddComponent<engine::BoxCollider>();
    box.SetSize({2 * RoomBuilder::kHalfWidth + 1.2f, 0.1f, kDepth + reachForward});
    box.SetCenter({0, -0.05f, kMiddleZ - reachForward / 2});
}

GameObject& AddMarker(GameObject& place, const RoomShapes& shapes, Color color) {
    GameObject& marker = SceneObjects::Child(place.transform(), "Marker");
    marker.AddComponent<engine::MeshFilter>().SetSharedMesh(std::make_shared<engine::Mesh>(*shapes.marker));
    marker.AddComponent<engine::MeshRenderer>().SetSharedMaterial(ToonMaterial::Glow("Place marker", color));
    marker.transform().SetLocalPosition({0, 0.018f, 0});
    GameObject& ring = SceneObjects::Child(marker.transform(), "Ring", {0, 0.012f, 0});
    ring.AddComponent<engine::MeshFilter>().SetSharedMesh(std::make_shared<engine::Mesh>(*shapes.ring));
    ring.AddComponent<engine::MeshRenderer>().SetSharedMaterial(ToonMaterial::Glow("Place ring", Color::white()));
    ring.transform().SetLocalScale({1, 0.5f, 1});
    return marker;
}

LocationSpot& AddPlace(engine::Transform& places, const RoomShapes& shapes, int index, Vector3 at, Color markerColor) {
    GameObject& place = SceneObjects::Child(places, "Place " + std::to_string(index), at);
    place.transform().SetLocalEulerAngles({0, kFaceViewerDegreesPerUnit * at.x, 0});
    // The marker first: the animator's clips pose its first child.
    GameObject& marker = AddMarker(place, shapes, markerColor);
    auto& animator = place.AddComponent<engine::Animator>();
    animator.SetController(PlaceMarkerAnimations::Controller());
    auto& spot = place.AddComponent<LocationSpot>();
    spot.body = &marker.transform();
    spot.linkPoint = &SceneObjects::Child(place.transform(), "Link point").transform();
    spot.aimPoint = &SceneObjects::Child(place.transform(), "Aim point", {0, RoomBuilder::kAimLift, 0}).transform();
    spot.magniteCenter = &SceneObjects::Child(place.transform(), "Magnet centre").transform();
    return spot;
}

} // namespace

void RoomBuilder::PrepareShapes() {
    for (const RoomTheme& theme : RoomThemes::All()) ShapesOf(theme);
}

GameObject& RoomBuilder::Build(const RoomTheme& theme) {
    const RoomShapes& shapes = ShapesOf(theme);
    GameObject& root = GameObject::Create(TemplateName(theme.setType));
    Figure decoration("Decoration");
    decoration.root().transform().SetParent(&root.transform(), false);
    shapes.decoration.Dress(decoration);
    AddFloorCollider(root);
    GameObject& places = SceneObjects::Child(root.transform(), "Places");
    for (size_t i = 0; i < theme.places.size(); ++i)
        AddPlace(places.transform(), shapes, static_cast<int>(i), theme.places[i], theme.marker);
    auto& location = root.AddComponent<Location>();
    location.locationViews.push_back(LocationView{LocationStyle::Phase, {&decoration.root()}});
    return root;
}
