#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Triangle trees built once per triangle mesh and shared: templates give every instance the same
// meshes, and building a tree costs far more than finding it. A large tree is built on the task
// thread from the moment it is first asked for; one needed before that thread has got to it is
// built on the spot. Safe from any thread.
class TriangleTreeCache {
public:
    class Tree {
    public:
        Tree(std::vector<Vector3> vertices, std::vector<int> indices);
        Tree(const Tree&) = delete;
        Tree& operator=(const Tree&) = delete;

        const std::vector<Vector3>& vertices() const { return vertices_; }
        const std::vector<int>& indices() const { return indices_; }
        size_t triangleCount() const { return indices_.size() / 3; }
        // Built by the first caller; one that comes while another thread builds it waits.
        btBvhTriangleMeshShape& shape();

    private:
        const std::vector<Vector3> vertices_;
        const std::vector<int> indices_;
        std::once_flag built_;
        std::optional<btTriangleIndexVertexArray> arrays_;
        std::optional<btBvhTriangleMeshShape> shape_;
    };

    // The tree of these triangles (three indices each, all within the vertices).
    static std::shared_ptr<Tree> Get(const std::vector<Vector3>& vertices, const std::vector<int>& indices);

    // Smaller trees are built on the spot, when first needed.
    static constexpr size_t kTreeOnThreadTriangles = 512;
    // Trees no collider holds are let go once the cache holds more triangles than this.
    static constexpr size_t kMaxTriangles = size_t(1) << 18;
};

} // namespace engine
