#pragma once

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// What a distance past either end of a path means.
enum class EndOfPath { Loop, Reverse, Stop };

// A chain of cubic Bezier segments through anchor points, in the local space of whoever holds it.
// Segment i runs from anchor i through controls 2i and 2i+1 to anchor i+1 (anchor 0 again for the
// closing segment of a closed path). Distances are measured along the curve through a length table
// built once at construction.
class BezierPath {
public:
    BezierPath() = default;
    // Controls must number two per segment; otherwise the segments are straight and problem() says
    // why, for whoever took the path from data to report.
    BezierPath(std::vector<Vector3> anchors, std::vector<Vector3> controls, bool closed);
    // A smooth path through the points, its controls placed along each point's tangent.
    explicit BezierPath(std::vector<Vector3> points, bool closed = false);

    Vector3 GetPointAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
    // Unit tangent in the direction of travel of increasing distance.
    Vector3 GetDirectionAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
    // Forward along the tangent, up as close to `up` as it can be.
    Quaternion GetRotationAtDistance(float distance, Vector3 up = Vector3::up(), EndOfPath end = EndOfPath::Loop) const;

    // Point and tangent of one segment at its own parameter t (0..1).
    Vector3 GetPointOnSegment(int segment, float t) const;
    Vector3 GetTangentOnSegment(int segment, float t) const;

    float length() const { return cumulativeLengths_.empty() ? 0.0f : cumulativeLengths_.back(); }
    bool closed() const { return closed_; }
    int segmentCount() const;
    const std::vector<Vector3>& anchors() const { return anchors_; }
    const std::vector<Vector3>& controls() const { return controls_; }
    // Why the controls given were not used; empty when they were.
    const std::string& problem() const { return problem_; }

private:
    struct Location {
        int segment;
        float t;
    };

    void PlaceSmoothControls();
    void PlaceStraightControls();
    void BuildLengthTable();
    float WrapDistance(float distance, EndOfPath end) const;
    Location Locate(float distance, EndOfPath end) const;
    Vector3 EndAnchor(int segment) const;

    std::vector<Vector3> anchors_;
    std::vector<Vector3> controls_;
    bool closed_ = false;
    std::string problem_;
    // Arc length at evenly spaced parameters of every segment, starting with 0.
    std::vector<float> cumulativeLengths_;
};

} // namespace engine
