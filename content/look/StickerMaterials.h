#pragma once

#include <memory>

#include "engine/render/Material.h"

// The sticker looks, all reading the property names Sticker declares: a picture, or the current
// frame of a flip-book sheet of "_ColumnsX" x "_RowsY" frames (the top-left first, along the
// rows) played at "_Speed" frames a second; scaled in its quad by "_TextureScale"; a die-cut
// outer outline ("_OuterOutlineSettings" x: opacity, y: width in UV, in "_OuterOutlineColor");
// an inner outline along the edge ("_InnerOutlineSettings" x: opacity, y: width, in
// "_InnerOutlineColor"); and glitter in a band just inside the edge of the "_SDFMap" (0.5 on
// the edge, rising inside; none without a map), "_GlitteryOutlineSettings" x: strength, y: extra
// width of the band, z: extra twinkle speed. Each call makes a new material over shared shaders.
class StickerMaterials {
public:
    static constexpr const char* kPreviewShader = "Sticker/Preview";
    static constexpr const char* kDecalShader = "Sticker/Decal";
    static constexpr const char* kBakedShader = "Sticker/Baked";
    static constexpr const char* kTrayImageShader = "UI/StickerImage";
    // How far "_UseVertexOffset" 1 pushes the decal off the surface it was cut from.
    static constexpr const char* kVertexOffsetAmount = "_VertexOffsetAmount";
    // 0 at rest, 1 lifted under the finger: a larger outline and a drop shadow.
    static constexpr const char* kLift = "_Lift";

    // Registers the shaders by name, for a warm-up that lists them.
    static void RegisterShaders();

    // The quad that follows the finger over the toy: "_MainTex", queue 3000.
    static std::shared_ptr<engine::Material> Preview();
    // The projected mesh (planar UVs in channel 0): "_BaseMap", queue 2450, keyword
    // "USE_VERTEX_OFFSET" lifting it along "_VertexOffsetDirection".
    static std::shared_ptr<engine::Material> Decal();
    // A sticker already stuck and rebuilt from its stored mesh: as the decal.
    static std::shared_ptr<engine::Material> Baked();
    // The tray's image ("_MainTex", clipped by the UI's "_ClipRect"): gripped or at rest, plain
    // or epic (cut with a gold edge).
    static std::shared_ptr<engine::Material> TrayImage(bool picked, bool epic);
};
