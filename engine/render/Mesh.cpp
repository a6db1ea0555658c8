/*
 * Holds a mesh's vertex streams, sub-mesh index lists and blend shapes, checks them as they are
 * set, and derives normals, bounds and memory use from them. Vertices come first: the other
 * per-vertex streams, blend shape frames and indices are checked against the current vertex count,
 * and SetVertices does not look back at them. A refused call logs the reason and leaves the mesh
 * as it was; an accepted setter ends in Touch(). Index lists are read through FindSubMesh, which
 * hides lists beyond the current sub-mesh count.
 */
#include "engine/render/Mesh.h"

#include <malloc.h>

#include <algorithm>

#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace engine {

Mesh::Mesh(std::string name) : name_(std::move(name)) {}

// Size 0 passes, so a caller can empty a stream; otherwise it needs one entry per vertex.
bool Mesh::CheckStreamSize(const char* stream, size_t size) const {
    if (size == 0 || size == vertices().size()) return true;
    Log::Error(Format("Mesh '{0}': {1} has {2} entries for {3} vertices", name_, stream, size, vertices().size()));
    return false;
}

void Mesh::SetVertices(const std::vector<Vector3>& vertices, bool recalculateBounds) {
    vertices_.assign(vertices.begin(), vertices.end());
    if (recalculateBounds) RecalculateBounds();
    Touch();
}

void Mesh::SetVertices(std::vector<Vector3>&& vertices, bool recalculateBounds) {
    vertices_.assign(std::move(vertices));
    if (recalculateBounds) RecalculateBounds();
    Touch();
}

void Mesh::SetNormals(std::vector<Vector3>&& normals) {
    if (!CheckStreamSize("normals", normals.size())) return;
    normals_.assign(std::move(normals));
    Touch();
}

