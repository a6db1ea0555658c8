/*
 * Builds the shelves collection and the set room's wipe points as bare objects with child
 * transforms for spots, then hands those transforms to the components by pointer. The shelves take
 * their place effect and keeper from templates loaded by name, and the effect's own template is
 * built here too. A ModelSetSystem must already be in the scene when the shelves are added, since
 * its sticker catalogue is picked up only at that moment.
 */
#include "content/scene/CollectionContent.h"

#include <cmath>
#include <memory>

#include "content/look/ParticleLook.h"
#include "content/look/Sdf.h"
#include "content/templates/SceneObjects.h"
#include "content/templates/ShelfKeeperTemplate.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/collection/SetRoomCreator.h"
#include "game/collection/ShelvesContainer.h"
#include "game/collection/ShelvesKeeper.h"
#include "game/core/ModelSetSystem.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Off screen on either side: past the view's half width at the keeper, plus the keeper's own.
constexpr float kSideSpotX = 5.2f;
// The clip edge sweeps across the whole room, wall to wall.
constexpr float kWipeX = RoomTemplate::kWidth / 2 + 0.3f;

constexpr Color kGold{1.0f, 0.88f, 0.40f, 1};
constexpr Color kPink{1.0f, 0.66f, 0.84f, 1};
constexpr Color kMint{0.60f, 0.94f, 0.84f, 1};

// Waits for the load to finish, so the result can be used at once. It can be null, which is tested
// before it is dereferenced.
template <typename T>
std::shared_ptr<T> SceneAsset(const char* name) {
    return engine::Scene::Current().System<engine::AssetSystem>().LoadAsync<T>(name).WaitForCompletion();
}

engine::Transform& Spot(engine::Transform& parent, const char* name, Vector3 position) {
    return SceneObjects::Child(parent, name, position).transform();
}

engine::Camera& AddViewCamera(engine::Transform& parent) {
    GameObject& object = SceneObjects::Child(parent, "ViewCamera", CollectionContent::kViewAt);
    // LookAt takes a world point while the child's position is local; the two agree because the
    // parent still stands at the origin. Eye and target share x and y, so the view runs level
    // along z.
    object.transform().LookAt(CollectionContent::kViewTarget);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(CollectionContent::kViewFieldOfView);
    camera.SetFarClipPlane(100);
    // Only its pose and lens are used: the main camera flies to it.
    camera.SetEnabled(false);
    return camera;
}

// Made on the first call and kept in a static, so later bursts share one material.
const std::shared_ptr<engine::Material>& StarSprite() {
    static const auto material =
        ParticleLook::Shape("Place star", [](Vector2 p) { return sdf::Star(p, {0, -0.05f}, 0.9f, 0.45f); }, 0.06f);
    return material;
}

const std::shared_ptr<engine::Material>& GlintSprite() {
    // Four thin points: a star that reads as a glint.
    static const auto material = ParticleLook::Shape(
        "Place glint",
        [](Vector2 p) {
            // Two crossed capsules form the points. The subtracted term thickens the middle: 0.08
            // at the centre, 0.04 at a distance of 1/6, nothing from 1/3 outward.
            return sdf::Union(sdf::Capsule(p, {-0.9f, 0}, {0.9f, 0}, 0.09f), sdf::Capsule(p, {0, -0.9f}, {0, 0.9f}, 0.09f)) -
                   0.08f * (1 - std::fmin(1.0f, p.magnitude() * 3));
        },
        0.08f);
    return material;
}

// Reads the keeper template, the row's parent and the middle spot from the container, so all three
// must be set first. Without a template no keeper is placed.
void AddPreplacedKeeper(ShelvesContainer& container) {
    auto keeperTemplate = container.shelfKeeperPrefab;
    if (!keeperTemplate || !*keeperTemplate) return;
    GameObject& keeper = engine::Instantiate(*keeperTemplate, container.shelfKeepersContainer.get());
    // Set in world space after parenting, so the keeper lands on the spot whatever its parent's
    // pose.
    keeper.transform().SetPosition(container.middleSpot->position());
    if (auto* shelves = keeper.GetComponent<ShelvesKeeper>()) shelves->addToSaved = true;
}

} // namespace

