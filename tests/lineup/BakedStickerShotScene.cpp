/*
 * Sticks three stickers on one toy with the live sticker code, then rebuilds them on a second toy
 * from the records this leaves in PlayerData. Build loads the sticker set, places both toys and
 * gives them to a BakedStickerShot behaviour. Its sequence sticks one sticker at a time, waits
 * until the records are stored and the projections are done, and only then bakes. The aim list
 * fixes the number of stickers, so the picked infos and the aims must stay equal in length and
 * order.
 */
#include "tests/lineup/BakedStickerShotScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/scene/SceneLook.h"
#include "content/templates/ContentTemplates.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture2D.h"
#include "engine/sequence/Awaitables.h"
#include "engine/ui/Sprite.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/PlayerData.h"
#include "game/phases/assembly/StickerSetData.h"
#include "game/phases/sticker/BakedSticker.h"
#include "game/phases/sticker/Sticker.h"
#include "game/phases/sticker/StickerModel.h"

using engine::Vector3;

namespace {

// The live toy stands at -0.42 and the shelved one at +0.42, both with the same turn, so their
// stickers can be compared side by side.
constexpr float kToyX = 0.42f;
constexpr float kTurn = -14;
// Where the three stickers go, as rays straight into the live toy from the camera's side: the
// toy's local x and y, before its turn.
const std::vector<engine::Vector2> kAims{{0.1f, 0.86f}, {-0.1f, 0.32f}, {0.07f, 0.46f}};

engine::AssetSystem& Assets() { return engine::Scene::Current().System<engine::AssetSystem>(); }

// The toys are drawn whole; rays find their surface through colliders made here only.
void MakeAimable(engine::Transform& body) {
    for (engine::MeshFilter* filter : body.GetComponentsInChildren<engine::MeshFilter>(true)) {
        // A mesh that already has a collider keeps it, and a filter without a mesh has nothing to
        // build one from.
        if (filter->gameObject().GetComponent<engine::MeshCollider>() || !filter->sharedMesh()) continue;
        filter->gameObject().AddComponent<engine::MeshCollider>().SetMesh(filter->sharedMesh()->vertices(),
                                                                          filter->sharedMesh()->triangles());
    }
}

class BakedStickerShot : public engine::Behaviour {
public:
    engine::Ref<StickerModel> live;
    engine::Ref<StickerModel> shelved;
    std::vector<StickerInfo> infos;

protected:
    void OnStart() override { StartSequence(Run()); }

private:
    // Runs in a fixed order: a short wait, the live toy's meshes gathered as projection targets,
    // one sticker each quarter second, then the wait for stored results that Bake reads.
    engine::Sequence Run() {
        co_await engine::Wait(0.2f);
        std::vector<engine::Ref<engine::MeshFilter>> targets;
        for (engine::MeshFilter* filter : live->ProjectionBody()->GetComponentsInChildren<engine::MeshFilter>())
            targets.emplace_back(filter);
        for (size_t i = 0; i < infos.size(); ++i) {
            StickLive(static_cast<int>(i), infos[i], targets);
            co_await engine::Wait(0.25f);
        }
        // Both conditions are needed: the record count shows that all three were saved, and the
        // decal check shows that their projected meshes are up.
        co_await engine::Until([] {
            return PlayerData::Instance()->savedStickers.Value().size() == kAims.size() && AllProjected();
        });
        Bake();
    }

    // A sticker counts as projected once its decal object is active. With no stickers in the scene
    // this is true, so it means something only together with the record count.
    static bool AllProjected() {
        for (Sticker* sticker : engine::FindObjectsOfType<Sticker>())
            if (!sticker->decalMesh->gameObject().activeSelf()) return false;
        return true;
    }

    // Casts a ray at the toy and sticks the sticker where it hits. The ray starts 2 units behind
    // the aim point along the toy's forward axis and is 4 long, so it covers 2 units on either
    // side of the toy's local z = 0 plane. The id also selects the aim: id 1 uses (-0.1, 0.32).
    void StickLive(int id, const StickerInfo& info, const std::vector<engine::Ref<engine::MeshFilter>>& targets) {
        const engine::Transform& toy = live->transform();
        // TransformPoint applies the toy's position and turn, so the aims stay on the same spots
        // of the toy if kToyX or kTurn changes.
        const Vector3 aim = toy.TransformPoint({kAims[id].x, kAims[id].y, 0});
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(aim + toy.forward() * -2, toy.forward(), hit, 4)) {
            engine::Log::Error("Baked stickers: missed the toy");
            return;
        }
        engine::GameObject& object = engine::Instantiate(*engine::ObjectTemplates::Find("Sticker"));
        Sticker& sticker = *object.GetComponent<Sticker>();
        sticker.InitializeSticker(id, info, targets);
        // The normal points out of the surface, so its negative turns the sticker's forward axis
        // into the toy. The pose must be set before Stick, which starts from it.
        object.transform().SetPositionAndRotation(hit.point, engine::Quaternion::LookRotation(hit.normal * -1));
        sticker.Stick(*live);
    }

