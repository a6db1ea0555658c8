/*
 * Splits a finished figure into a body with ghost slots and a set of loose parts, then puts the
 * assembly, sticker and location models on its root. The pieces move under a new Animated object
 * with a Body inside, so the clips can pose the body while the root stays put. Build finds the
 * wanted pieces before moving them, makes a slot and a loose part from each, and links the parts
 * that hang on others. Slots, parts and pairs share one index in the LinkModel. Sticker surfaces
 * and the grip sphere come last, because they depend on the finished hierarchy.
 */
#include "content/templates/toys/ToyBuilder.h"

#include <optional>
#include <set>

#include "content/look/ToonMaterial.h"
#include "content/scene/GameLayers.h"
#include "content/templates/SceneObjects.h"
#include "content/templates/StickerTemplate.h"
#include "content/templates/toys/ToyAnimations.h"
#include "content/templates/toys/ToySparkle.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/assembly/LinkModelPartProjection.h"
#include "game/phases/location/LocationModel.h"
#include "game/phases/assembly/StickerSetData.h"
#include "game/phases/sticker/StickerModel.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Base and shadow colours for the two slot looks: lilac for the plain slot, warm yellow and orange
// for the highlighted one.
constexpr Color kSlot{0.80f, 0.76f, 1.0f, 1};
constexpr Color kSlotShadow{0.58f, 0.52f, 0.86f, 1};
constexpr Color kSlotGlow{1.0f, 0.90f, 0.45f, 1};
constexpr Color kSlotGlowShadow{1.0f, 0.62f, 0.40f, 1};
// Tints that ApplyFinish blends into a material's base colour.
constexpr Color kGold{1.0f, 0.80f, 0.32f, 1};
constexpr Color kPearl{1.0f, 0.95f, 1.0f, 1};
// Where a part waits on the part it hangs on: lifted out of its slot toward the viewer.
constexpr Vector3 kWaitOffset{0, 0.12f, -0.1f};

// Walks the children depth first, testing each child before its subtree; `under` itself is not
// tested. `skip` is shared by the whole recursion and drops by one at each name match. With skip
// 1, the first match fails the test and leaves 0, the search goes on inside that match, and the
// next match is returned.
GameObject* FindNamed(Transform& under, const std::string& name, int& skip) {
    for (Transform* child : under.children()) {
        if (child->gameObject().name() == name && skip-- == 0) return &child->gameObject();
        if (GameObject* found = FindNamed(*child, name, skip)) return found;
    }
    return nullptr;
}

// FindNamed counts its argument down, so it gets a local copy and the Loose entry stays as the
// caller wrote it.
GameObject* Find(Transform& under, const ToyBuilder::Loose& loose) {
    int skip = loose.occurrence;
    return FindNamed(under, loose.name, skip);
}

// Built on the first call and then shared by each toy that asks for it.
const std::shared_ptr<engine::ObjectTemplate>& StickerPrefab() {
    static const auto sticker =
        std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"Sticker", StickerTemplate::Build});
    return sticker;
}

Dorvik::UltimateQvToon::QvToonMaterial SlotLook(const char* name, Color base, Color shadow) {
    Dorvik::UltimateQvToon::QvToonMaterial look(ToonMaterial::Plastic(name, base, 0.2f));
    look.SetShadowColor(shadow);
    look.SetFresnelColor(Color::white());
    return look;
}

// The ghost: the part's own mesh in its place, drawn in the slot look, hidden until the part
// is picked up.
LinkModelPartProjection& MakeSlot(GameObject& part, Transform& parent) {
    // The copied pose is local, so the slot covers the part only if `parent` is the part's own
    // parent or stands exactly where that parent did.
    GameObject& slot = SceneObjects::Child(parent, part.name() + " slot");
    const Transform& from = part.transform();
    slot.transform().SetLocalPosition(from.localPosition());
    slot.transform().SetLocalRotation(from.localRotation());
    slot.transform().SetLocalScale(from.localScale());
    slot.AddComponent<engine::MeshFilter>().SetSharedMesh(part.GetComponent<engine::MeshFilter>()->sharedMesh());
    auto& renderer = slot.AddComponent<engine::MeshRenderer>();
    // The slot starts with the part's own materials; Build hands the two slot looks to the
    // LinkModel instead.
    renderer.SetSharedMaterials(part.GetComponent<engine::MeshRenderer>()->sharedMaterials());
    renderer.SetShadowCastingMode(engine::ShadowCastingMode::Off);
    renderer.SetEnabled(false);
    return slot.AddComponent<LinkModelPartProjection>();
}

