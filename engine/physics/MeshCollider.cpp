/*
 * Turns a run-time mesh into a Bullet shape, either a convex hull from HullCache or the triangles
 * themselves from TriangleTreeCache. SetMesh checks the whole mesh before storing it, readies the
 * tree or hull and then reports ShapeChanged; BuildShape picks the path by convex_. The tree
 * serves every scale, while the hull is held for one scale at a time.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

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
    // The Bullet base stores just the raw pointer, so `tree` must be the shape inside `owner`.
    SharedScaledMeshShape(std::shared_ptr<TriangleTreeCache::Tree> owner, btBvhTriangleMeshShape* tree, Vector3 scale)
        : btScaledBvhTriangleMeshShape(tree, ToBullet(scale)), owner_(std::move(owner)) {}

private:
    std::shared_ptr<TriangleTreeCache::Tree> owner_;
};

// The checks of a mesh read every value with no branch on each, so that they vectorise: a large
// mesh is looked over in less time than it takes to copy.
bool AllFinite(const std::vector<Vector3>& vertices) {
    static_assert(sizeof(Vector3) == 3 * sizeof(float), "the coordinates are read as one run of floats");
    // Infinities and NaNs are the floats whose exponent bits are all set.
    constexpr uint32_t kExponent = 0x7f800000u;
    // front() may not be called on an empty vector; the null is never read, as the loop then runs
    // zero times.
    const float* coordinates = vertices.empty() ? nullptr : &vertices.front().x;
    uint32_t nonFinite = 0;
    for (size_t i = 0; i < 3 * vertices.size(); ++i)
        nonFinite |= (std::bit_cast<uint32_t>(coordinates[i]) & kExponent) == kExponent;
    return nonFinite == 0;
}

std::optional<int> FirstIndexOutside(const std::vector<int>& indices, size_t vertexCount) {
    // A negative index reads as a huge one.
    unsigned widest = 0;
    for (int index : indices) widest = std::max(widest, static_cast<unsigned>(index));
    // Without the test for empty, no indices and no vertices would compare 0 < 0, go on to the
    // search and dereference end(). Past this line the search must succeed, as the widest index
    // itself fits its test: with 4 vertices, {0, 1, -1} returns -1.
    if (indices.empty() || widest < vertexCount) return std::nullopt;
    return *std::find_if(indices.begin(), indices.end(), [vertexCount](int index) {
        return index < 0 || static_cast<size_t>(index) >= vertexCount;
    });
}

} // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetConvex(bool convex) {
    if (convex == convex_) return;
    convex_ = convex;
    // A tree from an earlier concave spell still fits, because SetMesh replaces it whenever the
    // mesh changes.
    if (!tree_) StartTree();
    RememberHull();
    ShapeChanged();
}

bool MeshCollider::SetMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
    // A refused mesh also removes the previous one. ShapeChanged comes after everything is
    // cleared, so a rebuild finds the empty state.
    auto refuse = [&](const std::string& why) {
        Log::Error(Format("MeshCollider on '{0}': {1}; the mesh is refused", name(), why));
        vertices_.clear();
        triangles_.clear();
        tree_.reset();
        hull_.reset();
        ShapeChanged();
        return false;
    };
    if (triangles.size() % 3 != 0)
        return refuse(Format("{0} triangle indices is not a multiple of 3", triangles.size()));
    if (!AllFinite(vertices)) return refuse("a vertex is not finite");
    if (auto outside = FirstIndexOutside(triangles, vertices.size()))
        return refuse(Format("index {0} is outside the {1} vertices", *outside, vertices.size()));
    vertices_ = vertices;
    triangles_ = triangles;
    StartTree();
    RememberHull();
    ShapeChanged();
    return true;
}

void MeshCollider::StartTree() {
    // Dropped first, so that a convex or empty mesh ends up with no tree.
    tree_.reset();
    if (!convex_ && !triangles_.empty()) tree_ = TriangleTreeCache::Get(vertices_, triangles_);
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) {
    return convex_ ? BuildHull(scale) : BuildTriangles(scale);
}

// A miss leaves hull_ null, and BuildHull then asks HullCache::Get for it.
void MeshCollider::RememberHull() {
    hullScale_ = Vector3::one();
    hull_ = convex_ && !vertices_.empty() ? HullCache::Find(vertices_, hullScale_) : nullptr;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildHull(Vector3 scale) {
    // The scales are compared bit by bit, so 0 and -0 count as different; that costs one more Get
    // and nothing else.
    if (!hull_ || std::memcmp(&scale, &hullScale_, sizeof scale) != 0) {
        hull_ = HullCache::Get(vertices_, scale);
        hullScale_ = scale;
    }
    return hull_ ? HullCache::MakeShape(hull_) : nullptr;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildTriangles(Vector3 scale) {
    // Must come before StartTree, which leaves tree_ null when there are no triangles, and tree_
    // is dereferenced below.
    if (triangles_.empty()) return nullptr;
    if (!tree_) StartTree();
    return std::make_unique<SharedScaledMeshShape>(tree_, &tree_->shape(), scale);
}

} // namespace engine
