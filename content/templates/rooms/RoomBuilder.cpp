#include "content/templates/rooms/RoomBuilder.h"

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/SceneObjects.h"
#include "content/templates/rooms/PlaceMarkerAnimations.h"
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

// The shell is flat-coloured vinyl: an outline on the walls would frame every edge in ink.
std::shared_ptr<engine::Material> Shell(const char* name, Color color) {
    auto material = ToonMaterial::Plastic(name, color, 0.08f);
    material->SetFloat("_OutlineWidth", 0);
    return material;
}

void AddShell(Figure& figure, const RoomTheme& theme) {
    constexpr float width = 2 * RoomBuilder::kHalfWidth, height = RoomBuilder::kWallHeight;
    // The diorama's tray, a little wider than the floor, so the room sits on a soft base.
    figure.Part("Base", PrimitiveMesh::RoundedBox({width + 0.3f, 0.22f, kDepth + 0.3f}, 0.09f), Shell("Base", theme.trim),
                {-0.05f, -0.17f, kMiddleZ});
    figure.Part("Floor", PrimitiveMesh::RoundedBox({width, 0.08f, kDepth}, 0.03f), Shell("Floor", theme.floor),
                {0, -0.04f, kMiddleZ});
    figure.Part("Back wall", PrimitiveMesh::RoundedBox({width + kWall, height, kWall}, 0.05f), Shell("Wall", theme.backWall),
                {-kWall / 2, height / 2, RoomBuilder::kBack + kWall / 2});
    figure.Part("Left wall", PrimitiveMesh::RoundedBox({kWall, height, kDepth}, 0.05f), Shell("Side wall", theme.sideWall),
                {-RoomBuilder::kHalfWidth - kWall / 2, height / 2, kMiddleZ});
    // Board seams running back from the viewer, a shade darker than the floor.
    const Color seam = Color::Lerp(theme.floor, theme.trim, 0.25f);
    auto seamLook = Shell("Floor seam", seam);
    auto seamMesh = PrimitiveMesh::RoundedBox({0.025f, 0.01f, kDepth - 0.06f}, 0.004f);
    constexpr int seams = 6;
    for (int i = 1; i < seams; ++i)
        figure.Part("Floor seam", seamMesh, seamLook,
                    {-RoomBuilder::kHalfWidth + width * static_cast<float>(i) / seams, 0.002f, kMiddleZ});
    auto trim = ToonMaterial::Plastic("Trim", theme.trim, 0.3f);
    figure.Part("Skirting", PrimitiveMesh::RoundedBox({width, 0.12f, 0.05f}, 0.02f), trim,
                {0, 0.06f, RoomBuilder::kBack - 0.02f});
    figure.Part("Skirting", PrimitiveMesh::RoundedBox({0.05f, 0.12f, kDepth}, 0.02f), trim,
                {-RoomBuilder::kHalfWidth + 0.02f, 0.06f, kMiddleZ});
    // Rounded caps along the tops of the walls.
    figure.Part("Wall cap", PrimitiveMesh::RoundedBox({width + 2 * kWall, 0.09f, kWall + 0.06f}, 0.045f), trim,
                {-kWall / 2, height, RoomBuilder::kBack + kWall / 2});
    figure.Part("Wall cap", PrimitiveMesh::RoundedBox({kWall + 0.06f, 0.09f, kDepth}, 0.045f), trim,
                {-RoomBuilder::kHalfWidth - kWall / 2, height, kMiddleZ});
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

GameObject& AddMarker(GameObject& place, Color color) {
    GameObject& marker = SceneObjects::Child(place.transform(), "Marker");
    marker.AddComponent<engine::MeshFilter>().SetSharedMesh(PrimitiveMesh::Cylinder(RoomBuilder::kMarkerRadius, 0.03f, 0.014f));
    marker.AddComponent<engine::MeshRenderer>().SetSharedMaterial(ToonMaterial::Glow("Place marker", color));
    marker.transform().SetLocalPosition({0, 0.018f, 0});
    GameObject& ring = SceneObjects::Child(marker.transform(), "Ring", {0, 0.012f, 0});
    ring.AddComponent<engine::MeshFilter>().SetSharedMesh(PrimitiveMesh::Torus(RoomBuilder::kMarkerRadius * 0.8f, 0.022f));
    ring.AddComponent<engine::MeshRenderer>().SetSharedMaterial(ToonMaterial::Glow("Place ring", Color::white()));
    ring.transform().SetLocalScale({1, 0.5f, 1});
    return marker;
}

LocationSpot& AddPlace(engine::Transform& places, int index, Vector3 at, Color markerColor) {
    GameObject& place = SceneObjects::Child(places, "Place " + std::to_string(index), at);
    place.transform().SetLocalEulerAngles({0, kFaceViewerDegreesPerUnit * at.x, 0});
    // The marker first: the animator's clips pose its first child.
    GameObject& marker = AddMarker(place, markerColor);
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

GameObject& RoomBuilder::Build(const RoomTheme& theme) {
    GameObject& root = GameObject::Create(TemplateName(theme.setType));
    Figure decoration("Decoration");
    decoration.root().transform().SetParent(&root.transform(), false);
    AddShell(decoration, theme);
    theme.furnish(decoration);
    AddFloorCollider(root);
    GameObject& places = SceneObjects::Child(root.transform(), "Places");
    for (size_t i = 0; i < theme.places.size(); ++i)
        AddPlace(places.transform(), static_cast<int>(i), theme.places[i], theme.marker);
    auto& location = root.AddComponent<Location>();
    location.locationViews.push_back(LocationView{LocationStyle::Phase, {&decoration.root()}});
    return root;
}
