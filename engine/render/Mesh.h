#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/RenderResource.h"

namespace engine {

// Up to four bones moving a vertex, by index into a skinned renderer's bones.
struct BoneWeight {
    std::array<int, 4> boneIndex{};
    std::array<float, 4> weight{};
};

// Vertex streams and index lists on the CPU; the GPU copy follows version(). Fronts of
// triangles wind clockwise as seen from outside. Rebuilding in place every frame reuses the
// streams' storage.
class Mesh final : public RenderResource {
public:
    static constexpr int kUVChannels = 4;

    explicit Mesh(std::string name = "");

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Recomputes the bounds unless told not to (meshes rebuilt every frame whose renderer
    // knows its own bounds).
    void SetVertices(const std::vector<Vector3>& vertices, bool recalculateBounds = true);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    void SetNormals(const std::vector<Vector3>& normals);
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetTangents(const std::vector<Vector4>& tangents);
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void SetColors(const std::vector<Color>& colors);
    const std::vector<Color>& colors() const { return colors_; }

    // Channels 0-3 hold 2, 3 or 4 components per vertex.
    void SetUVs(int channel, const std::vector<Vector2>& uvs) { SetUVs(channel, uvs, 2); }
    void SetUVs(int channel, const std::vector<Vector3>& uvs) { SetUVs(channel, uvs, 3); }
    void SetUVs(int channel, const std::vector<Vector4>& uvs) { SetUVs(channel, uvs, 4); }
    // Components beyond what was set read as 0.
    void GetUVs(int channel, std::vector<Vector2>& out) const { GetUVs(channel, out, 2); }
    void GetUVs(int channel, std::vector<Vector3>& out) const { GetUVs(channel, out, 3); }
    void GetUVs(int channel, std::vector<Vector4>& out) const { GetUVs(channel, out, 4); }
    // 0 when the channel is empty.
    int uvDimension(int channel) const;
    // Tightly packed components of a channel, for uploads.
    const std::vector<float>& uvData(int channel) const;

    // For skinned renderers: the bones moving each vertex, and per bone the matrix from the
    // mesh's space into the bone's space at the pose the mesh was built in.
    void SetBoneWeights(const std::vector<BoneWeight>& weights);
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    void SetBindPoses(const std::vector<Matrix4x4>& bindPoses);
    const std::vector<Matrix4x4>& bindPoses() const { return bindPoses_; }

    int subMeshCount() const { return subMeshCount_; }
    void SetSubMeshCount(int count);
    // Refused, with an error, when the count is not a multiple of 3 or an index is outside the
    // vertices. A sub-mesh past the count grows it.
    bool SetTriangles(const std::vector<int>& triangles, int subMesh = 0, bool calculateBounds = true);
    const std::vector<int>& triangles(int subMesh) const;
    // Every sub-mesh's indices in order.
    std::vector<int> triangles() const;

    // Smooth normals: each vertex averages the faces that use it, weighted by their area.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

    // Empties everything; the streams keep their storage for a rebuild.
    void Clear();

    // A hint that the mesh is rebuilt often.
    void MarkDynamic() { dynamic_ = true; }
    bool dynamic() const { return dynamic_; }

private:
    struct UVChannel {
        int dimension = 0;
        std::vector<float> data;
    };

    template <typename V>
    void SetUVs(int channel, const std::vector<V>& uvs, int dimension);
    template <typename V>
    void GetUVs(int channel, std::vector<V>& out, int dimension) const;
    bool CheckStreamSize(const char* stream, size_t size) const;

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color> colors_;
    std::array<UVChannel, kUVChannels> uvs_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindPoses_;
    // The first subMeshCount_ lists are the sub-meshes; the rest are spare, empty, and keep
    // their storage for a mesh that is cleared and rebuilt.
    std::vector<std::vector<int>> subMeshes_;
    int subMeshCount_ = 1;
    Bounds bounds_;
    bool dynamic_ = false;
};

} // namespace engine
