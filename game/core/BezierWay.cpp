/*
 * Moves objects along quadratic curves, either as entries in a list that OnUpdate steps each frame
 * or as a sequence that steps itself. Both ways build the same record, place the object at the
 * record's t and then let Advance work out the next t from distance over length. Dividing by the
 * measured length is what turns a speed in units per second into progress along the curve. Only
 * the listed flights spin.
 */
#include "game/core/BezierWay.h"

#include <iterator>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/sequence/Awaitables.h"
#include "engine/time/Time.h"
#include "game/core/VectorUtility.h"

namespace {

constexpr float kSpinDegreesPerSecond = 60;
constexpr float kLengthStep = 0.05f;

// B(t) with the start's depth, as the length is measured.
engine::Vector3 FlatPoint(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, float t) {
    engine::Vector3 point = VectorUtility::BaseBezier(p1, p2, p3, t);
    // Giving each sample the same z makes depth cancel out of the distances, so only x-y extent
    // counts towards the length.
    return {point.x, point.y, p1.z};
}

// A path without extent in x-y measures 0; its flight is over at once instead of going NaN.
float FractionTravelled(float distance, float lenght) {
    // Infinity is greater than 1, so Advance ends such a flight on its first call and puts the
    // object on point3.
    return lenght > 0 ? distance / lenght : engine::Mathf::Infinity;
}

BezierWay::BezierProcess Flight(engine::Transform& obj, engine::Vector3 point1, engine::Vector3 point2,
                                engine::Vector3 point3, float speed) {
    BezierWay::BezierProcess process;
    process.transform = &obj;
    process.point1 = point1;
    process.point2 = point2;
    process.point3 = point3;
    process.speed = speed;
    process.lenght = BezierWay::GetLenght(point1, point2, point3);
    return process;
}

void PutOnCurve(const BezierWay::BezierProcess& process) {
    process.transform->SetPosition(VectorUtility::BaseBezier(process.point1, process.point2, process.point3, process.t));
}

} // namespace

void BezierWay::FollowWay(engine::Transform& obj, engine::Vector3 point1, engine::Vector3 point2, engine::Vector3 point3,
                          float speed) {
    BezierProcess process = Flight(obj, point1, point2, point3, speed);
    // The random unit vector is scaled as a whole: its length is 60, while each Euler component
    // gets a share between -60 and 60.
    process.angle = engine::Random::onUnitSphere() * kSpinDegreesPerSecond;
    bezierProcesses.push_back(process);
}

float BezierWay::GetLenght(engine::Vector3 point1, engine::Vector3 point2, engine::Vector3 point3) {
    float lenght = 0;
    engine::Vector3 previous = FlatPoint(point1, point2, point3, 0);
    // Straight chords between samples stand in for the arc. The sampling stops short of t = 1, so
    // the last stretch to point3 is not counted.
    for (float t = kLengthStep; t < 1; t += kLengthStep) {
        engine::Vector3 next = FlatPoint(point1, point2, point3, t);
        lenght += engine::Vector3::Distance(previous, next);
        previous = next;
    }
    return lenght;
}

engine::Sequence BezierWay::Following(engine::Transform& obj, engine::Vector3 point1, engine::Vector3 point2,
                                      engine::Vector3 point3, float speed) {
    BezierProcess process = Flight(obj, point1, point2, point3, speed);
    // The reference is tested again after every wait, so the sequence finishes quietly if the
    // transform has become null between frames.
    while (process.transform) {
        PutOnCurve(process);
        if (!Advance(process, engine::Time::deltaTime())) co_return;
        co_await engine::NextFrame();
    }
}

void BezierWay::OnUpdate() {
    const float deltaTime = engine::Time::deltaTime();
    for (auto it = bezierProcesses.begin(); it != bezierProcesses.end();) {
        BezierProcess& process = *it;
        bool flying = static_cast<bool>(process.transform);
        if (flying) {
            PutOnCurve(process);
            // Scaling by deltaTime keeps the spin rate independent of the frame rate.
            process.transform->SetEulerAngles(process.transform->eulerAngles() + process.angle * deltaTime);
            flying = Advance(process, deltaTime);
        }
        // erase returns the entry after the removed one, so the loop goes on without skipping a
        // flight. An entry whose transform is null is dropped here without being moved.
        it = flying ? std::next(it) : bezierProcesses.erase(it);
    }
}

// With length 10, speed 5 and frames of 0.5 s, distance grows by 2.5 a call, so t runs 0, 0.25,
// 0.5, 0.75, 1 and then 1.25. The sixth call snaps to point3 and returns false. Exactly 1 still
// counts as flying, and the end is reached only with a positive speed unless the length is 0.
bool BezierWay::Advance(BezierProcess& process, float deltaTime) {
    process.t = FractionTravelled(process.distance, process.lenght);
    process.distance += process.speed * deltaTime;
    if (process.t <= 1) return true;
    process.transform->SetPosition(process.point3);
    return false;
}
