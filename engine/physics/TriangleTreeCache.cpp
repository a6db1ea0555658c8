/*
 * Shares one Bullet triangle tree among callers that ask with equal vertex and index data. Get
 * hashes both arrays, looks for an equal tree in a process-wide table under its mutex, and adds
 * one if there is none. Adding only copies the arrays; the costly build happens in Tree::shape, on
 * the task thread for large meshes or in whichever caller comes first.
 */
#include "engine/physics/TriangleTreeCache.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "engine/core/TaskThread.h"
#include "engine/physics/BytesHash.h"

namespace engine {

static_assert(sizeof(Vector3) == 3 * sizeof(float), "triangle trees read vertices in place");

namespace {

struct Table {
    std::mutex mutex;
    std::unordered_multimap<size_t, std::shared_ptr<TriangleTreeCache::Tree>> trees;
    size_t triangles = 0;
};

// Never destroyed: the task thread may still be building a tree when the process ends.
Table& TheTable() {
    static auto* table = new Table;
    return *table;
}

template <typename T>
std::string_view BytesOf(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

size_t KeyOf(const std::vector<Vector3>& vertices, const std::vector<int>& indices) {
    return CombineHashes(HashBytes(BytesOf(vertices)), HashBytes(BytesOf(indices)));
}

bool Holds(const TriangleTreeCache::Tree& tree, const std::vector<Vector3>& vertices, const std::vector<int>& indices) {
    // The hash only narrows the search; different meshes can share a key, so the full contents
    // decide.
    return BytesOf(tree.vertices()) == BytesOf(vertices) && BytesOf(tree.indices()) == BytesOf(indices);
}

// Expects the table locked.
void LetGoOfUnheldTrees(Table& table) {
    for (auto it = table.trees.begin(); it != table.trees.end();) {
        // A count of one means the table is the only holder. New references to such a tree come
        // only through Get, which needs the same lock, so none can appear during the sweep.
        if (it->second.use_count() > 1) {
            ++it;
            continue;
        }
        table.triangles -= it->second->triangleCount();
        it = table.trees.erase(it);
    }
}

} // namespace

TriangleTreeCache::Tree::Tree(std::vector<Vector3> vertices, std::vector<int> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {}

btBvhTriangleMeshShape& TriangleTreeCache::Tree::shape() {
    std::call_once(built_, [this] {
        // Bullet reads the arrays in place. They are const members of a Tree that can't be copied,
        // declared before the shape, so they outlive it.
        arrays_.emplace(static_cast<int>(triangleCount()), const_cast<int*>(indices_.data()), 3 * sizeof(int),
                        static_cast<int>(vertices_.size()), const_cast<float*>(&vertices_[0].x), sizeof(Vector3));
        // The bounds of the vertices the triangles use, as the shape would find them one support
        // query per direction over every triangle.
        btVector3 lowest(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), highest = -lowest;
        for (int index : indices_) {
            const Vector3& v = vertices_[index];
            lowest.setMin(btVector3(v.x, v.y, v.z));
            highest.setMax(btVector3(v.x, v.y, v.z));
        }
        // Must come before the shape is constructed, since its constructor looks for premade
        // bounds.
        arrays_->setPremadeAabb(lowest, highest);
        shape_.emplace(&*arrays_, true);
    });
    return *shape_;
}

std::shared_ptr<TriangleTreeCache::Tree> TriangleTreeCache::Get(const std::vector<Vector3>& vertices,
                                                               const std::vector<int>& indices) {
    Table& table = TheTable();
    const size_t key = KeyOf(vertices, indices);
    std::shared_ptr<Tree> tree;
    {
        std::lock_guard lock(table.mutex);
        auto [first, last] = table.trees.equal_range(key);
        auto found = std::find_if(first, last, [&](const auto& entry) { return Holds(*entry.second, vertices, indices); });
        if (found != last) return found->second;
        tree = std::make_shared<Tree>(vertices, indices);
        // With 260000 triangles cached, adding 5000 passes the limit of 262144 and starts a sweep.
        // Trees still held stay, so the total may remain above it.
        if (table.triangles + tree->triangleCount() > kMaxTriangles) LetGoOfUnheldTrees(table);
        table.trees.emplace(key, tree);
        table.triangles += tree->triangleCount();
    }
    // Posted after the lock is released. The lambda's own reference keeps the tree alive, and out
    // of the sweep, until the build has run.
    if (tree->triangleCount() >= kTreeOnThreadTriangles) TaskThread::Shared().Post([tree] { tree->shape(); });
    return tree;
}

} // namespace engine
