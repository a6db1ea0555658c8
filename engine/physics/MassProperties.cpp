/*
 * Finds the balance point of a set of shapes and their resistance to turning, for a total mass of
 * 1. The parts are weighed first, then the centre is summed, and last the inertias, which are
 * measured from that centre.
 */
#include "engine/physics/MassProperties.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

// Measured unrotated, in the shape's own axes, so how a part is turned does not change its weight.
Vector3 LocalSize(const btCollisionShape& shape) {
    btTransform identity = btTransform::getIdentity();
    btVector3 min, max;
    shape.getAabb(identity, min, max);
    return FromBullet(max - min);
}

// Solid box of that size: m/12 (b^2 + c^2) about each axis.
Vector3 BoxInertia(Vector3 size, float mass) {
    // A size of (2, 4, 6) with mass 12 squares to (4, 16, 36) and gives (52, 40, 20).
    Vector3 s = Vector3::Scale(size, size);
    return Vector3(s.y + s.z, s.x + s.z, s.x + s.y) * (mass / 12.0f);
}

// The diagonal of R diag(inertia) R^T, then moved by `offset` from the centre of mass.
Vector3 AboutBodyAxes(Vector3 inertia, Quaternion rotation, Vector3 offset, float mass) {
    Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
    Vector3 turned;
    // axes[k] is column k of R, so its squared components share out inertia[k]: a quarter turn
    // about z makes (1, 2, 3) into (2, 1, 3).
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 3; ++k) turned[row] += axes[k][row] * axes[k][row] * inertia[k];
    float squared = offset.sqrMagnitude();
    // Parallel axis theorem: an offset of (3, 0, 0) adds 9 * mass about y and z and nothing about
    // x.
    for (int row = 0; row < 3; ++row) turned[row] += mass * (squared - offset[row] * offset[row]);
    return turned;
}

} // namespace

std::optional<MassProperties> MassProperties::Of(const std::vector<MassPart>& parts) {
    if (parts.empty()) return std::nullopt;
    std::vector<float> weights;
    weights.reserve(parts.size());
    float total = 0;
    for (const MassPart& part : parts) {
        Vector3 size = LocalSize(*part.shape);
        weights.push_back(size.x * size.y * size.z);
        total += weights.back();
    }
    // Flat shapes weigh nothing; share the mass evenly then.
    if (total <= 0) {
        weights.assign(parts.size(), 1.0f);
        total = static_cast<float>(parts.size());
    }
    MassProperties result{};
    for (size_t i = 0; i < parts.size(); ++i) result.centerOfMass += parts[i].position * (weights[i] / total);
    // This needs a loop of its own: the offsets below are wrong until centerOfMass is complete.
    for (size_t i = 0; i < parts.size(); ++i) {
        float mass = weights[i] / total;
        Vector3 inertia;
        if (parts[i].convex) {
            btVector3 local;
            parts[i].shape->calculateLocalInertia(mass, local);
            inertia = FromBullet(local);
        } else {
            inertia = BoxInertia(LocalSize(*parts[i].shape), mass);
        }
        result.unitInertia +=
            AboutBodyAxes(inertia, parts[i].rotation, parts[i].position - result.centerOfMass, mass);
    }
    return result;
}

} // namespace engine
