/*
 * Casts a ray against a box, sphere or hull by moving it into the shape's own frame and solving
 * for the distance directly. Boxes and hulls are treated as sets of planes: Clip narrows the
 * stretch of the ray that lies behind them all, and its near end is the hit. Spheres solve a
 * quadratic instead. Each path ends in Entry, which applies the distance limits and turns the
 * normal back to world space.
 */
#include "engine/physics/ExactRaycast.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <cmath>
#include <limits>

#include "engine/physics/BulletMath.h"
#include "engine/physics/HullShape.h"

namespace engine {
namespace {

struct LocalRay {
    btVector3 origin, direction;
};

// Clips the ray against one plane: entering planes raise `enter`, leaving ones lower `leave`.
// False once the ray is known to miss.
bool Clip(const btVector3& normal, btScalar offset, const LocalRay& ray, float& enter, float& leave,
          btVector3& enterNormal) {
    // Signed distance of the origin from the plane, positive on the side the normal points to.
    btScalar outside = normal.dot(ray.origin) + offset;
    btScalar along = normal.dot(ray.direction);
    // A parallel ray never crosses the plane, so it survives only if it already runs on or behind
    // it; this also avoids dividing by zero.
    if (along == 0) return outside <= 0;
    btScalar t = -outside / along;
    if (along < 0) {
        if (t > enter) {
            enter = t;
            enterNormal = normal;
        }
    } else if (t < leave) {
        leave = t;
    }
    return enter <= leave;
}

std::optional<ShapeRayHit> Entry(float enter, float leave, float maxDistance, const btVector3& normal,
                                 const btTransform& placed) {
    // A ray starting inside does not hit the shape it starts in.
    if (enter < 0 || enter > leave || enter > maxDistance) return std::nullopt;
    // The sphere's normal arrives with the length of its radius, hence the normalizing.
    return ShapeRayHit{enter, FromBullet(placed.getBasis() * normal).normalized()};
}

std::optional<ShapeRayHit> RayBox(const btBoxShape& box, const LocalRay& ray, float maxDistance,
                                  const btTransform& placed) {
    btVector3 half = box.getHalfExtentsWithMargin();
    float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
    btVector3 normal(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        btVector3 out(0, 0, 0);
        out[axis] = 1;
        // Each axis gives two opposite planes. For half extents of 1, a ray from (-5, 0, 0) along
        // +X leaves through +X at 6 and enters through -X at 4, so the hit is at 4 with normal
        // (-1, 0, 0).
        if (!Clip(out, -half[axis], ray, enter, leave, normal) || !Clip(-out, -half[axis], ray, enter, leave, normal))
            return std::nullopt;
    }
    return Entry(enter, leave, maxDistance, normal, placed);
}

std::optional<ShapeRayHit> RaySphere(const btSphereShape& sphere, const LocalRay& ray, float maxDistance,
                                     const btTransform& placed) {
    btScalar radius = sphere.getRadius();
    // The quadratic is solved with a leading coefficient of 1, so the direction must have unit
    // length. From (0, 0, -5) along +Z at radius 1, half is -5, outside 24 and the discriminant 1,
    // giving an entry at 4.
    btScalar half = ray.origin.dot(ray.direction);
    btScalar outside = ray.origin.length2() - radius * radius;
    btScalar discriminant = half * half - outside;
    if (outside < 0 || discriminant < 0) return std::nullopt;
    float enter = -half - std::sqrt(discriminant);
    btVector3 normal = ray.origin + ray.direction * enter;
    return Entry(enter, std::numeric_limits<float>::infinity(), maxDistance, normal, placed);
}

std::optional<ShapeRayHit> RayHull(const HullShape& hull, const LocalRay& ray, float maxDistance,
                                   const btTransform& placed) {
    float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
    btVector3 normal(0, 0, 0);
    for (const HullShape::Plane& plane : hull.planes())
        if (!Clip(plane.normal, plane.offset, ray, enter, leave, normal)) return std::nullopt;
    return Entry(enter, leave, maxDistance, normal, placed);
}

} // namespace

bool ExactRaycast(const btCollisionShape& shape, const btTransform& placed, Vector3 origin, Vector3 direction,
                  float maxDistance, std::optional<ShapeRayHit>& hit) {
    // The transpose undoes the basis only if it is a pure rotation. Lengths are then unchanged, so
    // distances found in the local frame hold in the world too.
    const btMatrix3x3& basis = placed.getBasis();
    LocalRay ray{basis.transpose() * (ToBullet(origin) - placed.getOrigin()), basis.transpose() * ToBullet(direction)};
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        hit = RayBox(static_cast<const btBoxShape&>(shape), ray, maxDistance, placed);
        return true;
    case SPHERE_SHAPE_PROXYTYPE:
        hit = RaySphere(static_cast<const btSphereShape&>(shape), ray, maxDistance, placed);
        return true;
    case CONVEX_HULL_SHAPE_PROXYTYPE:
        // Without planes nothing would clip the ray and RayHull would report a miss, so such a
        // hull is declined like an unsupported shape.
        if (auto* hull = dynamic_cast<const HullShape*>(&shape); hull && !hull->planes().empty()) {
            hit = RayHull(*hull, ray, maxDistance, placed);
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace engine
