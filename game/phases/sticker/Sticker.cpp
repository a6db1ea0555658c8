/*
 * Takes one sticker from a picked image to a projected mesh with a saved record. InitializeSticker
 * stores the texture and info that the later steps read, so it has to run before Stick. While the
 * image is dragged, UpdateTransform eases the preview towards the hit point and the two scale
 * setters hide or show it. Stick plays the pop, then parents the sticker to the toy and calls
 * SaveActiveSticker, which starts the projection and adds the record. WaitForCalculations finishes
 * over later frames, swapping preview for decal and filling in the mesh index.
 */
#include "game/phases/sticker/Sticker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/sequence/Awaitables.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/GameStash.h"
#include "game/core/ModelInfo.h"
#include "game/phases/sticker/StickerModel.h"
#include "game/phases/sticker/StickersMeshManager.h"

using Code::Utility::AddressablesUtility;

namespace {

engine::Vector4 Settings(engine::Vector3 values) { return {values, 0}; }

// Share of the remaining distance covered this frame. At 1/60 s it is 21/60 = 0.35; from about
// 0.048 s upwards it is capped at 1, so a slow frame lands on the target instead of overshooting
// it.
float FollowStep() { return std::clamp(engine::Time::deltaTime() * Sticker::kFollowSharpness, 0.0f, 1.0f); }

// The chosen set's prefab name wins over the object's own name. The result is part of the key by
// which SaveActiveSticker recognises a record, so changing it makes existing records look new.
std::string ModelNameFor(const StickerModel& model) {
    if (GameStash::set && GameStash::set->CurrentModelInfo())
        return AddressablesUtility::GetName(GameStash::set->CurrentModelInfo()->prefab);
    return model.gameObject().name();
}

// No chosen set (a sticker step started on its own) records under shelf 0.
int CurrentShelfId() { return GameStash::set ? GameStash::set->shelfId : 0; }

} // namespace

engine::MeshRenderer& Sticker::DecalMeshRenderer() {
    if (!decalMeshRenderer) decalMeshRenderer = &decalMesh->meshRenderer();
    return *decalMeshRenderer;
}

std::string Sticker::Name() const { return texture ? texture->name() : std::string(); }

// Can run again on the same sticker, because a pick that ends without sticking leaves it in place
// for the next one. A null sprite gives a null texture, and Name() is then empty.
void Sticker::InitializeSticker(int id, const StickerInfo& info,
                                std::vector<engine::Ref<engine::MeshFilter>> targetMeshes) {
    std::shared_ptr<engine::Sprite> sprite = AddressablesUtility::GetPreloadedAsset(info.sprite);
    texture = sprite ? sprite->texture() : nullptr;
    stickerInfo = info;
    scaleablePoint->SetLocalScale(info.scale);
    scaleablePoint->SetLocalRotation(engine::Quaternion::Euler(info.angleOffset));
    SetupMaterials(id);
    decalMesh->SetTargets(std::move(targetMeshes));
    UpdateFlipBookParametres(info);
}

// Works from plain values instead of a StickerInfo: it also sets the sticker's own scale, but
// leaves stickerInfo, the projection targets and the flip-book values as they were.
void Sticker::InitializeSticker(int id, const std::shared_ptr<engine::Sprite>& stickerSprite, engine::Vector3 scale,
                                engine::Vector3 rot, engine::Vector3 mainScale) {
    texture = stickerSprite ? stickerSprite->texture() : nullptr;
    transform().SetLocalScale(mainScale);
    scaleablePoint->SetLocalScale(scale);
    scaleablePoint->SetLocalRotation(engine::Quaternion::Euler(rot));
    SetupMaterials(id);
}

