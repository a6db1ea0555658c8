/*
 * Keeps a textured quad in step with the sprite's settings. Each setter stores its value and calls
 * RebuildQuad(), which rewrites positions, UVs and colours together; PrepareGeometry() then only
 * hands out the finished quad with the current transform. The triangles are set once in the
 * constructor, so the corner order must stay as they expect.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DefaultMaterials.h"
#include "engine/render/Texture.h"

namespace engine {

SpriteRenderer::SpriteRenderer() : quad_("Sprite") {
    SetSharedMaterial(DefaultMaterials::Sprite());
    SetShadowCastingMode(ShadowCastingMode::Off);
    SetReceiveShadows(false);
    quad_.SetVertices(std::vector<Vector3>(4));
    quad_.SetTriangles({0, 1, 2, 0, 2, 3}, 0, false);
    RebuildQuad();
}

void SpriteRenderer::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    regionPosition_ = Vector2::zero();
    regionSize_ = texture_ ? Vector2(static_cast<float>(texture_->width()), static_cast<float>(texture_->height()))
                           : Vector2::zero();
    if (auto own = material()) own->SetTexture("_MainTex", texture_);
    RebuildQuad();
}

void SpriteRenderer::SetRegion(Vector2 position, Vector2 size) {
    regionPosition_ = position;
    regionSize_ = size;
    RebuildQuad();
}

void SpriteRenderer::SetPivot(Vector2 pivot) {
    pivot_ = pivot;
    RebuildQuad();
}

void SpriteRenderer::SetPixelsPerUnit(float pixels) {
    pixelsPerUnit_ = pixels;
    RebuildQuad();
}

void SpriteRenderer::SetColor(Color color) {
    color_ = color;
    RebuildQuad();
}

void SpriteRenderer::SetFlip(bool x, bool y) {
    flipX_ = x;
    flipY_ = y;
    RebuildQuad();
}

void SpriteRenderer::RebuildQuad() {
    // Zero or negative falls back to 100.
    float unit = pixelsPerUnit_ > 0 ? pixelsPerUnit_ : 100;
    float w = regionSize_.x / unit, h = regionSize_.y / unit;
    // A 64x32 region at 100 pixels per unit with pivot 0.5, 0.5 is 0.64x0.32 units, starting at
    // -0.32, -0.16.
    float left = -pivot_.x * w, bottom = -pivot_.y * h;
    vertices_ = {{left, bottom, 0}, {left, bottom + h, 0}, {left + w, bottom + h, 0}, {left + w, bottom, 0}};
    // 1 without a texture keeps the divisions below from dividing by zero.
    float tw = texture_ ? static_cast<float>(texture_->width()) : 1.0f;
    float th = texture_ ? static_cast<float>(texture_->height()) : 1.0f;
    // A region from x 32, 32 wide, in a 128-wide texture gives u 0.25 to 0.5.
    float u0 = regionPosition_.x / tw, u1 = (regionPosition_.x + regionSize_.x) / tw;
    float v0 = regionPosition_.y / th, v1 = (regionPosition_.y + regionSize_.y) / th;
    // Flipping swaps texture edges, not corners, so the pivot and the winding stay as they are.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    uvs_ = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    colors_.assign(4, color_);
    quad_.SetVertices(vertices_);
    quad_.SetUVs(0, uvs_);
    quad_.SetColors(colors_);
}

Bounds SpriteRenderer::bounds() const { return quad_.bounds().Transformed(transform().localToWorldMatrix()); }

bool SpriteRenderer::PrepareGeometry(const Camera&, Geometry& out) {
    if (!texture_ || regionSize_.x <= 0 || regionSize_.y <= 0) return false;
    out.mesh = &quad_;
    out.localToWorld = transform().localToWorldMatrix();
    return true;
}

} // namespace engine
