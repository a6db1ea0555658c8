/*
 * Computes the pose of each row of a foil sheet for a given peel time. Pose finds the curl line
 * through CurlAt, places the rows behind it through Rolled, then tilts and shifts the whole sheet
 * away and finally blends it into the wad. Each stage works on the poses the one before it wrote,
 * so their order matters. The random wad layout is drawn once in the constructor, which makes Pose
 * depend on nothing but the time.
 */
#include "content/phases/FoilPeel.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace Mathf = engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kLeaveTiltDegrees = 65;
constexpr float kLeaveReach = 0.45f;
constexpr float kLeaveDrop = 0.2f;
constexpr float kWadSpread = 0.055f;

float Ease(float from, float to, float t) { return Mathf::SmoothStep(0, 1, Mathf::InverseLerp(from, to, t)); }

Vector3 Rotated(const Quaternion& rotation, Vector3 pivot, Vector3 point) { return pivot + rotation * (point - pivot); }

} // namespace

FoilPeel::FoilPeel(const FoilSheetMesh::Sheet& sheet) : rows_(sheet.rows), facing_(sheet.facing) {
    // The seed comes from the row count alone, so sheets with equally many rows crumple into the
    // same wad and a replay looks the same.
    engine::RandomSource random(static_cast<uint32_t>(rows_.size() * 7919u + 13u));
    for (size_t i = 0; i < rows_.size(); ++i) {
        wadOffsets_.push_back(Vector3(random.Range(-1.0f, 1.0f), random.Range(-0.6f, 0.6f), random.Range(-1.0f, 1.0f)) *
                              kWadSpread);
        wadTurns_.push_back(Quaternion::Euler(random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)));
    }
}

// Interpolates the sheet's frame at a distance along it, from the two rows around that distance.
// Needs at least two rows; beyond either end the clamp holds the end row's frame.
FoilPeel::Curl FoilPeel::CurlAt(float arc) const {
    size_t next = 1;
    while (next + 1 < rows_.size() && rows_[next].arc < arc) ++next;
    const FoilSheetMesh::Row& a = rows_[next - 1];
    const FoilSheetMesh::Row& b = rows_[next];
    // Two rows at the same arc would divide by zero, so the first of them is used.
    float f = b.arc > a.arc ? std::clamp((arc - a.arc) / (b.arc - a.arc), 0.0f, 1.0f) : 0.0f;
    Curl curl;
    curl.arc = arc;
    curl.point = Vector3::LerpUnclamped(a.origin, b.origin, f);
    curl.down = Vector3::LerpUnclamped(a.down, b.down, f).normalized();
    curl.out = Vector3::LerpUnclamped(a.out, b.out, f).normalized();
    // Turning about it takes the sheet's upward run out of the egg.
    curl.axis = Vector3::Cross(-curl.down, curl.out).normalized();
    return curl;
}

// A row behind the curl: round the roll, then bending away on a wider arc, twisting as it goes.
FoilPeel::BonePose FoilPeel::Rolled(const FoilSheetMesh::Row& row, const Curl& curl, float twistWeight) const {
    Quaternion atCurl = Quaternion::LookRotation(curl.out, -curl.down);
    float behind = curl.arc - row.arc;
    // The curl has not reached this row yet, so it keeps its rest pose on the egg.
    if (behind <= 0) return {row.origin, row.rotation, 1};
    float roll = behind / kRollRadius;
    BonePose pose;
    // The first half turn uses up PI * 0.045, about 0.14 of the sheet's length, and ends 0.09 out
    // from the curl point. The part after it starts from that same point and angle, so the sheet
    // has no break there.
    if (roll <= Mathf::PI) {
        pose.position = curl.point + curl.out * (kRollRadius * (1 - std::cos(roll))) - curl.down * (kRollRadius * std::sin(roll));
        pose.rotation = Quaternion::AngleAxis(roll * Mathf::Rad2Deg, curl.axis) * atCurl;
        return pose;
    }
    float past = behind - Mathf::PI * kRollRadius;
    float maxBend = kMaxBendDegrees * Mathf::Deg2Rad;
    // The bend reaches its 125 degrees after about 0.92 of length on the 0.42 radius; what is left
    // runs on straight in the final direction.
    float bend = std::min(past / kBendRadius, maxBend);
    float straight = past - bend * kBendRadius;
    Vector3 start = curl.point + curl.out * (2 * kRollRadius);
    Vector3 direction = curl.down * std::cos(bend) + curl.out * std::sin(bend);
    pose.position = start + (curl.down * std::sin(bend) + curl.out * (1 - std::cos(bend))) * kBendRadius + direction * straight;
    // The twist grows with the distance past the roll and is zero where the roll ends, which keeps
    // the two parts joined.
    Quaternion twist = Quaternion::AngleAxis(kTwistDegreesPerUnit * past * twistWeight, direction);
    pose.rotation = twist * Quaternion::AngleAxis((Mathf::PI - bend) * Mathf::Rad2Deg, curl.axis) * atCurl;
    return pose;
}

void FoilPeel::Pose(float time, std::vector<BonePose>& out) const {
    time = std::clamp(time, 0.0f, 1.0f);
    out.resize(rows_.size());
    float reach = rows_.back().arc * kCurlReach;
    // At time 0.4 this is 0.5, which puts the curl at 0.41 of the sheet's length.
    float curled = Mathf::InverseLerp(0, kCurlEnd, time);
    Curl curl = CurlAt(curled * reach);
    float twistWeight = 0.4f + 0.6f * curled;
    for (size_t i = 0; i < rows_.size(); ++i) out[i] = Rolled(rows_[i], curl, twistWeight);
    if (time <= kCurlEnd) return;

    float leave = Ease(kCurlEnd, kLeaveEnd, time);
    // The tilt turns the sheet as one body about the curl point, so the rolled shape is kept while
    // it moves off.
    Quaternion tilt = Quaternion::AngleAxis(-kLeaveTiltDegrees * leave, curl.axis);
    Vector3 shift = facing_ * (kLeaveReach * leave) + Vector3(0, -kLeaveDrop * leave, 0);
    for (BonePose& pose : out) {
        pose.position = Rotated(tilt, curl.point, pose.position) + shift;
        pose.rotation = tilt * pose.rotation;
    }
    if (time <= kLeaveEnd) return;

    float crumple = Ease(kLeaveEnd, 1, time);
    // The height is dropped before normalizing, so the wad lands at the same distance however far
    // the sheet faces up or down.
    Vector3 ahead = Vector3(facing_.x, 0, facing_.z).normalized();
    Vector3 wad = ahead * kFallenReach + Vector3(0, kFallenHeight, 0);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i].position = Vector3::LerpUnclamped(out[i].position, wad + wadOffsets_[i], crumple);
        out[i].rotation = Quaternion::Slerp(out[i].rotation, wadTurns_[i], crumple);
        // Halfway through the crumple the scale is 0.61, and it ends at 0.22.
        out[i].scale = 1 + (kCrumpledScale - 1) * crumple;
    }
}