// Each sticker draws with its own copies, so later stickers (higher ids) draw over earlier ones.
void Sticker::SetupMaterials(int id) {
    std::shared_ptr<engine::Material> preview = stickerMeshRenderer->material();
    preview->SetRenderQueue(kPreviewQueue + id);
    preview->SetTexture(kMainTex, texture);
    auto decal = std::make_shared<engine::Material>(*decalMesh->material());
    decal->SetTexture(kBaseMap, texture);
    // With id 2 the preview gets queue 3002 and the decal 2452. Decals stay below every preview as
    // long as ids are under 550.
    decal->SetRenderQueue(kDecalQueue + id);
    decalMesh->SetMaterial(decal);
    _id = id;
}

void Sticker::SetFlipBookValues(engine::Material& material, const StickerInfo& info,
                                const std::shared_ptr<engine::Texture>& glitterMap) {
    material.SetFloat(kColumnsX, info.flipBookScale.x);
    material.SetFloat(kRowsY, info.flipBookScale.y);
    material.SetFloat(kSpeed, info.flipSpeed);
    material.SetFloat(kTextureScale, info.textureScale);
    material.SetVector(kGlitteryOutlineSettings, Settings(info.glitteryOutline));
    material.SetVector(kOuterOutlineSettings, Settings(info.outerOutline));
    material.SetVector(kInnerOutlineSettings, Settings(info.innerOutline));
    material.SetColor(kInnerOutlineColor, info.innerOutlineColor);
    // Set even when null, so a plain sticker picked after a flip-book one does not keep the
    // earlier glitter map.
    material.SetTexture(kSDFMap, glitterMap);
}

std::shared_ptr<engine::Texture> Sticker::GlitterMap(const StickerInfo& info) {
    return info.isFlipBook ? AddressablesUtility::GetPreloadedAsset(info.glitterMap) : nullptr;
}

void Sticker::UpdateFlipBookParametres(const StickerInfo& info) {
    const std::shared_ptr<engine::Texture> glitter = GlitterMap(info);
    SetFlipBookValues(*DecalMeshRenderer().sharedMaterial(), info, glitter);
    SetFlipBookValues(*stickerMeshRenderer->material(), info, glitter);
}

void Sticker::UpdateTransform(engine::Vector3 targetPosition, engine::Vector3 normal) {
    const float t = FollowStep();
    engine::Transform& self = transform();
    self.SetPosition(self.position() + (targetPosition - self.position()) * t);
    // Turns the back axis onto the surface normal, so the sticker's forward points into the toy.
    // The z angle is dropped to keep the picture from rolling as the normal changes.
    const engine::Vector3 e = engine::Quaternion::FromToRotation(engine::Vector3::back(), normal).eulerAngles();
    self.SetRotation(engine::Quaternion::Lerp(self.rotation(), engine::Quaternion::Euler(e.x, e.y, 0), t));
}

// The flag limits the write to the change from shown to hidden, so calling this on each dragged
// frame is cheap. SetAsOneScale likewise leaves the scale alone unless it was zeroed here.
void Sticker::SetAsZeroScale() {
    if (isZeroScale) return;
    transform().SetLocalScale(engine::Vector3::zero());
    isZeroScale = true;
}

void Sticker::SetAsOneScale() {
    if (!isZeroScale) return;
    transform().SetLocalScale(engine::Vector3::one());
    isZeroScale = false;
}

// The pop takes two steps of 0.05 s, and the model may be gone by then, hence the check in the
// callback. Parenting precedes saving because MakeRecord reads the local position and rotation,
// which depend on the parent.
void Sticker::Stick(StickerModel& stickerModel) {
    engine::Ref<StickerModel> model = &stickerModel;
    engine::Tweens::Sequence(*this)
        .Append(engine::Tweens::Scale(transform(), kPopScale, kPopDuration))
        .Append(engine::Tweens::Scale(transform(), 1.0f, kPopDuration))
        .OnComplete([this, model] {
            if (!model) return;
            if (engine::Transform* body = model->ProjectionBody()) transform().SetParent(body, true);
            SaveActiveSticker(*model);
        });
}

