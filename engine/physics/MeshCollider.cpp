#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

#include <cmath>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/HullShape.h"
#include "engine/physics/ShapeChecks.h"

namespace engine {

static_assert(sizeof(Vector3) == 3 * sizeof(float), "triangle meshes read vertices in place");

// The triangles and their tree, built once per mesh and shared by every scale of it.
struct MeshCollider::TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray arrays;
    btBvhTriangleMeshShape tree;

    TriangleMesh(std::vector<Vector3> v, std::vector<int> i)
        : vertices(std::move(v)), indices(std::move(i)),
          arrays(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                 static_cast<int>(vertices.size()), &vertices[0].x, sizeof(Vector3)),
          tree(&arrays, true) {}
};

namespace {

// A scaled view of a shared triangle tree that keeps the tree alive.
class SharedScaledMeshShape : public btScaledBvhTriangleMeshShape {
public:
    SharedScaledMeshShape(std::shared_ptr<void> owner, btBvhTriangleMeshShape* tree, Vector3 scale)
        : btScaledBvhTriangleMeshShape(tree, ToBullet(scale)), owner_(std::move(owner)) {}

private:
    std::shared_ptr<void> owner_;
};

// Hull points are pulled in by this much so that Bullet's outer margin lands on the surface.
constexpr float kHullMargin = 0.01f;

// The face planes of a computed hull, facing away from its middle.
std::vector<HullShape::Plane> PlanesOf(const btConvexHullComputer& hull) {
    btVector3 middle(0, 0, 0);
    for (int i = 0; i < hull.vertices.size(); ++i) middle += hull.vertices[i] / btScalar(hull.vertices.size());
    std::vector<HullShape::Plane> planes;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const btConvexHullComputer::Edge* edge = first;
        // Newell's normal, sound for any convex polygon.
        btVector3 normal(0, 0, 0), centre(0, 0, 0);
        int corners = 0;
        do {
            const btVector3& a = hull.vertices[edge->getSourceVertex()];
            const btVector3& b = hull.vertices[edge->getTargetVertex()];
            normal += btVector3((a.y() - b.y()) * (a.z() + b.z()), (a.z() - b.z()) * (a.x() + b.x()),
                                (a.x() - b.x()) * (a.y() + b.y()));
            centre += a;
            ++corners;
            edge = edge->getNextEdgeOfFace();
        } while (edge != first && corners <= hull.edges.size());
        if (normal.length2() < 1e-20f) continue;
        normal.normalize();
        centre /= btScalar(corners);
        if (normal.dot(middle - centre) > 0) normal = -normal;
        planes.push_back({normal, -normal.dot(centre)});
    }
    return planes;
}

} // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetConvex(bool convex) {
    if (convex == convex_) return;
    convex_ = convex;
    ShapeChanged();
}

bool MeshCollider::SetMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
    auto refuse = [&](const std::string& why) {
        Log::Error(Format("MeshCollider on '{0}': {1}; the mesh is refused", name(), why));
        vertices_.clear();
        triangles_.clear();
        triangleMesh_.reset();
        ShapeChanged();
        return false;
    };
    if (triangles.size() % 3 != 0)
        return refuse(Format("{0} triangle indices is not a multiple of 3", triangles.size()));
    for (const Vector3& v : vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return refuse("a vertex is not finite");
    for (int index : triangles)
        if (index < 0 || static_cast<size_t>(index) >= vertices.size())
            return refuse(Format("index {0} is outside the {1} vertices", index, vertices.size()));
    vertices_ = vertices;
    triangles_ = triangles;
    triangleMesh_.reset();
    ShapeChanged();
    return true;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) {
    return convex_ ? BuildHull(scale) : BuildTriangles(scale);
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildHull(Vector3 scale) const {
    if (vertices_.size() < 3) return nullptr;
    std::vector<float> scaled;
    scaled.reserve(vertices_.size() * 3);
    for (const Vector3& v : vertices_) {
        Vector3 s = Vector3::Scale(v, scale);
        scaled.insert(scaled.end(), {s.x, s.y, s.z});
    }
    int count = static_cast<int>(vertices_.size());
    btConvexHullComputer exact, shrunk;
    exact.compute(scaled.data(), 3 * sizeof(float), count, 0, 0);
    if (exact.vertices.size() < 3) return nullptr;
    float margin = shrunk.compute(scaled.data(), 3 * sizeof(float), count, kHullMargin, 0.25f);
    const btConvexHullComputer& corners = margin > 0 && shrunk.vertices.size() >= 3 ? shrunk : exact;
    auto shape = std::make_unique<HullShape>();
    for (int i = 0; i < corners.vertices.size(); ++i) shape->addPoint(corners.vertices[i], false);
    shape->recalcLocalAabb();
    shape->setMargin(&corners == &shrunk ? margin : 0.001f);
    shape->planes = PlanesOf(exact);
    return shape;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildTriangles(Vector3 scale) {
    if (triangles_.empty()) return nullptr;
    if (!triangleMesh_) triangleMesh_ = std::make_shared<TriangleMesh>(vertices_, triangles_);
    return std::make_unique<SharedScaledMeshShape>(triangleMesh_, &triangleMesh_->tree, scale);
}

} // namespace engine