// A collider takes every sub-mesh's triangles; a piece of one sub-mesh needs no joined copy.
engine::MeshCollider& AddMeshCollider(GameObject& piece, const engine::Mesh& mesh) {
    auto& collider = piece.AddComponent<engine::MeshCollider>();
    if (mesh.subMeshCount() == 1) collider.SetMesh(mesh.vertices(), mesh.triangles(0));
    else collider.SetMesh(mesh.vertices(), mesh.triangles());
    return collider;
}

// Moves the part out of the body to the holder and makes it collidable. The part must have a
// MeshFilter with a mesh, since both are used unchecked.
LinkModelPart& MakeLoose(GameObject& part, Transform& holder) {
    part.transform().SetParent(&holder, true);
    AddMeshCollider(part, *part.GetComponent<engine::MeshFilter>()->sharedMesh());
    auto& loose = part.AddComponent<LinkModelPart>();
    loose.connectFx = ToySparkle::Template();
    return loose;
}

// The body's own pieces take stickers too: each gets its true surface as a collider on the
// parts' layer, off until the sticker step turns it on.
void AddStickerSurfaces(Transform& body, const Transform& looseHolder) {
    for (engine::MeshRenderer* renderer : body.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        GameObject& piece = renderer->gameObject();
        // Parts under the holder already got a collider in MakeLoose, and slots are only ghosts of
        // them. Both can be told apart only once the parts have been split off, so this has to run
        // after that loop in Build.
        if (piece.transform().IsChildOf(looseHolder) || piece.GetComponent<LinkModelPartProjection>()) continue;
        const auto* filter = piece.GetComponent<engine::MeshFilter>();
        if (!filter || !filter->sharedMesh()) continue;
        AddMeshCollider(piece, *filter->sharedMesh()).SetEnabled(false);
        piece.SetLayer(GameLayers::kChoose);
    }
}

// The aim point is a child of the part being hung on, so it follows that part wherever it goes.
// The socket is stored on that part too, and points back at the one waiting.
void Hang(LinkModelPart& child, LinkModelPart& parent) {
    GameObject& aim = SceneObjects::Child(parent.transform(), "Aim " + child.gameObject().name());
    aim.transform().SetLocalPosition(kWaitOffset);
    parent.sockets.push_back(Socket{&child, &aim.transform()});
}

// Only the outlined vinyl takes the sheen: glows and small details keep their own look.
void ApplyFinish(GameObject& root, ToyBuilder::Finish finish) {
    if (finish == ToyBuilder::Finish::Vinyl) return;
    // Pieces can share a material, and the changes are made in the shared object itself. Without
    // this set a second visit would tint it again: a red channel of 0 goes to 0.35 in gold, and
    // would reach 0.5775 on a second pass.
    std::set<engine::Material*> done;
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true))
        for (const auto& material : renderer->sharedMaterials()) {
            // The insert stands last, so only materials that pass the first two tests are
            // recorded.
            if (!material || material->GetFloat("_OutlineWidth") <= 0 || !done.insert(material.get()).second) continue;
            material->SetFloat("_Gloss", 0.8f);
            material->SetColor("_SpecularColor", Color(1, 1, 1, 0.85f));
            material->SetFloat("_RimPower", 1.6f);
            const bool pearl = finish == ToyBuilder::Finish::Pearl;
            const Color base = material->GetColor("_BaseColor");
            // A white base turns to about (1, 0.93, 0.76) in gold, while pearl shifts it far less.
            material->SetColor("_BaseColor", Color::Lerp(base, pearl ? kPearl : kGold, pearl ? 0.18f : 0.35f));
            material->SetColor("_RimColor", pearl ? Color(0.85f, 0.9f, 1.0f, 0.9f) : Color(1.0f, 0.9f, 0.55f, 0.9f));
        }
}

// The one collider the toy is gripped by in a room: a ball round everything it draws, built
// while the root stands at the origin, so world bounds are the root's own space.
engine::SphereCollider& AddGripSphere(GameObject& root) {
    // Starts empty rather than as a default box, which could pull the origin into the result.
    std::optional<engine::Bounds> drawn;
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (drawn) drawn->Encapsulate(renderer->bounds());
        else drawn = renderer->bounds();
    }
    auto& sphere = root.AddComponent<engine::SphereCollider>();
    if (drawn) {
        sphere.SetCenter(drawn->center);
        // The length of the half-diagonal reaches the corners of the box: extents of (1, 1, 1)
        // give a radius of about 1.73. With nothing drawn, the sphere keeps its default centre and
        // radius.
        sphere.SetRadius(drawn->extents.magnitude());
    }
    return sphere;
}

} // namespace

