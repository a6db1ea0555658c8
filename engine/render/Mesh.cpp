#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace engine {

Mesh::Mesh(std::string name) : name_(std::move(name)), subMeshes_(1) {}

bool Mesh::CheckStreamSize(const char* stream, size_t size) const {
    if (size == 0 || size == vertices_.size()) return true;
    Log::Error(Format("Mesh '{0}': {1} has {2} entries for {3} vertices", name_, stream, size, vertices_.size()));
    return false;
}

void Mesh::SetVertices(const std::vector<Vector3>& vertices, bool recalculateBounds) {
    vertices_.assign(vertices.begin(), vertices.end());
    if (recalculateBounds) RecalculateBounds();
    Touch();
}

void Mesh::SetNormals(const std::vector<Vector3>& normals) {
    if (!CheckStreamSize("normals", normals.size())) return;
    normals_.assign(normals.begin(), normals.end());
    Touch();
}

void Mesh::SetTangents(const std::vector<Vector4>& tangents) {
    if (!CheckStreamSize("tangents", tangents.size())) return;
    tangents_.assign(tangents.begin(), tangents.end());
    Touch();
}

void Mesh::SetColors(const std::vector<Color>& colors) {
    if (!CheckStreamSize("colors", colors.size())) return;
    colors_.assign(colors.begin(), colors.end());
    Touch();
}

void Mesh::SetBoneWeights(const std::vector<BoneWeight>& weights) {
    if (!CheckStreamSize("bone weights", weights.size())) return;
    boneWeights_.assign(weights.begin(), weights.end());
    Touch();
}

void Mesh::SetBindPoses(const std::vector<Matrix4x4>& bindPoses) {
    bindPoses_.assign(bindPoses.begin(), bindPoses.end());
    Touch();
}

template <typename V>
void Mesh::SetUVs(int channel, const std::vector<V>& uvs, int dimension) {
    if (channel < 0 || channel >= kUVChannels) {
        Log::Error(Format("Mesh '{0}': there is no UV channel {1}", name_, channel));
        return;
    }
    if (!CheckStreamSize("uvs", uvs.size())) return;
    UVChannel& target = uvs_[channel];
    target.dimension = uvs.empty() ? 0 : dimension;
    static_assert(sizeof(V) % sizeof(float) == 0);
    // The vector types are plain floats, so the components copy as they lie.
    const float* components = uvs.empty() ? nullptr : &uvs.front().x;
    target.data.assign(components, components + uvs.size() * dimension);
    Touch();
}

template <typename V>
void Mesh::GetUVs(int channel, std::vector<V>& out, int dimension) const {
    out.clear();
    if (channel < 0 || channel >= kUVChannels || uvs_[channel].dimension == 0) return;
    const UVChannel& source = uvs_[channel];
    size_t count = source.data.size() / source.dimension;
    out.resize(count);
    for (size_t i = 0; i < count; ++i)
        for (int c = 0; c < dimension; ++c) out[i][c] = c < source.dimension ? source.data[i * source.dimension + c] : 0.0f;
}

template void Mesh::SetUVs(int, const std::vector<Vector2>&, int);
template void Mesh::SetUVs(int, const std::vector<Vector3>&, int);
template void Mesh::SetUVs(int, const std::vector<Vector4>&, int);
template void Mesh::GetUVs(int, std::vector<Vector2>&, int) const;
template void Mesh::GetUVs(int, std::vector<Vector3>&, int) const;
template void Mesh::GetUVs(int, std::vector<Vector4>&, int) const;

int Mesh::uvDimension(int channel) const {
    return channel >= 0 && channel < kUVChannels ? uvs_[channel].dimension : 0;
}

const std::vector<float>& Mesh::uvData(int channel) const {
    static const std::vector<float> none;
    return channel >= 0 && channel < kUVChannels ? uvs_[channel].data : none;
}

void Mesh::SetSubMeshCount(int count) {
    count = std::max(count, 1);
    if (static_cast<int>(subMeshes_.size()) < count) subMeshes_.resize(count);
    for (int dropped = count; dropped < subMeshCount_; ++dropped) subMeshes_[dropped].clear();
    subMeshCount_ = count;
    Touch();
}

bool Mesh::SetTriangles(const std::vector<int>& triangles, int subMesh, bool calculateBounds) {
    if (subMesh < 0) {
        Log::Error(Format("Mesh '{0}': sub-mesh {1} does not exist", name_, subMesh));
        return false;
    }
    if (triangles.size() % 3 != 0) {
        Log::Error(Format("Mesh '{0}': {1} indices do not make whole triangles", name_, triangles.size()));
        return false;
    }
    for (int index : triangles)
        if (index < 0 || index >= vertexCount()) {
            Log::Error(Format("Mesh '{0}': index {1} is outside the {2} vertices", name_, index, vertexCount()));
            return false;
        }
    if (subMesh >= subMeshCount()) SetSubMeshCount(subMesh + 1);
    subMeshes_[subMesh].assign(triangles.begin(), triangles.end());
    if (calculateBounds) RecalculateBounds();
    Touch();
    return true;
}

const std::vector<int>& Mesh::triangles(int subMesh) const {
    static const std::vector<int> none;
    return subMesh >= 0 && subMesh < subMeshCount() ? subMeshes_[subMesh] : none;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (int subMesh = 0; subMesh < subMeshCount_; ++subMesh)
        all.insert(all.end(), subMeshes_[subMesh].begin(), subMeshes_[subMesh].end());
    return all;
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vector3::zero());
    for (auto& indices : subMeshes_)
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (a >= vertexCount() || b >= vertexCount() || c >= vertexCount()) continue;
            // Clockwise fronts: the unnormalized cross product is the area-weighted face normal.
            Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            normals_[a] += face;
            normals_[b] += face;
            normals_[c] += face;
        }
    for (Vector3& normal : normals_) normal = normal.normalized();
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo.x = std::min(lo.x, v.x), lo.y = std::min(lo.y, v.y), lo.z = std::min(lo.z, v.z);
        hi.x = std::max(hi.x, v.x), hi.y = std::max(hi.y, v.y), hi.z = std::max(hi.z, v.z);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    boneWeights_.clear();
    bindPoses_.clear();
    for (UVChannel& channel : uvs_) {
        channel.dimension = 0;
        channel.data.clear();
    }
    SetSubMeshCount(1);
    subMeshes_[0].clear();
    bounds_ = Bounds();
    Touch();
}

} // namespace engine