// Position, rotation and main scale come from the sticker's own transform, angle offset and scale
// from scaleablePoint. The mesh index is not set here; WaitForCalculations writes it once the mesh
// exists.
PlayerData::SavedSticker Sticker::MakeRecord(std::string modelName, int shelfId) const {
    PlayerData::SavedSticker record;
    record.modelName = std::move(modelName);
    record.stickerName = Name();
    record.shelfId = shelfId;
    record.localPosition = transform().localPosition();
    record.localRotation = transform().localRotation();
    record.stickerAngleOffset = scaleablePoint->localEulerAngles();
    record.localScale = scaleablePoint->localScale();
    record.mainLocalScale = transform().localScale();
    record.flipBookScale = stickerInfo.flipBookScale;
    record.flipBookSpeed = stickerInfo.flipSpeed;
    record.flipBookTextureScale = stickerInfo.textureScale;
    // Depends on the key alone, not on isFlipBook as GlitterMap does.
    if (stickerInfo.glitterMap.RuntimeKeyIsValid())
        record.sdfTextureName = AddressablesUtility::GetName(stickerInfo.glitterMap);
    return record;
}

void Sticker::SaveActiveSticker(StickerModel& stickerModel) {
    std::string modelName = ModelNameFor(stickerModel);
    const int shelfId = CurrentShelfId();
    decalMesh->Project();
    PlayerData& player = *PlayerData::Instance();
    std::vector<PlayerData::SavedSticker>& saved = player.savedStickers.EditValue();
    const std::string name = Name();
    const bool known = std::any_of(saved.begin(), saved.end(), [&](const PlayerData::SavedSticker& s) {
        return s.modelName == modelName && s.stickerName == name && s.shelfId == shelfId;
    });
    // Stays empty when the same sticker is already recorded for this model and shelf. The
    // projection still runs and replaces the preview, but no second record or mesh is stored.
    std::optional<size_t> record;
    if (!known) {
        saved.push_back(MakeRecord(std::move(modelName), shelfId));
        engine::Log::Info(name + " saved (" + engine::ToText(saved.back().stickerAngleOffset) + ")");
        record = saved.size() - 1;
    }
    StartSequence(WaitForCalculations(record));
    player.savedStickers.Save();
}

engine::Sequence Sticker::WaitForCalculations(std::optional<size_t> record) {
    std::shared_ptr<engine::Material> decal = decalMesh->material();
    const engine::Vector3 f = transform().forward();
    decal->SetFloat(kUseVertexOffset, 1);
    // Signs are removed per axis: a forward of (0, -0.6, 0.8) is passed as (0, 0.6, 0.8, 0).
    decal->SetVector(kVertexOffsetDirection, {std::abs(f.x), std::abs(f.y), std::abs(f.z), 0});
    decal->EnableKeyword(kUseVertexOffsetKeyword);
    while (decalMesh->isAwaiting() || !decalMesh->resultMesh()) co_await engine::NextFrame();
    co_await engine::EndOfFrame();
    // Decal on and preview off happen in the same step, so the sticker does not vanish for a frame
    // between them.
    decalMesh->gameObject().SetActive(true);
    stickerMeshRenderer->SetEnabled(false);
    if (record) {
        PlayerData& player = *PlayerData::Instance();
        std::vector<PlayerData::SavedSticker>& saved = player.savedStickers.EditValue();
        const int index = StickersMeshManager::AddSticker(decalMesh->resultMesh());
        // The list is fetched again and addressed by index because it may have grown or moved
        // during the waits; the bounds check covers a list that has shrunk.
        if (*record < saved.size()) saved[*record].stickerMeshIndex = index;
        player.savedStickers.Save();
    }
    co_await engine::EndOfFrame();
    decalMesh->transform().SetLocalPosition(transform().forward() * -kDecalLift);
}

void Sticker::CalculateMatrix() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // Projection times view takes world space to clip space, so the inverse takes clip space back
    // to world. Without a main camera the material keeps its previous matrix.
    const engine::Matrix4x4 inverse = (camera->projectionMatrix() * camera->worldToCameraMatrix()).inverse();
    stickerMeshRenderer->material()->SetMatrix(kInverseViewProjection, inverse);
}
