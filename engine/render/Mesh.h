#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/RenderResource.h"
#include "engine/render/SharedStream.h"

namespace engine {

// Up to four bones moving a vertex, by index into a skinned renderer's bones.
struct BoneWeight {
    std::array<int, 4> boneIndex{};
    std::array<float, 4> weight{};
};

// How a sub-mesh's indices make primitives; the numbers are those stored in files.
enum class MeshTopology { Triangles = 0, Quads = 2, Lines = 3, LineStrip = 4, Points = 5 };

// What one primitive of the topology takes; 1 where any count does.
size_t IndicesPerPrimitive(MeshTopology topology);

// 16-bit meshes refuse indices above 65535. Meshes are 32-bit unless made 16-bit: those built
// every frame may grow past 65535 vertices.
enum class IndexFormat { UInt16, UInt32 };

// One frame of a blend shape: per vertex, the offsets at full weight of the frame.
struct BlendShapeFrame {
    float weight = 0;
    std::vector<Vector3> deltaVertices, deltaNormals, deltaTangents;
};

struct BlendShape {
    std::string name;
    std::vector<BlendShapeFrame> frames; // by rising weight
};

// Vertex streams and index lists on the CPU; the GPU copy follows version(). Fronts of
// triangles wind clockwise as seen from outside. Rebuilding in place every frame reuses the
// streams' storage while no copy shares them. A copy shares every stream (each sub-mesh's
// indices apart) with its source until either changes it, so a const mesh may be copied from
// several threads at once.
// A reference a getter gave stays good until this mesh changes that stream or dies.
class Mesh final : public RenderResource {
public:
    static constexpr int kUVChannels = 4;

    explicit Mesh(std::string name = "");

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Recomputes the bounds unless told not to (meshes rebuilt every frame whose renderer
    // knows its own bounds).
    void SetVertices(const std::vector<Vector3>& vertices, bool recalculateBounds = true);
    // Takes the list's storage: for a mesh made once from a list built for it.
    void SetVertices(std::vector<Vector3>&& vertices, bool recalculateBounds = true);
    const std::vector<Vector3>& vertices() const { return vertices_.get(); }
    int vertexCount() const { return static_cast<int>(vertices().size()); }
    void SetNormals(const std::vector<Vector3>& normals);
    void SetNormals(std::vector<Vector3>&& normals);
    const std::vector<Vector3>& normals() const { return normals_.get(); }
    void SetTangents(const std::vector<Vector4>& tangents);
    void SetTangents(std::vector<Vector4>&& tangents);
    const std::vector<Vector4>& tangents() const { return tangents_.get(); }
    void SetColors(const std::vector<Color>& colors);
    const std::vector<Color>& colors() const { return colors_.get(); }
    // The same stream as bytes: bytes round-trip, colours round to the nearest byte.
    void SetColors32(const std::vector<Color32>& colors);
    std::vector<Color32> colors32() const;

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
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_.get(); }
    void SetBindPoses(const std::vector<Matrix4x4>& bindPoses);
    const std::vector<Matrix4x4>& bindPoses() const { return bindPoses_.get(); }

    // Blend shapes by name, in the order first added. A frame is refused, with an error, unless
    // each delta list is empty (no offset) or has one entry per vertex, and its weight is above
    // the shape's last frame.
    bool AddBlendShapeFrame(const std::string& shapeName, float weight, std::vector<Vector3> deltaVertices,
                            std::vector<Vector3> deltaNormals, std::vector<Vector3> deltaTangents);
    const std::vector<BlendShape>& blendShapes() const { return blendShapes_.get(); }
    int blendShapeCount() const { return static_cast<int>(blendShapes().size()); }
    // -1 when there is none of that name.
    int GetBlendShapeIndex(const std::string& shapeName) const;
    void ClearBlendShapes();

    IndexFormat indexFormat() const { return indexFormat_; }
    // Refused, with an error, when a sub-mesh holds an index 16 bits cannot.
    bool SetIndexFormat(IndexFormat format);

    int subMeshCount() const { return subMeshCount_; }
    void SetSubMeshCount(int count);
    // Refused, with an error, when the count does not make whole primitives of the topology, an
    // index is outside the vertices or beyond the index format. A sub-mesh past the count grows it.
    bool SetIndices(const std::vector<int>& indices, MeshTopology topology, int subMesh = 0, bool calculateBounds = true);
    const std::vector<int>& indices(int subMesh) const;
    MeshTopology topology(int subMesh) const;
    bool SetTriangles(const std::vector<int>& triangles, int subMesh = 0, bool calculateBounds = true) {
        return SetIndices(triangles, MeshTopology::Triangles, subMesh, calculateBounds);
    }
    // Empty for a sub-mesh of another topology: its indices are not triangles.
    const std::vector<int>& triangles(int subMesh) const;
    // Every triangle sub-mesh's indices in order.
    std::vector<int> triangles() const;

    // Smooth normals: each vertex averages the faces that use it, weighted by their area.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

    // Empties everything; the streams no copy shares keep their storage for a rebuild.
    void Clear();

    // The heap bytes of the streams, indices and blend shapes the mesh refers to, as the
    // allocator counts them; each mesh sharing a stream counts it.
    size_t dataBytes() const;

    // A hint that the mesh is rebuilt often.
    void MarkDynamic() { dynamic_ = true; }
    bool dynamic() const { return dynamic_; }

private:
    // The first subMeshCount_ lists are the sub-meshes; the rest are spare, empty, and keep
    // their storage for a mesh that is cleared and rebuilt. Lists not made yet read as empty.
    struct SubMesh {
        SharedStream<int> indices;
        MeshTopology topology = MeshTopology::Triangles;
    };

    template <typename V>
    void SetUVs(int channel, const std::vector<V>& uvs, int dimension);
    template <typename V>
    void GetUVs(int channel, std::vector<V>& out, int dimension) const;
    bool CheckStreamSize(const char* stream, size_t size) const;
    // Null past the count.
    const SubMesh* FindSubMesh(int subMesh) const;

    std::string name_;
    SharedStream<Vector3> vertices_;
    SharedStream<Vector3> normals_;
    SharedStream<Vector4> tangents_;
    SharedStream<Color> colors_;
    // Tightly packed components, uvDimensions_ of them per vertex.
    std::array<SharedStream<float>, kUVChannels> uvs_;
    std::array<int, kUVChannels> uvDimensions_{};
    SharedStream<BoneWeight> boneWeights_;
    SharedStream<Matrix4x4> bindPoses_;
    SharedStream<SubMesh> subMeshes_;
    int subMeshCount_ = 1;
    IndexFormat indexFormat_ = IndexFormat::UInt32;
    SharedStream<BlendShape> blendShapes_;
    Bounds bounds_;
    bool dynamic_ = false;
};

} // namespace engine