void Mesh::SetTangents(std::vector<Vector4>&& tangents) {
    if (!CheckStreamSize("tangents", tangents.size())) return;
    tangents_.assign(std::move(tangents));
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

void Mesh::SetColors32(const std::vector<Color32>& colors) {
    if (!CheckStreamSize("colors", colors.size())) return;
    // Stored as floats in the stream SetColors also fills, so the later of the two calls wins.
    // Every entry is written below, so old contents need not be kept.
    std::vector<Color>& floats = colors_.overwrite();
    floats.resize(colors.size());
    for (size_t i = 0; i < colors.size(); ++i) floats[i] = colors[i].ToColor();
    Touch();
}

std::vector<Color32> Mesh::colors32() const {
    const std::vector<Color>& floats = colors();
    std::vector<Color32> bytes(floats.size());
    for (size_t i = 0; i < floats.size(); ++i) bytes[i] = Color32::FromColor(floats[i]);
    return bytes;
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

// Flattens the vectors into floats: four Vector2 entries become 8 floats with dimension 2. The
// dimension must equal V's component count, since it sets how many floats are read.
template <typename V>
void Mesh::SetUVs(int channel, const std::vector<V>& uvs, int dimension) {
    if (channel < 0 || channel >= kUVChannels) {
        Log::Error(Format("Mesh '{0}': there is no UV channel {1}", name_, channel));
        return;
    }
    if (!CheckStreamSize("uvs", uvs.size())) return;
    // Dimension 0 marks an empty channel; GetUVs returns on it before it would divide by it.
    uvDimensions_[channel] = uvs.empty() ? 0 : dimension;
    static_assert(sizeof(V) % sizeof(float) == 0);
    // The vector types are plain floats, so the components copy as they lie.
    const float* components = uvs.empty() ? nullptr : &uvs.front().x;
    uvs_[channel].assign(components, components + uvs.size() * dimension);
    Touch();
}

// The requested dimension may differ from the stored one: 8 floats stored as pairs give 4 entries,
// read as Vector3 they become (x, y, 0), and a narrower read drops the extra components.
template <typename V>
void Mesh::GetUVs(int channel, std::vector<V>& out, int dimension) const {
    out.clear();
    int stored = uvDimension(channel);
    if (stored == 0) return;
    const std::vector<float>& source = uvData(channel);
    size_t count = source.size() / stored;
    out.resize(count);
    for (size_t i = 0; i < count; ++i)
        for (int c = 0; c < dimension; ++c) out[i][c] = c < stored ? source[i * stored + c] : 0.0f;
}

// The template bodies live in this source file, so these are the vector types other files can link
// against.
template void Mesh::SetUVs(int, const std::vector<Vector2>&, int);
template void Mesh::SetUVs(int, const std::vector<Vector3>&, int);
template void Mesh::SetUVs(int, const std::vector<Vector4>&, int);
template void Mesh::GetUVs(int, std::vector<Vector2>&, int) const;
template void Mesh::GetUVs(int, std::vector<Vector3>&, int) const;
template void Mesh::GetUVs(int, std::vector<Vector4>&, int) const;

int Mesh::uvDimension(int channel) const {
    return channel >= 0 && channel < kUVChannels ? uvDimensions_[channel] : 0;
}

const std::vector<float>& Mesh::uvData(int channel) const {
    static const std::vector<float> none;
    return channel >= 0 && channel < kUVChannels ? uvs_[channel].get() : none;
}

// A strip or point list may have any length, hence 1. A value outside the enum gives 0, which
// SetIndices refuses.
size_t IndicesPerPrimitive(MeshTopology topology) {
    switch (topology) {
    case MeshTopology::Triangles: return 3;
    case MeshTopology::Quads: return 4;
    case MeshTopology::Lines: return 2;
    case MeshTopology::LineStrip:
    case MeshTopology::Points: return 1;
    }
    return 0;
}

namespace {

constexpr int kLargest16BitIndex = 65535;

// As the allocator counts the block: a large one takes whole pages.
template <typename T>
size_t HeapBytes(const std::vector<T>& values) {
    // malloc_usable_size needs the start of a heap block; a vector without capacity has none, so
    // it counts as 0.
    return values.capacity() > 0 ? ::malloc_usable_size(const_cast<T*>(values.data())) : 0;
}

template <typename T>
size_t HeapBytes(const SharedStream<T>& stream) {
    return stream.blockBytes() + HeapBytes(stream.get());
}

const char* TopologyName(MeshTopology topology) {
    switch (topology) {
    case MeshTopology::Triangles: return "triangles";
    case MeshTopology::Quads: return "quads";
    case MeshTopology::Lines: return "lines";
    case MeshTopology::LineStrip: return "a line strip";
    case MeshTopology::Points: return "points";
    }
    return "an unknown topology";
}

} // namespace

// Adds one frame to the named shape, making the shape on first use. Weights must rise within a
// shape: after 50, another 50 or a 30 is refused and 100 is accepted. The checks run before
// edit(), so a refusal changes nothing. Empty delta lists are allowed.
bool Mesh::AddBlendShapeFrame(const std::string& shapeName, float weight, std::vector<Vector3> deltaVertices,
                              std::vector<Vector3> deltaNormals, std::vector<Vector3> deltaTangents) {
    for (const auto* deltas : {&deltaVertices, &deltaNormals, &deltaTangents})
        if (!CheckStreamSize("a blend shape frame", deltas->size())) return false;
    int index = GetBlendShapeIndex(shapeName);
    // back() is valid because a shape is created and given its first frame in the same call. The
    // negated test also refuses a NaN weight here.
    if (index >= 0 && !(weight > blendShapes()[index].frames.back().weight)) {
        Log::Error(Format("Mesh '{0}': blend shape '{1}' has a frame of weight {2} already; a frame of weight {3} "
                          "cannot follow it",
                          name_, shapeName, blendShapes()[index].frames.back().weight, weight));
        return false;
    }
    std::vector<BlendShape>& shapes = blendShapes_.edit();
    if (index < 0) {
        index = blendShapeCount();
        shapes.push_back({shapeName, {}});
    }
    shapes[index].frames.push_back({weight, std::move(deltaVertices), std::move(deltaNormals), std::move(deltaTangents)});
    Touch();
    return true;
}

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
    for (int i = 0; i < blendShapeCount(); ++i)
        if (blendShapes()[i].name == shapeName) return i;
    return -1;
}

void Mesh::ClearBlendShapes() {
    blendShapes_.clear();
    Touch();
}

// Going to 16 bits needs every index of the current sub-meshes to be at most 65535; going to 32
// bits needs no scan.
bool Mesh::SetIndexFormat(IndexFormat format) {
    if (format == IndexFormat::UInt16)
        for (int subMesh = 0; subMesh < subMeshCount_; ++subMesh)
            for (int index : indices(subMesh))
                if (index > kLargest16BitIndex) {
                    Log::Error(Format("Mesh '{0}': index {1} does not fit 16 bits; the mesh stays 32-bit", name_, index));
                    return false;
                }
    indexFormat_ = format;
    Touch();
    return true;
}

// The list array never shrinks here. Going from 3 to 1 empties lists 1 and 2 but keeps their
// slots, so growing again brings back no old indices. Counts below 1 become 1.
void Mesh::SetSubMeshCount(int count) {
    count = std::max(count, 1);
    std::vector<SubMesh>& lists = subMeshes_.edit();
    if (static_cast<int>(lists.size()) < count) lists.resize(count);
    for (int dropped = count; dropped < std::min(subMeshCount_, static_cast<int>(lists.size())); ++dropped) {
        lists[dropped].indices.clear();
        lists[dropped].topology = MeshTopology::Triangles;
    }
    subMeshCount_ = count;
    Touch();
}

bool Mesh::SetIndices(const std::vector<int>& indices, MeshTopology topology, int subMesh, bool calculateBounds) {
    if (subMesh < 0) {
        Log::Error(Format("Mesh '{0}': sub-mesh {1} does not exist", name_, subMesh));
        return false;
    }
    size_t perPrimitive = IndicesPerPrimitive(topology);
    if (perPrimitive == 0 || indices.size() % perPrimitive != 0) {
        Log::Error(Format("Mesh '{0}': {1} indices do not make whole {2}", name_, indices.size(), TopologyName(topology)));
        return false;
    }
    // With 70000 vertices and 16-bit indices the limit is 65535: index 66000 is reported as not
    // fitting 16 bits, 70000 as outside the vertices. Without vertices the limit is -1, so only an
    // empty list passes.
    int largest = indexFormat_ == IndexFormat::UInt16 ? std::min(vertexCount() - 1, kLargest16BitIndex) : vertexCount() - 1;
    for (int index : indices)
        if (index < 0 || index > largest) {
            if (index >= 0 && index < vertexCount())
                Log::Error(Format("Mesh '{0}': index {1} does not fit 16 bits", name_, index));
            else
                Log::Error(Format("Mesh '{0}': index {1} is outside the {2} vertices", name_, index, vertexCount()));
            return false;
        }
    // Grows only after all checks have passed. Setting sub-mesh 2 on a mesh that has one makes the
    // count 3.
    if (subMesh >= subMeshCount()) SetSubMeshCount(subMesh + 1);
    std::vector<SubMesh>& lists = subMeshes_.edit();
    // A fresh mesh has made no list yet.
    if (static_cast<int>(lists.size()) <= subMesh) lists.resize(subMesh + 1);
    SubMesh& target = lists[subMesh];
    target.indices.assign(indices.begin(), indices.end());
    target.topology = topology;
    if (calculateBounds) RecalculateBounds();
    Touch();
    return true;
}

// Both limits matter: the array can be longer than the count after a shrink and shorter on a fresh
// mesh.
const Mesh::SubMesh* Mesh::FindSubMesh(int subMesh) const {
    const std::vector<SubMesh>& lists = subMeshes_.get();
    return subMesh >= 0 && subMesh < subMeshCount_ && subMesh < static_cast<int>(lists.size()) ? &lists[subMesh] : nullptr;
}

const std::vector<int>& Mesh::indices(int subMesh) const {
    static const std::vector<int> none;
    const SubMesh* found = FindSubMesh(subMesh);
    return found ? found->indices.get() : none;
}

MeshTopology Mesh::topology(int subMesh) const {
    const SubMesh* found = FindSubMesh(subMesh);
    return found ? found->topology : MeshTopology::Triangles;
}

// Other topologies give an empty list, which keeps RecalculateNormals from reading quads or lines
// as triangles.
const std::vector<int>& Mesh::triangles(int subMesh) const {
    static const std::vector<int> none;
    return topology(subMesh) == MeshTopology::Triangles ? indices(subMesh) : none;
}

// Joins the lists in sub-mesh order; lists of 6 and 3 indices give 9, with no mark where one ends.
std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (int subMesh = 0; subMesh < subMeshCount_; ++subMesh) {
        const std::vector<int>& list = triangles(subMesh);
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

void Mesh::RecalculateNormals() {
    const std::vector<Vector3>& vertices = this->vertices();
    std::vector<Vector3>& normals = normals_.overwrite();
    // Zeroed first because faces are summed into it. Smoothing follows shared indices; two
    // vertices at one position keep separate sums.
    normals.assign(vertices.size(), Vector3::zero());
    for (int subMesh = 0; subMesh < subMeshCount_; ++subMesh) {
        const std::vector<int>& indices = triangles(subMesh);
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // Indices are checked when set, but SetVertices can shorten the list afterwards, so
            // triangles pointing past the end are skipped. Negative indices were already refused
            // by SetIndices.
            if (a >= vertexCount() || b >= vertexCount() || c >= vertexCount()) continue;
            // Clockwise fronts: the unnormalized cross product is the area-weighted face normal.
            Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            // For (0, 0, 0), (0, 1, 0), (1, 0, 0) the face is (0, 0, -1); a triangle of twice the
            // area gives length 2 and weighs twice as much.
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    for (Vector3& normal : normals) normal = normal.normalized();
    Touch();
}

void Mesh::RecalculateBounds() {
    const std::vector<Vector3>& vertices = this->vertices();
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts from a real vertex; starting from zero would always pull the origin into the box.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo.x = std::min(lo.x, v.x), lo.y = std::min(lo.y, v.y), lo.z = std::min(lo.z, v.z);
        hi.x = std::max(hi.x, v.x), hi.y = std::max(hi.y, v.y), hi.z = std::max(hi.z, v.z);
    }
    bounds_.SetMinMax(lo, hi);
}

size_t Mesh::dataBytes() const {
    // For subMeshes_ and blendShapes_ this covers only their own arrays, so the lists nested
    // inside them are added one by one below.
    size_t bytes = HeapBytes(vertices_) + HeapBytes(normals_) + HeapBytes(tangents_) + HeapBytes(colors_) +
                   HeapBytes(boneWeights_) + HeapBytes(bindPoses_) + HeapBytes(subMeshes_) + HeapBytes(blendShapes_);
    for (const SharedStream<float>& channel : uvs_) bytes += HeapBytes(channel);
    for (const SubMesh& subMesh : subMeshes_.get()) bytes += HeapBytes(subMesh.indices);
    for (const BlendShape& shape : blendShapes()) {
        bytes += HeapBytes(shape.frames);
        for (const BlendShapeFrame& frame : shape.frames)
            bytes += HeapBytes(frame.deltaVertices) + HeapBytes(frame.deltaNormals) + HeapBytes(frame.deltaTangents);
    }
    return bytes;
}

// Empties the data but keeps the name and the index format.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    boneWeights_.clear();
    bindPoses_.clear();
    blendShapes_.clear();
    for (SharedStream<float>& channel : uvs_) channel.clear();
    uvDimensions_.fill(0);
    SetSubMeshCount(1);
    // SetSubMeshCount(1) empties only the lists it drops, so list 0 is reset by hand; it exists
    // because that call made room for it.
    SubMesh& first = subMeshes_.edit()[0];
    first.indices.clear();
    first.topology = MeshTopology::Triangles;
    bounds_ = Bounds();
    Touch();
}

} // namespace engine
