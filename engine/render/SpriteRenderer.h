#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

// A region of a texture drawn as a quad in the object's XY plane, facing -Z (towards a camera
// looking down +Z), tinted by `color`. The region is in texture pixels from the bottom-left
// corner; `pivot` (0-1 across the region) sits at the object's origin, and pixelsPerUnit
// pixels make one world unit. Sprites draw as transparents, by sortingOrder, then back to
// front; each renderer draws its texture through its own copy of the material.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer();

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Also takes the whole texture as the region.
    void SetTexture(std::shared_ptr<Texture> texture);
    Vector2 regionPosition() const { return regionPosition_; }
    Vector2 regionSize() const { return regionSize_; }
    void SetRegion(Vector2 position, Vector2 size);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float pixels);
    Color color() const { return color_; }
    void SetColor(Color color);
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void SetFlip(bool x, bool y);

    Bounds bounds() const override;
    bool PrepareGeometry(const Camera& camera, Geometry& out) override;

private:
    void RebuildQuad();

    std::shared_ptr<Texture> texture_;
    Vector2 regionPosition_;
    Vector2 regionSize_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    Mesh quad_;
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uvs_;
    std::vector<Color> colors_;
};

} // namespace engine
