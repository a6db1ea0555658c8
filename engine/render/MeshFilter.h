#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh its object's MeshRenderer draws.
class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        ownsMesh_ = false;
    }
    // This filter's own copy, made on first use (an empty mesh when there was none).
    const std::shared_ptr<Mesh>& mesh();

private:
    std::shared_ptr<Mesh> mesh_;
    bool ownsMesh_ = false;
};

} // namespace engine