    // Makes one baked sticker per saved record, as a child of the shelved toy's projection body,
    // so each follows that toy's own position and turn.
    void Bake() {
        const auto& saved = PlayerData::Instance()->savedStickers.Value();
        for (size_t i = 0; i < saved.size(); ++i) {
            const PlayerData::SavedSticker& record = saved[i];
            engine::GameObject& object =
                engine::Instantiate(*engine::ObjectTemplates::Find("BakedSticker"), shelved->ProjectionBody());
            std::shared_ptr<engine::Texture2D> sdf;
            // Only a record that names an SDF texture loads one; for the others a null texture is
            // passed on.
            if (!record.sdfTextureName.empty())
                sdf = Assets().LoadAsync<engine::Texture2D>(record.sdfTextureName).WaitForCompletion();
            std::shared_ptr<engine::Sprite> picture =
                Assets().LoadAsync<engine::Sprite>(record.stickerName).WaitForCompletion();
            object.GetComponent<BakedSticker>()->Create(static_cast<int>(i), record, picture, sdf);
        }
        engine::Log::Info("Baked stickers: " + std::to_string(saved.size()) + " baked");
    }
};

// Returns null when the template has no StickerModel on its root, which Build turns into a false
// result.
StickerModel* PlaceToy(const engine::ObjectTemplate& toy, float x) {
    engine::GameObject& root = engine::Instantiate(toy, {x, 0, 0}, engine::Quaternion::Euler(0, kTurn, 0));
    auto* model = root.GetComponent<StickerModel>();
    if (model && model->ProjectionBody()) MakeAimable(*model->ProjectionBody());
    return model;
}

// The set's first two plain stickers and its flip-book one, loaded before the first frame.
std::vector<StickerInfo> ThreeStickers(const StickerSetData& set) {
    std::vector<StickerInfo> picked;
    const StickerInfo* flipBook = nullptr;
    // Takes the first two plain stickers and the first flip-book one, wherever they stand in the
    // set: plain A, flip-book F, plain B, plain C gives A, B, F. The flip-book is appended after
    // the loop so that it is last and gets the third aim.
    for (const StickerInfo& info : set.stickerInfos) {
        if (info.isFlipBook) flipBook = flipBook ? flipBook : &info;
        else if (picked.size() < 2) picked.push_back(info);
    }
    if (flipBook) picked.push_back(*flipBook);
    for (const StickerInfo& info : picked) {
        // Waiting here blocks until each picture is loaded, so the sticking sequence does not
        // begin with loads still running. The glitter map is requested for the flip-book sticker
        // only.
        Code::Utility::AddressablesUtility::PreloadAssetAsync(info.sprite).WaitForCompletion();
        if (info.isFlipBook) Code::Utility::AddressablesUtility::PreloadAssetAsync(info.glitterMap).WaitForCompletion();
    }
    return picked;
}

} // namespace

bool BakedStickerShotScene::Build(const std::string& toy) {
    // The templates have to be registered before the lookup below can find the toy by name.
    ContentTemplates::Register();
    const engine::ObjectTemplate* toyTemplate = engine::ObjectTemplates::Find(toy);
    if (!toyTemplate) return false;
    std::shared_ptr<StickerSetData> set =
        Assets().LoadAsync<StickerSetData>("StickerSet_" + toy.substr(0, toy.find('_'))).WaitForCompletion();
    if (!set) return false;
    std::vector<StickerInfo> infos = ThreeStickers(*set);
    // StickLive indexes the aims by sticker number, so a set that yields fewer than three stickers
    // is turned down before the scene is built.
    if (infos.size() != kAims.size()) {
        engine::Log::Error("Baked stickers: the set has no two plain stickers and a flip-book one");
        return false;
    }
    SceneLook::AddMainCamera({0, 0.75f, -4.4f}, {0, 0.5f, 0}, 36);
    SceneLook::AddToonLight();
    auto& shot = engine::GameObject::Create("BakedStickerShot").AddComponent<BakedStickerShot>();
    shot.live = PlaceToy(*toyTemplate, -kToyX);
    shot.shelved = PlaceToy(*toyTemplate, kToyX);
    shot.infos = std::move(infos);
    return shot.live && shot.shelved;
}
