#pragma once

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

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

    std::vector<Plane> planes;
};

} // namespace engine
