#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <atomic>
#include <cmath>
#include <future>

#include "engine/core/TaskThread.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/HullCache.h"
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

} // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetConvex(bool convex) {
    if (convex == convex_) return;
    convex_ = convex;
    if (!triangleMesh_) StartTree();
    ShapeChanged();
}

bool MeshCollider::SetMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
    auto refuse = [&](const std::string& why) {
        Log::Error(Format("MeshCollider on '{0}': {1}; the mesh is refused", name(), why));
        vertices_.clear();
        triangles_.clear();
        triangleMesh_.reset();
        pendingTree_.reset();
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
    StartTree();
    ShapeChanged();
    return true;
}

// A tree to be built once, by the task thread or, when it is needed before that thread has got
// to it, on the spot: a collider never waits behind the other trees in the queue.
struct MeshCollider::PendingTree {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::atomic<bool> taken{false};
    std::promise<std::shared_ptr<TriangleMesh>> built;
    std::shared_future<std::shared_ptr<TriangleMesh>> tree = built.get_future().share();

    PendingTree(std::vector<Vector3> v, std::vector<int> i) : vertices(std::move(v)), indices(std::move(i)) {}

    void BuildUnlessTaken() {
        if (taken.exchange(true)) return;
        built.set_value(std::make_shared<TriangleMesh>(std::move(vertices), std::move(indices)));
    }
};

void MeshCollider::StartTree() {
    pendingTree_.reset();
    if (convex_ || triangles_.size() / 3 < kTreeOnThreadTriangles) return;
    pendingTree_ = std::make_shared<PendingTree>(vertices_, triangles_);
    TaskThread::Shared().Post([pending = pendingTree_] { pending->BuildUnlessTaken(); });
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
    if (!triangleMesh_ && pendingTree_) {
        pendingTree_->BuildUnlessTaken();
        triangleMesh_ = pendingTree_->tree.get();
    }
    if (!triangleMesh_) triangleMesh_ = std::make_shared<TriangleMesh>(vertices_, triangles_);
    pendingTree_.reset();
    return std::make_unique<SharedScaledMeshShape>(triangleMesh_, &triangleMesh_->tree, scale);
}

} // namespace engine
