#pragma once

#include <vector>

#include "content/meshes/FoilSheetMesh.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// How a foil sheet comes off the egg as its peel time runs from 0 to 1: a curl line sweeps down
// from the top edge and the sheet behind it rolls back round a small radius, inside out, bends
// away and twists; by kLeaveEnd the whole sheet has left the egg, and by 1 it is crumpled into a
// small wad resting on the sheet's y 0 (kFallenHeight is its middle), out in front of the egg,
// so a wrapper that drops its object to the table leaves the wad lying on it.
class FoilPeel {
public:
    static constexpr float kCurlEnd = 0.8f;
    static constexpr float kLeaveEnd = 0.95f;
    // The curl stops short of the bottom pole, where the meridian turns under the egg; the rest
    // leaves with the whole sheet.
    static constexpr float kCurlReach = 0.82f;
    static constexpr float kRollRadius = 0.045f;
    static constexpr float kBendRadius = 0.42f;
    static constexpr float kMaxBendDegrees = 125;
    static constexpr float kTwistDegreesPerUnit = 55;
    static constexpr float kCrumpledScale = 0.22f;
    static constexpr float kFallenReach = 0.78f;
    static constexpr float kFallenHeight = 0.11f;

    struct BonePose {
        engine::Vector3 position;
        engine::Quaternion rotation;
        float scale = 1;
    };

    explicit FoilPeel(const FoilSheetMesh::Sheet& sheet);

    // One pose a row of the sheet, in the sheet's space; `time` is clamped to [0, 1].
    void Pose(float time, std::vector<BonePose>& out) const;

private:
    struct Curl {
        engine::Vector3 point, down, out, axis;
        float arc = 0;
    };

    Curl CurlAt(float arc) const;
    BonePose Rolled(const FoilSheetMesh::Row& row, const Curl& curl, float twistWeight) const;

    std::vector<FoilSheetMesh::Row> rows_;
    engine::Vector3 facing_;
    // Each row's place and turn in the crumpled wad.
    std::vector<engine::Vector3> wadOffsets_;
    std::vector<engine::Quaternion> wadTurns_;
};
