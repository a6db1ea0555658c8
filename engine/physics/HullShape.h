#pragma once

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <memory>
#include <vector>

namespace engine {

// A hull pulled in by its margin (so Bullet's rounded surface lands on the mesh), which keeps
// the planes of the mesh's true hull for exact rays.
class HullShape : public btConvexHullShape {
public:
    // Outward normal and offset: a point p is outside a plane when dot(normal, p) + offset > 0.
    struct Plane {
        btVector3 normal;
        btScalar offset;
    };
    using Planes = std::vector<Plane>;

    // Its corners one by one, its bounds found from them.
    HullShape() = default;
    // Another shape of a hull made before, given the corners, margin and bounds that one came to:
    // for a hull made many times over. It reads the corners where they are, and keeps them.
    HullShape(std::shared_ptr<const std::vector<btVector3>> corners, btScalar margin, const btVector3& low,
              const btVector3& high, std::shared_ptr<const Planes> planes);

    // The bounds around the corners, as Bullet keeps them.
    void GetCornerBounds(btVector3& low, btVector3& high) const { getCachedLocalAabb(low, high); }
    const Planes& planes() const;
    void SetPlanes(std::shared_ptr<const Planes> planes) { planes_ = std::move(planes); }

private:
    std::shared_ptr<const std::vector<btVector3>> corners_;
    std::shared_ptr<const Planes> planes_;
};

} // namespace engine
