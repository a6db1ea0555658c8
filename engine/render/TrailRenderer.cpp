/*
 * Turns an object's recent path into a ribbon in two steps. Simulate() drops old points, adds new
 * ones and lists them in positions_, oldest first; PrepareGeometry() gives each a width and colour
 * by age and builds the mesh for the given camera. After Simulate(), positions_ matches points_
 * index for index, with at most one extra head position at the end.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DefaultMaterials.h"
#include "engine/time/Time.h"

namespace engine {
TrailRenderer::TrailRenderer() {
    SetSharedMaterial(DefaultMaterials::Line());
    SetShadowCastingMode(ShadowCastingMode::Off);
    SetReceiveShadows(false);
}

void TrailRenderer::SetWidths(float start, float end) {
    widthCurve_ = AnimationCurve::Linear(0, start, 1, end);
    widthMultiplier_ = 1;
}

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[index].position : Vector3::zero();
}

void TrailRenderer::Simulate(float) {
    float now = Time::time();
    // Points are stored in time order, so the first live one ends the expired run: with a life of
    // 5 at time 12, those from before 7 go.
    auto expired = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.time <= time_; });
    points_.erase(points_.begin(), expired);
    head_ = transform().position();
    if (emitting_ && (points_.empty() || Vector3::Distance(points_.back().position, head_) >= minVertexDistance_))
        points_.push_back({head_, now});
    positions_.clear();
    for (const Point& p : points_) positions_.push_back(p.position);
    // Joins the ribbon to the object between two drops.
    if (emitting_ && !positions_.empty() && !(positions_.back() == head_)) positions_.push_back(head_);
    float widest = std::max(widthCurve_.Evaluate(0), widthCurve_.Evaluate(1)) * widthMultiplier_;
    bounds_ = positions_.empty() ? Bounds(head_, Vector3::zero()) : RibbonMesh::PointBounds(positions_, widest);
}

bool TrailRenderer::PrepareGeometry(const Camera& camera, Geometry& out) {
    if (positions_.size() < 2) return false;
    float now = Time::time();
    size_t count = positions_.size();
    widths_.resize(count);
    colors_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // The newest point sits at the head; an extra head point is as young as can be.
        float age = i < points_.size() ? now - points_[i].time : 0.0f;
        // Age 2 of 5 gives 0.4; a life of 0 puts the point at the tail.
        float t = time_ > 0 ? std::clamp(age / time_, 0.0f, 1.0f) : 1.0f;
        widths_[i] = widthCurve_.Evaluate(t) * widthMultiplier_;
        colors_[i] = Color::Lerp(startColor_, endColor_, t);
    }
    if (!ribbon_.Build(positions_, widths_, colors_, camera.transform().position())) return false;
    out.mesh = &ribbon_.mesh();
    // The positions are already in world space.
    out.localToWorld = Matrix4x4::identity();
    return true;
}

} // namespace engine
