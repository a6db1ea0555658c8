#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws its mesh bent by bones: each vertex follows up to four bones by its weights, from the
// mesh's bind poses. The pose is skinned on the CPU, in this object's space, and only again once
// a bone (relative to this object) or the mesh has changed. A destroyed or missing bone holds its
// vertices at their bind pose, with an error.
class SkinnedMeshRenderer final : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // Indexed by the mesh's bone weights and bind poses.
    void SetBones(const std::vector<Transform*>& bones);
    std::vector<Transform*> bones() const;

    // The pose last skinned, in this object's space.
    const Mesh& skinnedMesh() const { return skinned_; }

    Bounds bounds() const override;
    bool PrepareGeometry(const Camera& camera, Geometry& out) override;

private:
    void Refresh() const;
    bool MeshChanged() const;
    // Takes the shared mesh's streams and sub-meshes, and counts the bone slots its weights name.
    void CopyMesh() const;
    // Each bone's matrix from the bind pose into this object's space; true when one differs from
    // the pose last skinned.
    bool GatherSkinMatrices() const;
    // Once per slot until the bones or the mesh are set again.
    void ReportMissingBone(long long bone) const;
    void Skin() const;

    std::shared_ptr<Mesh> mesh_;
    std::vector<Ref<Transform>> bones_;
    mutable Mesh skinned_;
    mutable std::vector<Matrix4x4> skinMatrices_;
    mutable std::vector<Matrix4x4> gathered_;
    mutable std::vector<bool> reportedMissing_;
    mutable std::vector<Vector3> positions_;
    mutable std::vector<Vector3> normals_;
    mutable std::vector<Vector4> tangents_;
    mutable size_t slots_ = 0;
    mutable struct {
        unsigned long long poseChanges = ~0ull;
        uint64_t meshId = 0;
        uint64_t meshVersion = 0;
        size_t liveBones = 0;
        bool skinned = false;
        Matrix4x4 localToWorld;
        Bounds bounds;
    } cache_;
};

} // namespace engine
