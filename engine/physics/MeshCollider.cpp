#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <cmath>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/HullCache.h"
#include "engine/physics/ShapeChecks.h"
#include "engine/physics/TriangleTreeCache.h"

namespace engine {

namespace {

// A scaled view of a shared triangle tree that keeps the tree alive.
class SharedScaledMeshShape : public btScaledBvhTriangleMeshShape {
public:
    SharedScaledMeshShape(std::shared_ptr<TriangleTreeCache::Tree> owner, btBvhTriangleMeshShape* tree, Vector3 scale)
        : btScaledBvhTriangleMeshShape(tree, ToBullet(scale)), owner_(std::move(owner)) {}

private:
    std::shared_ptr<TriangleTreeCache::Tree> owner_;
};

} // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetConvex(bool convex) {
    if (convex == convex_) return;
    convex_ = convex;
    if (!tree_) StartTree();
    ShapeChanged();
}

bool MeshCollider::SetMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
    auto refuse = [&](const std::string& why) {
        Log::Error(Format("MeshCollider on '{0}': {1}; the mesh is refused", name(), why));
        vertices_.clear();
        triangles_.clear();
        tree_.reset();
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
    StartTree();
    ShapeChanged();
    return true;
}

void MeshCollider::StartTree() {
    tree_.reset();
    if (!convex_ && !triangles_.empty()) tree_ = TriangleTreeCache::Get(vertices_, triangles_);
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) {
    return convex_ ? BuildHull(scale) : BuildTriangles(scale);
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildHull(Vector3 scale) const {
    std::shared_ptr<const HullCache::Hull> hull = HullCache::Get(vertices_, scale);
    return hull ? HullCache::MakeShape(*hull) : nullptr;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildTriangles(Vector3 scale) {
    if (triangles_.empty()) return nullptr;
    if (!tree_) StartTree();
    return std::make_unique<SharedScaledMeshShape>(tree_, &tree_->shape(), scale);
}

} // namespace engine
