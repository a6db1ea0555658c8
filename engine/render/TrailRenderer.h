#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/render/Renderer.h"
#include "engine/render/RibbonMesh.h"

namespace engine {

// A ribbon behind a moving object: a point is dropped each time it has moved
// minVertexDistance, and each point lives `time` seconds. Width (curve times multiplier) and
// colour run from the head (0) to the tail (1) by the points' age.
class TrailRenderer final : public Renderer {
public:
    TrailRenderer();

    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
    const AnimationCurve& widthCurve() const { return widthCurve_; }
    void SetWidthCurve(AnimationCurve curve) { widthCurve_ = std::move(curve); }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float multiplier) { widthMultiplier_ = multiplier; }
    // A straight curve from the head's width to the tail's.
    void SetWidths(float start, float end);
    Color startColor() const { return startColor_; }
    Color endColor() const { return endColor_; }
    void SetColors(Color start, Color end) {
        startColor_ = start;
        endColor_ = end;
    }
    bool emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }

    // Drops every point.
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;

    Bounds bounds() const override { return bounds_; }
    bool PrepareGeometry(const Camera& camera, Geometry& out) override;

protected:
    void Simulate(float deltaTime) override;

private:
    struct Point {
        Vector3 position;
        float time;
    };

    float time_ = 5;
    float minVertexDistance_ = 0.1f;
    AnimationCurve widthCurve_ = AnimationCurve::Constant(0, 1, 1);
    float widthMultiplier_ = 1;
    Color startColor_ = Color::white();
    Color endColor_ = Color(1, 1, 1, 0);
    bool emitting_ = true;

    std::vector<Point> points_;
    Vector3 head_;
    Bounds bounds_;
    RibbonMesh ribbon_;
    std::vector<Vector3> positions_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

} // namespace engine
