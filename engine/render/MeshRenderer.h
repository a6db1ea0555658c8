#pragma once

#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws its object's MeshFilter mesh with the object's transform.
class MeshRenderer final : public Renderer {
public:
    Bounds bounds() const override;
    bool PrepareGeometry(const Camera& camera, Geometry& out) override;

private:
    const Mesh* FindMesh() const;
    // The world matrix and bounds, kept while nothing moved and the mesh stayed the same.
    void Refresh() const;

    mutable Ref<MeshFilter> filter_;
    mutable struct {
        unsigned long long poseChanges = ~0ull;
        const Mesh* mesh = nullptr;
        uint64_t meshId = 0;
        uint64_t meshVersion = 0;
        Matrix4x4 localToWorld;
        Bounds bounds;
    } cache_;
};

} // namespace engine