GameObject& ToyBuilder::Build(Figure& figure, const std::vector<Loose>& parts, Finish finish) {
    GameObject& root = figure.root();
    ApplyFinish(root, finish);
    // A copy, taken before Animated exists. Moving the pieces changes the root's own child list,
    // and Animated must not be among the objects moved into its own Body.
    const std::vector<Transform*> pieces = root.transform().children();
    GameObject& animated = SceneObjects::Child(root.transform(), "Animated");
    auto& animator = animated.AddComponent<engine::Animator>();
    animator.SetController(ToyAnimations::Controller());
    GameObject& body = SceneObjects::Child(animated.transform(), "Body");
    for (Transform* piece : pieces) piece->SetParent(&body.transform(), false);
    // In the body while whole, so a toy on the shelf bobs as one piece.
    GameObject& holder = SceneObjects::Child(body.transform(), "Parts");

    // Looked up before any comes off, so occurrences count in the figure as built.
    std::vector<GameObject*> found;
    // Filled in step with `found`, so entry i of both belongs to the same part.
    std::vector<int> hangsOn;
    for (const Loose& loose : parts) {
        GameObject* object = Find(body.transform(), loose);
        // MakeSlot and MakeLoose fetch these components without checking, so a piece lacking
        // either one has to be dropped here.
        if (!object || !object->GetComponent<engine::MeshFilter>() || !object->GetComponent<engine::MeshRenderer>()) {
            engine::Log::Error(engine::Format("[ToyBuilder] toy {0}: no drawn part {1} #{2}", root.name(), loose.name,
                                              loose.occurrence));
            continue;
        }
        found.push_back(object);
        hangsOn.push_back(loose.hangsOn);
    }
    // A wrong count is only logged; the toy is still built with the parts that were found.
    if (found.size() < static_cast<size_t>(kMinParts) || found.size() > static_cast<size_t>(kMaxParts))
        engine::Log::Error(engine::Format("[ToyBuilder] toy {0}: {1} loose parts, {2} to {3} wanted", root.name(),
                                          found.size(), kMinParts, kMaxParts));

    auto& toy = root.AddComponent<LinkModel>();
    for (size_t i = 0; i < found.size(); ++i) {
        // A part inside another loose part keeps its slot inside that one's slot.
        Transform* slotParent = found[i]->transform().parent();
        // If part 1 sits directly inside part 0, its slot goes under slot 0, which has part 0's
        // old pose, so part 1's local pose still fits. Only slots already made can be matched, so
        // a part must be listed after the one it sits in.
        for (size_t j = 0; j < i; ++j)
            if (&found[j]->transform() == slotParent) slotParent = &toy.useablePartProjections[j]->transform();
        // The slot comes first: it copies the part's local pose, and MakeLoose then gives the part
        // another parent.
        LinkModelPartProjection& slot = MakeSlot(*found[i], *slotParent);
        LinkModelPart& part = MakeLoose(*found[i], holder.transform());
        toy.useableParts.emplace_back(&part);
        toy.useablePartProjections.emplace_back(&slot);
        toy.correctPairs.push_back(LinkPair{&part, &slot});
    }
    // A second pass, because a part may hang on one listed after it. An index of -1, or one past
    // the end, adds no socket.
    for (size_t i = 0; i < hangsOn.size(); ++i) {
        const int on = hangsOn[i];
        if (on >= 0 && static_cast<size_t>(on) < toy.useableParts.size())
            Hang(*toy.useableParts[i], *toy.useableParts[static_cast<size_t>(on)]);
    }
    toy.projectionAnimator = &animator;
    toy.scaleablePart = &animated.transform();
    toy.projectionQvMaterial.emplace(SlotLook("Slot", kSlot, kSlotShadow));
    toy.highlightProjectionQvMaterial.emplace(SlotLook("Slot highlight", kSlotGlow, kSlotGlowShadow));
    AddStickerSurfaces(body.transform(), holder.transform());
    root.AddComponent<StickerModel>().PopulateLinks();
    auto& placed = root.AddComponent<LocationModel>();
    placed.sphereCollider = &AddGripSphere(root);
    placed.linkModel = &toy;
    placed.stickerPrefab = StickerPrefab();
    return root;
}

// Expects a toy that came from Build, which adds the StickerModel. The same toy is returned
// whether or not a set was assigned, so calls can be chained.
GameObject& ToyBuilder::WithStickerSet(GameObject& toy, const std::string& setType) {
    auto* stickers = toy.GetComponent<StickerModel>();
    if (!stickers) {
        engine::Log::Error(engine::Format("[ToyBuilder] toy {0}: no StickerModel to name sticker set {1}", toy.name(),
                                          StickerSetName(setType)));
        return toy;
    }
    // Waits for the load on the spot, so the result is already stored when this returns. It needs
    // a current scene, whose AssetSystem does the loading.
    stickers->stickerSetData = engine::Scene::Current()
                                   .System<engine::AssetSystem>()
                                   .LoadAsync<StickerSetData>(StickerSetName(setType))
                                   .WaitForCompletion();
    return toy;
}
