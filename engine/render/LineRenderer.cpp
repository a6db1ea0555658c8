/*
 * Turns stored positions into a ribbon mesh, built anew for the viewing camera on each
 * PrepareGeometry call. Positions are first brought to world space in a scratch list, then each
 * point gets a width and colour for the ribbon builder. The bounds start from the same world
 * positions, so both agree on where the line is.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DefaultMaterials.h"

namespace engine {

LineRenderer::LineRenderer() {
    SetSharedMaterial(DefaultMaterials::Line());
    SetShadowCastingMode(ShadowCastingMode::Off);
    SetReceiveShadows(false);
}

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions_[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[index] : Vector3::zero();
}

void LineRenderer::WorldPositions(std::vector<Vector3>& out) const {
    out.assign(positions_.begin(), positions_.end());
    if (useWorldSpace_) return;
    Matrix4x4 toWorld = transform().localToWorldMatrix();
    for (Vector3& p : out) p = toWorld.MultiplyPoint3x4(p);
}

Bounds LineRenderer::bounds() const {
    WorldPositions(world_);
    // Without points this is a zero-size box at the object's own position.
    if (world_.empty()) return Bounds(transform().position(), Vector3::zero());
    return RibbonMesh::PointBounds(world_, std::max(startWidth_, endWidth_));
}

bool LineRenderer::PrepareGeometry(const Camera& camera, Geometry& out) {
    WorldPositions(world_);
    size_t count = world_.size();
    widths_.resize(count);
    colors_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // Blends by index, not distance: three points with widths from 0.1 to 0.3 get 0.1, 0.2 and
        // 0.3. A lone point takes t = 0, which avoids dividing by zero.
        float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        widths_[i] = startWidth_ + (endWidth_ - startWidth_) * t;
        colors_[i] = Color::Lerp(startColor_, endColor_, t);
    }
    if (!ribbon_.Build(world_, widths_, colors_, camera.transform().position(), loop_)) return false;
    out.mesh = &ribbon_.mesh();
    // The ribbon is already in world space; the object's matrix would move it twice.
    out.localToWorld = Matrix4x4::identity();
    return true;
}

} // namespace engine
