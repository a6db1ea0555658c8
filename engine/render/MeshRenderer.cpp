/*
 * Supplies a mesh's draw data and world bounds from one cache, which both public methods refresh
 * before reading it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

const Mesh* MeshRenderer::FindMesh() const {
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    return filter_ ? filter_->sharedMesh().get() : nullptr;
}

void MeshRenderer::Refresh() const {
    const Mesh* mesh = FindMesh();
    uint64_t id = mesh ? mesh->resourceId() : 0, version = mesh ? mesh->version() : 0;
    // Versions of two different meshes may be equal, so the id is compared too; the pose counter
    // belongs to no single transform.
    if (cache_.poseChanges == Transform::changeCount() && cache_.meshId == id && cache_.meshVersion == version) return;
    cache_.poseChanges = Transform::changeCount();
    cache_.mesh = mesh;
    cache_.meshId = id;
    cache_.meshVersion = version;
    cache_.localToWorld = transform().localToWorldMatrix();
    cache_.bounds = (mesh ? mesh->bounds() : Bounds()).Transformed(cache_.localToWorld);
}

Bounds MeshRenderer::bounds() const {
    Refresh();
    return cache_.bounds;
}

bool MeshRenderer::PrepareGeometry(const Camera&, Geometry& out) {
    Refresh();
    out.mesh = cache_.mesh;
    // Returning false leaves the matrix in `out` unset, so callers must not use it then.
    if (!out.mesh || out.mesh->vertexCount() == 0) return false;
    out.localToWorld = cache_.localToWorld;
    return true;
}

} // namespace engine
