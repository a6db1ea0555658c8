#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/HullCache.h"
#include "engine/physics/TriangleTreeCache.h"

namespace engine {

// A collider from a run-time mesh. Convex: the hull of its vertices, usable on any body.
// Otherwise the triangles themselves, for static colliders and kinematic bodies only.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    bool convex() const { return convex_; }
    void SetConvex(bool convex);
    // Positions and a triangle list, three indices per triangle. A mesh with a non-finite
    // vertex or an index out of range is refused with an error and the collider is emptied.
    // A large concave mesh's tree is built beside the frames from here on, so that the frame the
    // collider first takes part in does not wait for it; a mesh seen before has its tree already.
    bool SetMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
    bool concave() const override { return !convex_; }

private:
    std::unique_ptr<btCollisionShape> BuildHull(Vector3 scale);
    void RememberHull();
    std::unique_ptr<btCollisionShape> BuildTriangles(Vector3 scale);
    void StartTree();

    bool convex_ = false;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    // Shared with the shapes built from it, so a replaced mesh lives as long as they do.
    std::shared_ptr<TriangleTreeCache::Tree> tree_;
    // The hull last built, and at what scale: a shell of many parts enters the world without a
    // lookup each. Found at the mesh's own scale when the mesh is set, if it was computed before.
    std::shared_ptr<const HullCache::Hull> hull_;
    Vector3 hullScale_;
};

} // namespace engine
