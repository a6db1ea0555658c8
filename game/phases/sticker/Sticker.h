#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sequence/Sequence.h"
#include "game/core/PlayerData.h"
#include "game/phases/assembly/StickerInfo.h"

namespace engine {
class Material;
class Sprite;
class Texture;
class Transform;
} // namespace engine
class StickerModel;

// The sticker being placed: a preview quad that follows the toy's surface, pops onto it when
// released, is recorded in the saved progress and then projected onto the toy's mesh, whose
// projected copy replaces the quad.
class Sticker : public engine::Behaviour {
public:
    // The shader properties every sticker material shares (preview, decal, tray image, baked).
    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kBaseMap = "_BaseMap";
    static constexpr const char* kColumnsX = "_ColumnsX";
    static constexpr const char* kRowsY = "_RowsY";
    static constexpr const char* kSpeed = "_Speed";
    static constexpr const char* kTextureScale = "_TextureScale";
    static constexpr const char* kSDFMap = "_SDFMap";
    static constexpr const char* kGlitteryOutlineSettings = "_GlitteryOutlineSettings";
    static constexpr const char* kOuterOutlineSettings = "_OuterOutlineSettings";
    static constexpr const char* kInnerOutlineSettings = "_InnerOutlineSettings";
    static constexpr const char* kInnerOutlineColor = "_InnerOutlineColor";
    static constexpr const char* kUseVertexOffset = "_UseVertexOffset";
    static constexpr const char* kVertexOffsetDirection = "_VertexOffsetDirection";
    static constexpr const char* kUseVertexOffsetKeyword = "USE_VERTEX_OFFSET";
    static constexpr const char* kInverseViewProjection = "_InverseViewProjection";

    static constexpr int kPreviewQueue = 3000;
    static constexpr int kDecalQueue = 2450;
    static constexpr float kFollowSharpness = 21.0f;
    static constexpr float kPopScale = 1.2f;
    static constexpr float kPopDuration = 0.05f;
    // Lifts the projected copy off the surface it was cut from.
    static constexpr float kDecalLift = 0.015f;

    engine::Ref<engine::MeshRenderer> stickerMeshRenderer;
    engine::Ref<engine::DecalProjector> decalMesh;
    engine::Ref<engine::Transform> scaleablePoint;
    bool isZeroScale = false;
    engine::Ref<engine::MeshRenderer> decalMeshRenderer;
    StickerInfo stickerInfo;
    int _id = 0;

    // The flip-book, outline and glitter values of a sticker on any of its materials, with the
    // glitter map GlitterMap gives.
    static void SetFlipBookValues(engine::Material& material, const StickerInfo& info,
                                  const std::shared_ptr<engine::Texture>& glitterMap);
    // The preloaded glitter map of a flip-book sticker; none for a plain one.
    static std::shared_ptr<engine::Texture> GlitterMap(const StickerInfo& info);

    engine::Transform& StickerScaleable() const { return *scaleablePoint; }
    engine::MeshRenderer& DecalMeshRenderer();
    const std::shared_ptr<engine::Texture>& Texture() const { return texture; }
    std::string Name() const;
    bool IsStickered() const { return isStickered; }
    void SetIsStickered(bool stickered) { isStickered = stickered; }

    void InitializeSticker(int id, const StickerInfo& info, std::vector<engine::Ref<engine::MeshFilter>> targetMeshes);
    void InitializeSticker(int id, const std::shared_ptr<engine::Sprite>& stickerSprite, engine::Vector3 scale,
                           engine::Vector3 rot, engine::Vector3 mainScale);
    void UpdateTransform(engine::Vector3 targetPosition, engine::Vector3 normal);
    void SetAsZeroScale();
    void SetAsOneScale();
    void Stick(StickerModel& stickerModel);
    void CalculateMatrix();

private:
    void SetupMaterials(int id);
    void SaveActiveSticker(StickerModel& stickerModel);
    // The index in the saved list of the record this placement made, if it made one.
    engine::Sequence WaitForCalculations(std::optional<size_t> record);
    void UpdateFlipBookParametres(const StickerInfo& info);
    PlayerData::SavedSticker MakeRecord(std::string modelName, int shelfId) const;

    std::shared_ptr<engine::Texture> texture;
    bool isStickered = false;
};
