/*
 * Declares a renderer that keeps a line's points and style and produces its mesh per camera. The
 * setters only store values; nothing is built until PrepareGeometry runs, so changes made between
 * two calls show in the next one.
 */
#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/RibbonMesh.h"

namespace engine {

// A camera-facing line through positions, in world space or in the object's own space.
// Width and colour blend from the first position to the last.
class LineRenderer final : public Renderer {
public:
    LineRenderer();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Negative counts become 0; growing keeps the existing points, shrinking drops the tail.
    void SetPositionCount(int count);
    const std::vector<Vector3>& positions() const { return positions_; }
    void SetPositions(const std::vector<Vector3>& positions) { positions_.assign(positions.begin(), positions.end()); }
    // Out-of-range indices are ignored.
    void SetPosition(int index, Vector3 position);
    // An out-of-range index reads as zero.
    Vector3 GetPosition(int index) const;

    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void SetWidths(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    Color startColor() const { return startColor_; }
    Color endColor() const { return endColor_; }
    void SetColors(Color start, Color end) {
        startColor_ = start;
        endColor_ = end;
    }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    Bounds bounds() const override;
    bool PrepareGeometry(const Camera& camera, Geometry& out) override;

private:
    // Overwrites out with the points in world space, transforming them only when useWorldSpace_ is
    // false.
    void WorldPositions(std::vector<Vector3>& out) const;

    std::vector<Vector3> positions_;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    bool useWorldSpace_ = true;
    bool loop_ = false;

    RibbonMesh ribbon_;
    // Scratch refilled by both bounds() and PrepareGeometry; mutable because bounds() is const.
    // Neither may rely on what the other left.
    mutable std::vector<Vector3> world_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

} // namespace engine
