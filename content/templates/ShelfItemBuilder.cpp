/*
 * Turns an assembled toy into a shelf item that can be shown either as itself or as a flat shadow.
 * The toy is measured first, then hung under a new scaled place object, and the same list of
 * enabled renderers fills the item's model list and is merged into one silhouette mesh. The play
 * components come off last. The silhouette takes its material from the item, so that field has to
 * be filled before the silhouette is made.
 */
#include "content/templates/ShelfItemBuilder.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "content/look/ToonMaterial.h"
#include "content/templates/BakedStickerTemplate.h"
#include "content/templates/SceneObjects.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/collection/ShelfItem.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/location/LocationModel.h"
#include "game/phases/sticker/StickerModel.h"

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::Transform;
using engine::Vector3;

namespace {

// Until the keeper view gives its own: a soft lilac shadow of the toy.
const std::shared_ptr<engine::Material>& PlainSilhouette() {
    // One instance serves all plain items, so changing its colour in place would recolour every
    // silhouette that still uses it.
    static const auto material = ToonMaterial::Plastic("Silhouette", Color(0.80f, 0.76f, 0.94f, 1), 0.05f);
    return material;
}

// The epic toy's place keeps a golden shadow, a hint of the prize.
const std::shared_ptr<engine::Material>& EpicSilhouette() {
    static const auto material = ToonMaterial::Foil("Epic silhouette", Color(1.0f, 0.80f, 0.36f, 1));
    return material;
}

const std::shared_ptr<engine::ObjectTemplate>& BakedStickerPrefab() {
    static const auto sticker =
        std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"BakedSticker", BakedStickerTemplate::Build});
    return sticker;
}

// Only the renderer's own enabled flag is tested. Bounds, model list and silhouette all go through
// this filter, so they agree on which pieces count as drawn.
std::vector<MeshRenderer*> DrawnRenderers(GameObject& toy) {
    std::vector<MeshRenderer*> drawn;
    for (MeshRenderer* renderer : toy.GetComponentsInChildren<MeshRenderer>(true))
        if (renderer->enabled()) drawn.push_back(renderer);
    return drawn;
}

// Behaviours are switched off before being destroyed, so they are already off whenever the
// destruction takes effect. For other component types the switch is dropped at compile time.
template <typename T>
void RemoveAll(GameObject& toy) {
    for (T* component : toy.GetComponentsInChildren<T>(true)) {
        if constexpr (std::is_base_of_v<engine::Behaviour, T>) component->SetEnabled(false);
        engine::Destroy(*component);
    }
}

// On a shelf the toy is only looked at: no assembly, no sticker surfaces, nothing to grip.
void StripPlay(GameObject& toy) {
    RemoveAll<LinkModel>(toy);
    RemoveAll<LinkModelPart>(toy);
    RemoveAll<StickerModel>(toy);
    RemoveAll<LocationModel>(toy);
    RemoveAll<engine::Collider>(toy);
}

// Every drawn piece of the toy, in the item's space, as one mesh, so one renderer (and one
// material the keeper view can swap) draws the whole silhouette.
std::shared_ptr<engine::Mesh> SilhouetteMesh(const std::vector<MeshRenderer*>& renderers, const Transform& item) {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<int> triangles;
    // Going to world space and back through the item's inverse cancels the item's placement and
    // scale. With an item scale of 0.5 the vertices come out in unscaled item units, and the
    // projection child then shrinks them just once.
    const engine::Matrix4x4 toItem = item.worldToLocalMatrix();
    for (MeshRenderer* renderer : renderers) {
        const auto* filter = renderer->GetComponent<engine::MeshFilter>();
        if (!filter || !filter->sharedMesh()) continue;
        const engine::Mesh& mesh = *filter->sharedMesh();
        const engine::Matrix4x4 matrix = toItem * renderer->transform().localToWorldMatrix();
        // Has to be read before this mesh's vertices are appended. If the pieces so far hold 24
        // vertices, this piece's index 0 becomes 24.
        const int offset = static_cast<int>(vertices.size());
        for (const Vector3& vertex : mesh.vertices()) vertices.push_back(matrix.MultiplyPoint3x4(vertex));
        // Normals take no translation, and normalising removes the scale that the matrix carries.
        for (const Vector3& normal : mesh.normals()) normals.push_back(matrix.MultiplyVector(normal).normalized());
        for (int index : mesh.triangles()) triangles.push_back(offset + index);
    }
    auto silhouette = std::make_shared<engine::Mesh>("Silhouette");
    // Compared before the vectors are moved from. A single piece without normals makes the counts
    // differ, and then the normals of the whole merged mesh are recalculated, since a partial list
    // would no longer line up with the vertices.
    const bool hasNormals = normals.size() == vertices.size();
    silhouette->SetVertices(std::move(vertices));
    silhouette->SetTriangles(triangles);
    if (hasNormals) silhouette->SetNormals(std::move(normals));
    else silhouette->RecalculateNormals();
    return silhouette;
}

MeshRenderer& AddSilhouette(ShelfItem& item, const std::vector<MeshRenderer*>& renderers) {
    GameObject& projection = SceneObjects::Child(item.transform(), "projection");
    projection.AddComponent<engine::MeshFilter>().SetSharedMesh(SilhouetteMesh(renderers, item.transform()));
    auto& renderer = projection.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(item.siluateMaterial);
    renderer.SetShadowCastingMode(engine::ShadowCastingMode::Off);
    item.projection = &projection;
    return renderer;
}

} // namespace

engine::Bounds ShelfItemBuilder::DrawnBounds(GameObject& toy) {
    // Starts empty so that the first renderer's box is taken as it is, without a default box being
    // merged in. A toy that draws nothing yields a default Bounds.
    std::optional<engine::Bounds> drawn;
    for (MeshRenderer* renderer : DrawnRenderers(toy)) {
        if (drawn) drawn->Encapsulate(renderer->bounds());
        else drawn = renderer->bounds();
    }
    return drawn.value_or(engine::Bounds{});
}

ShelfItem& ShelfItemBuilder::Build(GameObject& toy, const std::string& name, bool isEpic, Transform& shelf, Vector3 floor,
                                   float scale) {
    // Measured while the toy still stands where it was built, before the place's offset and scale
    // apply. With feet at -0.2, scale 0.5 and floor height 0, the place goes to y = 0.1, and the
    // feet land at 0.1 - 0.2 * 0.5 = 0.
    const float feet = DrawnBounds(toy).min().y;
    GameObject& place = SceneObjects::Child(shelf, name, floor - Vector3(0, feet * scale, 0));
    place.transform().SetLocalScale(Vector3::one() * scale);
    toy.transform().SetParent(&place.transform(), false);

    auto& item = place.AddComponent<ShelfItem>();
    item.isEpic = isEpic;
    item.stickerPrefab = BakedStickerPrefab();
    item.siluateMaterial = isEpic ? EpicSilhouette() : PlainSilhouette();
    // Stickers are kept in the animated body's space, as on the played toy.
    if (auto* animator = toy.GetComponentInChildren<engine::Animator>(true); animator && animator->transform().childCount() > 0)
        item.scaleBody = animator->transform().GetChild(0);
    const std::vector<MeshRenderer*> renderers = DrawnRenderers(toy);
    item.modelParts.emplace_back(&toy);
    for (MeshRenderer* renderer : renderers) item.modelRenderers.emplace_back(renderer);
    item.projectionRenderer = &AddSilhouette(item, renderers);
    // Only the play components go; the renderers stay, because the item now refers to them.
    StripPlay(toy);
    return item;
}