GameObject& CollectionContent::BuildPlaceItemFx() {
    GameObject& root = GameObject::Create(kPlaceItemFx);
    engine::ParticleSystem& stars = ParticleLook::AddConeBurst(
        root, "Stars", Vector3::zero(), StarSprite(), 10, 0.6f,
        {.lifetime = {0.45f, 0.7f}, .speed = {1.4f, 2.4f}, .size = {0.12f, 0.2f}, .rotation = {0, 360}, .color = {kGold, kPink},
         .gravity = 1.2f, .coneAngle = 60, .coneRadius = 0.1f, .endSize = 0.3f});
    // The cone opens along its own z; this quarter turn points it upward. The glints hang under
    // the stars and so turn with them.
    stars.transform().SetLocalEulerAngles({-90, 0, 0});
    ParticleLook::AddConeBurst(
        stars.gameObject(), "Glints", Vector3::zero(), GlintSprite(), 8, 0.4f,
        {.lifetime = {0.3f, 0.5f}, .speed = {0.5f, 1.1f}, .size = {0.1f, 0.18f}, .color = {Color::white(), kMint}, .coneAngle = 80,
         .coneRadius = 0.3f, .endSize = 0.2f});
    return root;
}

ShelvesContainer& CollectionContent::AddShelvesContainer() {
    GameObject& object = GameObject::Create("ShelvesContainer");
    auto& container = object.AddComponent<ShelvesContainer>();
    engine::Transform& root = object.transform();
    // With the target at height 6.75, the waiting toy's spot sits at 6.15, 9.7 in front of the
    // camera.
    container.viewCamera = &AddViewCamera(root);
    // Between the view and the keeper, so the toy waits large in the middle of the screen.
    container.locationViewSpot = &Spot(root, "LocationViewSpot", kViewTarget + Vector3(0, -0.6f, -4.5f));
    container.shelfKeepersContainer = &Spot(root, "ShelfKeepers", Vector3::zero());
    container.leftSpot = &Spot(root, "LeftSpot", kKeeperSpot + Vector3(-kSideSpotX, 0, 0));
    container.middleSpot = &Spot(root, "MiddleSpot", kKeeperSpot);
    container.rightSpot = &Spot(root, "RightSpot", kKeeperSpot + Vector3(kSideSpotX, 0, 0));
    container.placeItemFxPrefab = SceneAsset<engine::ObjectTemplate>(kPlaceItemFx);
    if (container.placeItemFxPrefab && *container.placeItemFxPrefab) {
        GameObject& fx = engine::Instantiate(*container.placeItemFxPrefab, &root);
        // Searched among the children because the effect's root carries no particle system itself.
        container.placeItemFx = fx.GetComponentInChildren<engine::ParticleSystem>();
    }
    container.shelfKeeperPrefab = SceneAsset<engine::ObjectTemplate>(kShelfKeeper);
    // Comes after the spots and the template above, which it reads.
    AddPreplacedKeeper(container);
    // One sticker catalogue for the sticker sets and the collection.
    if (auto* system = engine::FindObjectOfType<ModelSetSystem>()) container.stickersCollectionData = system->stickersCollection;
    return container;
}

SetRoomCreator& CollectionContent::AddSetRoomCreator() {
    GameObject& object = GameObject::Create("SetRoomCreator");
    auto& creator = object.AddComponent<SetRoomCreator>();
    engine::Transform& root = object.transform();
    const float y = kViewTarget.y;
    creator.leftPoint = &Spot(root, "LeftPoint", {-kWipeX, y, RoomTemplate::kBackWall});
    creator.rightPoint = &Spot(root, "RightPoint", {kWipeX, y, RoomTemplate::kBackWall});
    // Starts at the same place as the left point, but as its own transform.
    creator.hidePoint = &Spot(root, "HidePoint", {-kWipeX, y, RoomTemplate::kBackWall});
    return creator;
}
