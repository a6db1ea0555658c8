/*
 * Poses a mesh on the CPU from its bones and keeps the result until something it depends on
 * changes. bounds() and PrepareGeometry() both go through Refresh(), which copies the source mesh
 * when it is new, gathers one matrix per bone slot, then blends the vertices. The order matters:
 * CopyMesh() sets slots_, GatherSkinMatrices() sizes its list by it, and Skin() indexes that list
 * by bone. The setters only clear cache_.skinned, so the work waits for the next query.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Linear blend of the influences' matrices, their weights scaled to sum to 1. False when the
// vertex has no positive weight and so stays where the mesh has it.
bool BlendInfluences(const BoneWeight& influence, const std::vector<Matrix4x4>& skin, Matrix4x4& out) {
    float total = 0;
    for (int k = 0; k < 4; ++k)
        if (influence.weight[k] > 0) total += influence.weight[k];
    if (total <= 0) return false;
    out.m.fill(0);
    for (int k = 0; k < 4; ++k) {
        int bone = influence.boneIndex[k];
        float weight = influence.weight[k];
        if (weight <= 0) continue;
        // Slots cover every index the mesh names; a negative one holds its bind pose.
        const Matrix4x4& matrix = bone >= 0 ? skin[bone] : Matrix4x4::identity();
        // Weights 0.5 and 0.25 total 0.75, so their matrices count for 2/3 and 1/3.
        for (int e = 0; e < 16; ++e) out.m[e] += matrix.m[e] * (weight / total);
    }
    return true;
}

} // namespace

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    reportedMissing_.clear();
    // Forces a new copy and pose even when the same mesh is set again.
    cache_.skinned = false;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    bones_.assign(bones.begin(), bones.end());
    reportedMissing_.clear();
    cache_.skinned = false;
}

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> out;
    for (const Ref<Transform>& bone : bones_) out.push_back(bone.get());
    return out;
}

bool SkinnedMeshRenderer::MeshChanged() const {
    uint64_t id = mesh_ ? mesh_->resourceId() : 0, version = mesh_ ? mesh_->version() : 0;
    return id != cache_.meshId || version != cache_.meshVersion;
}

void SkinnedMeshRenderer::CopyMesh() const {
    cache_.meshId = mesh_ ? mesh_->resourceId() : 0;
    cache_.meshVersion = mesh_ ? mesh_->version() : 0;
    if (!mesh_) {
        skinned_.Clear();
        slots_ = bones_.size();
        return;
    }
    skinned_ = *mesh_;
    skinned_.SetName(mesh_->name() + " (Skinned)");
    skinned_.MarkDynamic();
    // The posed copy is drawn as it stands; only the source is skinned.
    skinned_.SetBoneWeights({});
    skinned_.SetBindPoses({});
    // Enough slots for the bones, the bind poses and the highest weighted index: 2 bones, 3 bind
    // poses and a weight on bone 4 give 5. BlendInfluences() indexes the matrices unchecked and
    // relies on this.
    slots_ = std::max(bones_.size(), mesh_->bindPoses().size());
    int negative = 0;
    for (const BoneWeight& influence : mesh_->boneWeights())
        for (int k = 0; k < 4; ++k) {
            if (influence.weight[k] <= 0) continue;
            // Only the last negative index is kept, so one copy logs at most one of them.
            if (influence.boneIndex[k] < 0) negative = influence.boneIndex[k];
            else slots_ = std::max(slots_, static_cast<size_t>(influence.boneIndex[k]) + 1);
        }
    if (negative < 0) ReportMissingBone(negative);
}

void SkinnedMeshRenderer::ReportMissingBone(long long bone) const {
    // A negative index has no slot to mark, so it is logged on each call.
    if (bone >= 0) {
        size_t slot = static_cast<size_t>(bone);
        if (reportedMissing_.size() <= slot) reportedMissing_.resize(slot + 1, false);
        if (reportedMissing_[slot]) return;
        reportedMissing_[slot] = true;
    }
    Log::Error(Format("SkinnedMeshRenderer on '{0}': bone {1} of mesh '{2}' is missing; its vertices keep their bind pose",
                      gameObject().name(), bone, mesh_ ? mesh_->name() : std::string()));
}

bool SkinnedMeshRenderer::GatherSkinMatrices() const {
    static const std::vector<Matrix4x4> none;
    const std::vector<Matrix4x4>& bindPoses = mesh_ ? mesh_->bindPoses() : none;
    Matrix4x4 toLocal = transform().worldToLocalMatrix();
    gathered_.resize(slots_);
    for (size_t i = 0; i < slots_; ++i) {
        Transform* bone = i < bones_.size() ? bones_[i].get() : nullptr;
        if (!bone || i >= bindPoses.size()) {
            gathered_[i] = Matrix4x4::identity();
            ReportMissingBone(static_cast<long long>(i));
            continue;
        }
        // Read from the right: bind pose into the bone's space, bone to world, world into this
        // object's space.
        gathered_[i] = toLocal * bone->localToWorldMatrix() * bindPoses[i];
    }
    // Sizes are compared first because std::equal reads as many matrices from the second list as
    // the first holds.
    bool moved = gathered_.size() != skinMatrices_.size() ||
                 !std::equal(gathered_.begin(), gathered_.end(), skinMatrices_.begin(),
                             [](const Matrix4x4& a, const Matrix4x4& b) { return a.m == b.m; });
    if (moved) gathered_.swap(skinMatrices_);
    return moved;
}

void SkinnedMeshRenderer::Skin() const {
    // Without weights the copy made by CopyMesh() is drawn as it is.
    if (!mesh_ || mesh_->boneWeights().empty()) return;
    const std::vector<Vector3>& vertices = mesh_->vertices();
    const std::vector<Vector3>& normals = mesh_->normals();
    const std::vector<Vector4>& tangents = mesh_->tangents();
    const std::vector<BoneWeight>& weights = mesh_->boneWeights();
    positions_.resize(vertices.size());
    normals_.resize(normals.size());
    tangents_.resize(tangents.size());
    Matrix4x4 blend;
    for (size_t v = 0; v < vertices.size(); ++v) {
        if (!BlendInfluences(weights[v], skinMatrices_, blend)) {
            positions_[v] = vertices[v];
            if (!normals.empty()) normals_[v] = normals[v];
            if (!tangents.empty()) tangents_[v] = tangents[v];
            continue;
        }
        positions_[v] = blend.MultiplyPoint3x4(vertices[v]);
        // Blended matrices can change a vector's length, so it is scaled back to 1.
        if (!normals.empty()) normals_[v] = blend.MultiplyVector(normals[v]).normalized();
        if (!tangents.empty()) {
            Vector3 direction = blend.MultiplyVector({tangents[v].x, tangents[v].y, tangents[v].z}).normalized();
            tangents_[v] = {direction.x, direction.y, direction.z, tangents[v].w};
        }
    }
    skinned_.SetVertices(positions_);
    skinned_.SetNormals(normals_);
    skinned_.SetTangents(tangents_);
}

void SkinnedMeshRenderer::Refresh() const {
    // Counted so that a bone's loss is noticed even if changeCount() stays the same.
    size_t live = static_cast<size_t>(std::count_if(bones_.begin(), bones_.end(), [](const Ref<Transform>& b) { return b; }));
    bool meshChanged = MeshChanged();
    // changeCount() belongs to the class, not to one bone, so an unrelated move can get past this
    // test; GatherSkinMatrices() then finds no difference and the vertices are left alone.
    if (cache_.skinned && !meshChanged && cache_.poseChanges == Transform::changeCount() && cache_.liveBones == live) return;
    cache_.poseChanges = Transform::changeCount();
    cache_.liveBones = live;
    bool fresh = !cache_.skinned || meshChanged;
    if (fresh) CopyMesh();
    // Gathering must stay on the left: with fresh first, || would skip it and Skin() would use the
    // old mesh's matrices.
    if (GatherSkinMatrices() || fresh) Skin();
    cache_.skinned = true;
    // Renewed even when no vertex was skinned: an object moving together with its bones keeps its
    // local pose but not its place in the world.
    cache_.localToWorld = transform().localToWorldMatrix();
    cache_.bounds = skinned_.bounds().Transformed(cache_.localToWorld);
}

Bounds SkinnedMeshRenderer::bounds() const {
    Refresh();
    return cache_.bounds;
}

bool SkinnedMeshRenderer::PrepareGeometry(const Camera&, Geometry& out) {
    Refresh();
    if (skinned_.vertexCount() == 0) return false;
    out.mesh = &skinned_;
    out.localToWorld = cache_.localToWorld;
    return true;
}

} // namespace engine
