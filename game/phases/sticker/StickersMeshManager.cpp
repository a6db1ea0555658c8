/*
 * Keeps a numbered store of meshes, one file per number, with the count in the preference store
 * and the loaded meshes in memory. Initialize reads the count, then each file from 0 upwards;
 * AddSticker, GetMesh and SaveLastStickers call it first, so the first use loads everything.
 * Adding a mesh takes the next number, queues a file write and stores the raised count. Encode and
 * Reader are the two halves of one binary format: a fixed header with the positions, then chunks
 * tagged by one byte up to an end chunk. A change to either half needs its match in the other.
 */
#include "game/phases/sticker/StickersMeshManager.h"

#include <malloc.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <span>
#include <string>
#include <utility>

#include "engine/core/EngineSystem.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"

static_assert(std::endian::native == std::endian::little, "sticker files are read and written as they lie in memory");
// PutAll and GetArray copy whole arrays of these types as raw bytes, so padding inside either type
// would end up in the files and shift every value after it.
static_assert(sizeof(engine::Vector3) == 3 * sizeof(float) && sizeof(engine::Vector4) == 4 * sizeof(float));

// Held by the world, which in the game lasts for the process, scene loads included; a test
// world has its own.
struct StickersMeshManager::State : engine::EngineSystem {
    // Set at the start of Initialize, so a store that turns out empty counts as initialized too
    // and is not looked up again.
    bool _initialized = false;
    // Both the number of stickers and the next number to hand out: at 3, the numbers 0, 1 and 2
    // are taken and the next sticker becomes 3.
    int _lastIndex = 0;
    // By number, 0 to _lastIndex − 1: one pointer each, for a store that grows every level.
    std::vector<std::shared_ptr<engine::Mesh>> _meshes;
    // Empty until Initialize fills it in, so no sticker path may be built before that.
    std::filesystem::path StickersFolder;
};

namespace {

// The first four bytes of every file. A file that starts otherwise gives no mesh and no error in
// the log.
constexpr uint32_t kMagic = 0x6873654D;
// The stored count is found by this key alone. Under another key an existing store would count
// from 0 again and write over its own files.
constexpr const char* kCounterKey = "stickersMeshIndex";
// Far above any projected patch; a file beyond it is not read at all.
constexpr size_t kMaxFileBytes = size_t(64) << 20;

// These values are the bytes in the files, so renumbering one makes stored stickers unreadable. UV
// channels share a range: channel 2 is stored as FirstUV + 2, which is 8.
enum class ChunkId : uint8_t {
    End = 0,
    Name = 1,
    Normals = 2,
    Tangents = 3,
    Colors = 4,
    BoneWeights = 5,
    FirstUV = 6,
    LastUV = 9,
    SubMesh = 10,
    BindPoses = 11,
    BlendShape = 12,
};

// Grows a byte buffer with values in their memory layout. Put and PutAll suit only plain types
// without pointers or padding, since they copy the object's bytes as they stand.
class ByteWriter {
public:
    template <typename T>
    void Put(T value) {
        const auto* raw = reinterpret_cast<const uint8_t*>(&value);
        bytes_.insert(bytes_.end(), raw, raw + sizeof(T));
    }
    template <typename T>
    void PutAll(const std::vector<T>& values) {
        const auto* raw = reinterpret_cast<const uint8_t*>(values.data());
        bytes_.insert(bytes_.end(), raw, raw + values.size() * sizeof(T));
    }
    // The length goes first, seven bits to a byte, lowest bits first, with the top bit set while
    // more follow. A length of 300 becomes 0xAC 0x02: 300 & 0x7F is 44, plus 0x80, then 300 >> 7
    // is 2. An empty string is a single 0.
    void PutString(const std::string& text) {
        for (size_t length = text.size();; length >>= 7) {
            uint8_t low = length & 0x7F;
            if (length < 0x80) {
                Put<uint8_t>(low);
                break;
            }
            Put<uint8_t>(low | 0x80);
        }
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    // A delta list shorter than the mesh is filled up with zeros, because the reader expects three
    // vectors for every vertex of every frame and has no way to see that one is absent.
    void PutDeltas(const std::vector<engine::Vector3>& deltas, size_t vertex) {
        Put(vertex < deltas.size() ? deltas[vertex] : engine::Vector3::zero());
    }
    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// 4 when any coordinate has a w, else 3 when any has a z, else 2.
uint8_t UVComponents(const engine::Mesh& mesh, int channel) {
    int dimension = mesh.uvDimension(channel);
    const std::vector<float>& data = mesh.uvData(channel);
    uint8_t components = 2;
    // Data of one or two dimensions skips the loop and gives 2. A z only raises the answer to 3
    // and the search goes on, since a later w can still make it 4.
    for (size_t i = 0; dimension > 2 && i < data.size(); i += dimension) {
        if (dimension == 4 && data[i + 3] != 0) return 4;
        if (data[i + 2] != 0) components = 3;
    }
    return components;
}

// The fewest bytes that hold the largest index: 255 still takes 1, 256 takes 2, 65535 takes 2 and
// 65536 takes 4. One large index widens the whole sub-mesh.
uint8_t IndexWidth(const std::vector<int>& indices) {
    int largest = 0;
    for (int index : indices) largest = std::max(largest, index);
    return largest <= 255 ? 1 : (largest < 65536 ? 2 : 4);
}

// The byte is checked before it is cast to the enum. The value 1 is refused along with everything
// above 5.
bool IsTopology(uint8_t value) {
    return value == 0 || (value >= 2 && value <= 5);
}

} // namespace

// Reads one mesh from a file's bytes. Every count is checked against the bytes left before
// anything is made of that size, so a hostile file allocates no more than it holds.
class StickersMeshManager::Reader {
public:
    // Keeps only a view, so the bytes must outlive the reader. The read position and vertex count
    // belong to one pass, so each file needs a reader of its own.
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // None for a wrong magic (problem left empty) or a corrupt file (problem says why).
    std::shared_ptr<engine::Mesh> Read(std::string& problem) {
        try {
            return ReadMesh();
        } catch (const Corrupt& corrupt) {
            problem = corrupt.reason;
            return nullptr;
        }
    }

private:
    // Thrown from any depth of the parse and caught in Read, so the half-built mesh is dropped and
    // no exception reaches the caller.
    struct Corrupt {
        std::string reason;
    };

    std::shared_ptr<engine::Mesh> ReadMesh() {
        if (Get<uint32_t>("its magic") != kMagic) return nullptr;
        auto mesh = std::make_shared<engine::Mesh>();
        // Read before anything else of the mesh, because each per-vertex array below takes its
        // length from it. The count is held to the bytes left: with 120 bytes remaining, at most
        // 10 positions of 12 bytes are accepted.
        vertexCount_ = Count("vertex count", sizeof(engine::Vector3));
        mesh->SetIndexFormat(vertexCount_ >= 65535 ? engine::IndexFormat::UInt32 : engine::IndexFormat::UInt16);
        int32_t subMeshCount = Get<int32_t>("its sub-mesh count");
        // Sub-meshes without indices take no bytes; more of them than the file has bytes is not a mesh.
        if (subMeshCount < 0 || static_cast<size_t>(subMeshCount) > bytes_.size())
            throw Corrupt{engine::Format("it has a sub-mesh count of {0}", subMeshCount)};
        mesh->SetVertices(GetArray<engine::Vector3>(vertexCount_, "positions"));
        mesh->SetSubMeshCount(subMeshCount);
        int subMesh = 0;
        // Each turn takes at least one byte, so the loop ends at the end chunk or by throwing when
        // the bytes run out. Anything after the end chunk is ignored.
        for (;;) {
            auto chunk = Get<ChunkId>("its end chunk");
            switch (chunk) {
            case ChunkId::End: return mesh;
            case ChunkId::Name: mesh->SetName(GetString("its name")); break;
            case ChunkId::Normals: mesh->SetNormals(GetArray<engine::Vector3>(vertexCount_, "normals")); break;
            case ChunkId::Tangents: mesh->SetTangents(GetArray<engine::Vector4>(vertexCount_, "tangents")); break;
            case ChunkId::Colors: mesh->SetColors32(GetArray<engine::Color32>(vertexCount_, "colours")); break;
            case ChunkId::BoneWeights: mesh->SetBoneWeights(GetBoneWeights()); break;
            // The chunk carries no number of its own: sub-meshes are numbered in the order in
            // which their chunks appear.
            case ChunkId::SubMesh: ReadSubMesh(*mesh, subMesh++); break;
            case ChunkId::BindPoses: mesh->SetBindPoses(GetBindPoses()); break;
            case ChunkId::BlendShape: ReadBlendShape(*mesh); break;
            default:
                if (chunk >= ChunkId::FirstUV && chunk <= ChunkId::LastUV)
                    ReadUVs(*mesh, static_cast<int>(chunk) - static_cast<int>(ChunkId::FirstUV));
                // Ids the format does not know are a single byte each.
                break;
            }
        }
    }

    // The component count picks the vector type, and with it how many bytes are taken per vertex.
    // Any other count empties the channel and takes no further bytes.
    void ReadUVs(engine::Mesh& mesh, int channel) {
        switch (Get<uint8_t>("a UV component count")) {
        case 2: mesh.SetUVs(channel, GetArray<engine::Vector2>(vertexCount_, "UVs")); break;
        case 3: mesh.SetUVs(channel, GetArray<engine::Vector3>(vertexCount_, "UVs")); break;
        case 4: mesh.SetUVs(channel, GetArray<engine::Vector4>(vertexCount_, "UVs")); break;
        default: mesh.SetUVs(channel, std::vector<engine::Vector2>()); break;
        }
    }

    void ReadSubMesh(engine::Mesh& mesh, int subMesh) {
        uint8_t topologyByte = Get<uint8_t>("a sub-mesh topology");
        if (!IsTopology(topologyByte))
            throw Corrupt{engine::Format("sub-mesh {0} has topology {1}", subMesh, int(topologyByte))};
        auto topology = static_cast<engine::MeshTopology>(topologyByte);
        int32_t count = Get<int32_t>("a sub-mesh index count");
        uint8_t width = Get<uint8_t>("a sub-mesh index width");
        if (width != 1 && width != 2 && width != 4)
            throw Corrupt{engine::Format("sub-mesh {0} has indices {1} bytes wide", subMesh, int(width))};
        // Refuses a negative count before it is used as a size below, and makes sure that Decode,
        // which has no checks of its own, stays within the file.
        CheckCount(count, width, "indices");
        // An index list has to divide evenly into primitives: with three indices to each, 6 pass
        // and 7 are refused.
        if (static_cast<size_t>(count) % engine::IndicesPerPrimitive(topology) != 0)
            throw Corrupt{engine::Format("sub-mesh {0} has {1} indices, not whole primitives", subMesh, count)};
        std::vector<int> indices(count);
        auto [lowest, highest] = width == 1 ? Decode<uint8_t>(indices)
                                            : (width == 2 ? Decode<uint16_t>(indices) : Decode<int32_t>(indices));
        // If the lowest and highest index are in range, so are all between them. Only 4-byte
        // indices can come out negative. With no vertices even index 0 is refused, while an empty
        // list passes.
        for (int index : {lowest, highest})
            if (count > 0 && (index < 0 || index >= vertexCount_))
                throw Corrupt{engine::Format("sub-mesh {0} has index {1} outside the {2} vertices", subMesh, index,
                                             vertexCount_)};
        mesh.SetIndices(indices, topology, subMesh, false);
    }

    std::vector<engine::BoneWeight> GetBoneWeights() {
        // Four influences of 8 bytes make 32 bytes per vertex. They are checked together before
        // the allocation, so the reads in the loop cannot run out and need no description for an
        // error.
        CheckCount(vertexCount_, 4 * (sizeof(int32_t) + sizeof(float)), "bone weights");
        std::vector<engine::BoneWeight> weights(vertexCount_);
        for (engine::BoneWeight& weight : weights)
            for (int influence = 0; influence < 4; ++influence) {
                weight.boneIndex[influence] = Get<int32_t>("");
                weight.weight[influence] = Get<float>("");
            }
        return weights;
    }

    std::vector<engine::Matrix4x4> GetBindPoses() {
        // Sixteen floats per matrix, row by row, in the same order as Encode writes them. Swapping
        // the two loops on one side only would transpose every pose.
        int32_t count = Count("bind pose count", 16 * sizeof(float));
        std::vector<engine::Matrix4x4> poses(count);
        for (engine::Matrix4x4& pose : poses)
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 4; ++column) pose(row, column) = Get<float>("");
        return poses;
    }

    void ReadBlendShape(engine::Mesh& mesh) {
        std::string name = GetString("a blend shape name");
        // One frame is a weight and three vectors per vertex, so 10 vertices make 4 + 10 * 36 =
        // 364 bytes. Checking the frame count against this covers every read in the loops below.
        size_t frameBytes = sizeof(float) + static_cast<size_t>(vertexCount_) * 3 * sizeof(engine::Vector3);
        int32_t frames = Count("blend shape frame count", frameBytes);
        for (int frame = 0; frame < frames; ++frame) {
            float weight = Get<float>("");
            std::vector<engine::Vector3> positions(vertexCount_), normals(vertexCount_), tangents(vertexCount_);
            for (int vertex = 0; vertex < vertexCount_; ++vertex) {
                positions[vertex] = Get<engine::Vector3>("");
                normals[vertex] = Get<engine::Vector3>("");
                tangents[vertex] = Get<engine::Vector3>("");
            }
            int shape = mesh.GetBlendShapeIndex(name);
            // Weights must rise strictly within a shape. The negated comparison also refuses a NaN
            // after the first frame. A later chunk with the same name continues that shape, so its
            // weights must go on rising too.
            if (shape >= 0 && !(weight > mesh.blendShapes()[shape].frames.back().weight))
                throw Corrupt{engine::Format("blend shape '{0}' has frame weights out of order", name)};
            mesh.AddBlendShapeFrame(name, weight, std::move(positions), std::move(normals), std::move(tangents));
        }
    }

    // Fixed-size values are read here and the position moves only once they are known to fit. The
    // copy by memcpy is needed because a value may start at any byte, aligned or not.
    template <typename T>
    T Get(const char* what) {
        if (left() < sizeof(T)) throw Corrupt{std::string("it ends before ") + (*what ? what : "its end chunk")};
        T value;
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }

    // Indices as stored, widened, and the lowest and highest of them; the caller has checked
    // that they are all in the file.
    template <typename Stored>
    std::pair<int, int> Decode(std::vector<int>& indices) {
        const uint8_t* at = bytes_.data() + at_;
        // Both start at 0, so the lowest is never above 0 and the highest never below it. That
        // changes nothing for the caller's range check, as 0 is valid wherever there is a vertex.
        int lowest = 0, highest = 0;
        for (int& index : indices) {
            Stored value;
            std::memcpy(&value, at, sizeof(Stored));
            // The stored type is unsigned for 1 and 2 bytes, so a byte of 200 widens to 200 and
            // not to a negative number.
            index = value;
            lowest = std::min(lowest, index);
            highest = std::max(highest, index);
            at += sizeof(Stored);
        }
        at_ += indices.size() * sizeof(Stored);
        return {lowest, highest};
    }

    template <typename T>
    std::vector<T> GetArray(int32_t count, const char* what) {
        CheckCount(count, sizeof(T), what);
        std::vector<T> values(count);
        // An empty vector may have a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (count == 0) return values;
        std::memcpy(values.data(), bytes_.data() + at_, count * sizeof(T));
        at_ += count * sizeof(T);
        return values;
    }

    // An int32 count of items of `itemBytes` each, all of them still in the file.
    int32_t Count(const char* what, size_t itemBytes) {
        int32_t count = Get<int32_t>(what);
        CheckCount(count, itemBytes, what);
        return count;
    }

    // Divides the bytes left instead of multiplying the count, so a huge count cannot overflow and
    // slip through. With 100 bytes left and items of 12, 8 fit and 9 are refused.
    void CheckCount(int32_t count, size_t itemBytes, const char* what) {
        if (count < 0 || (itemBytes > 0 && static_cast<size_t>(count) > left() / itemBytes))
            throw Corrupt{engine::Format("its {0} ({1} of {2} bytes) do not fit the {3} bytes left", what, count,
                                         itemBytes, left())};
    }

    // A ULEB128 byte count of at most 5 groups, then UTF-8.
    std::string GetString(const char* what) {
        uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Groups are taken at shifts 0, 7, 14, 21 and 28. A fifth byte that still announces
            // another one is refused here, before the shift can grow past the width of the result.
            if (shift > 28) throw Corrupt{std::string("the length of ") + what + " runs on"};
            uint8_t group = Get<uint8_t>(what);
            length |= static_cast<uint64_t>(group & 0x7F) << shift;
            if (!(group & 0x80)) break;
        }
        if (length > left()) throw Corrupt{std::string("it ends inside ") + what};
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return text;
    }

    size_t left() const { return bytes_.size() - at_; }

    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
    int32_t vertexCount_ = 0;
};

StickersMeshManager::State& StickersMeshManager::Current() {
    return engine::Scene::Current().System<State>();
}

// Writing and reading both get the file name here, so they agree on it: number 7 is "7.sticker" in
// the store's folder.
std::filesystem::path StickersMeshManager::StickerPath(const State& state, int index) {
    return state.StickersFolder / engine::Format("{0}.sticker", index);
}

namespace {

// A count never stored reads as 0. A negative one is logged and also becomes 0, since it would
// otherwise serve as a size and as the next file number.
int StoredMeshCount() {
    int stored = engine::PreferenceStore::Current().GetInt(kCounterKey, 0);
    if (stored >= 0) return stored;
    engine::Log::Error(engine::Format("[StickersMeshManager] \"stickersMeshIndex\" is {0}; it is taken as 0", stored));
    return 0;
}

} // namespace

void StickersMeshManager::Initialize() {
    State& state = Current();
    if (state._initialized) return;
    auto started = std::chrono::steady_clock::now();
    // Set before the loading, so a file that fails to load does not make later calls try again.
    state._initialized = true;
    state.StickersFolder = engine::DataPaths::persistentDataPath() / "Stickers";
    // A mesh an earlier store handed to the writer is read as it landed.
    engine::FileWriter::Shared().Flush();
    state._lastIndex = StoredMeshCount();
    state._meshes.clear();
    // Made whatever the counter: a counter above 0 with its folder gone must still store.
    engine::Files::EnsureDirectory(state.StickersFolder);
    if (state._lastIndex == 0) return;
    state._meshes.reserve(state._lastIndex);
    // A sticker that cannot be read still takes its place as a null pointer. If number 1 is
    // missing, number 2 stays at position 2, and the numbers in saved records keep pointing at
    // their own meshes.
    for (int index = 0; index < state._lastIndex; ++index) state._meshes.push_back(ReadSticker(index));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    engine::Log::Info(engine::Format("[StickersMeshManager] Stickers initialization took {0} seconds, count: {1}",
                                     static_cast<long long>(seconds), state._meshes.size()));
}

// Returns the new number, or -1 for a null mesh, which uses up no number. The list holds one entry
// per number, so the mesh lands at the position equal to the number returned.
int StickersMeshManager::AddSticker(std::shared_ptr<engine::Mesh> stickerMesh) {
    Initialize();
    if (!stickerMesh) {
        engine::Log::Error("[StickersMeshManager] There is no sticker mesh to add");
        return -1;
    }
    State& state = Current();
    int index = state._lastIndex;
    // Has to come before the pointer is moved into the list, as the move leaves stickerMesh null.
    WriteSticker(index, *stickerMesh);
    state._meshes.push_back(std::move(stickerMesh));
    // Stored before any saved record can name the number, so a run that stops mid-phase never
    // hands the number out again over a file that a record names.
    state._lastIndex = index + 1;
    engine::PreferenceStore::Current().SetInt(kCounterKey, state._lastIndex);
    return index;
}

// Null has two causes: a number outside the store, which is logged here, and a sticker whose file
// could not be read, which was dealt with at loading and is returned without a message.
std::shared_ptr<engine::Mesh> StickersMeshManager::GetMesh(int index) {
    Initialize();
    const State& state = Current();
    if (index >= 0 && static_cast<size_t>(index) < state._meshes.size()) return state._meshes[index];
    engine::Log::Error(
        engine::Format("[StickersMeshManager] Sticker - {0} is not in the store of {1}", index, state._lastIndex));
    return nullptr;
}

void StickersMeshManager::SaveLastStickers() {
    // An uninitialized store would write 0 over the stored count.
    Initialize();
    engine::PreferenceStore::Current().SetInt(kCounterKey, Current()._lastIndex);
}

// Does not initialize the store, so before first use there are no meshes to count. Entries left
// null by a failed read add nothing beyond their place in the list.
size_t StickersMeshManager::StoredBytes() {
    std::vector<std::shared_ptr<engine::Mesh>>& meshes = Current()._meshes;
    // The list's own block too, as the allocator counts it.
    size_t bytes = meshes.capacity() > 0 ? ::malloc_usable_size(meshes.data()) : 0;
    for (const std::shared_ptr<engine::Mesh>& mesh : meshes)
        if (mesh) bytes += sizeof(engine::Mesh) + mesh->dataBytes();
    return bytes;
}

void StickersMeshManager::WriteSticker(int index, const engine::Mesh& mesh) {
    // A temp file renamed over the old one: a run stopped mid-write leaves the old file whole.
    // Behind the frame, in turn with the saves that name it, and encoded there from a copy of
    // its own: the store's mesh is handed out and may change meanwhile.
    auto copy = std::make_shared<const engine::Mesh>(mesh);
    // The path is worked out now, while the encoding waits until the writer calls the function.
    // The captured pointer keeps the copy alive until then.
    engine::FileWriter::Shared().Write(StickerPath(Current(), index),
                                       engine::FileWriter::Bytes([copy] { return Encode(*copy); }));
}

std::shared_ptr<engine::Mesh> StickersMeshManager::ReadSticker(int index) {
    std::filesystem::path path = StickerPath(Current(), index);
    // Other failures than a missing file are logged by the read.
    auto bytes = engine::Files::ReadBinary(path, kMaxFileBytes);
    if (!bytes) {
        if (!engine::Files::Exists(path))
            engine::Log::Error(engine::Format("[StickersMeshManager] Sticker - {0} not found", index));
        return nullptr;
    }
    std::string problem;
    auto mesh = Reader(*bytes).Read(problem);
    // An empty problem with no mesh means a wrong magic, and that case passes without a log entry.
    // Callers only see null either way.
    if (!problem.empty())
        engine::Log::Error(engine::Format("[StickersMeshManager] Sticker - {0} is not read: {1} is corrupt, {2}", index,
                                          path.string(), problem));
    return mesh;
}

// The magic, both counts and the positions have fixed places, as the reader takes them without
// tags. Everything after them is tagged, and optional parts are left out when absent.
std::vector<uint8_t> StickersMeshManager::Encode(const engine::Mesh& mesh) {
    ByteWriter out;
    const size_t vertexCount = mesh.vertices().size();
    out.Put(kMagic);
    out.Put(static_cast<int32_t>(vertexCount));
    out.Put(static_cast<int32_t>(mesh.subMeshCount()));
    out.PutAll(mesh.vertices());
    if (!mesh.name().empty()) {
        out.Put(ChunkId::Name);
        out.PutString(mesh.name());
    }
    // A channel goes in only with one entry per vertex, so a mesh without vertices has them all.
    if (mesh.normals().size() == vertexCount) {
        out.Put(ChunkId::Normals);
        out.PutAll(mesh.normals());
    }
    if (mesh.tangents().size() == vertexCount) {
        out.Put(ChunkId::Tangents);
        out.PutAll(mesh.tangents());
    }
    if (mesh.colors().size() == vertexCount) {
        out.Put(ChunkId::Colors);
        out.PutAll(mesh.colors32());
    }
    if (mesh.boneWeights().size() == vertexCount) {
        out.Put(ChunkId::BoneWeights);
        for (const engine::BoneWeight& weight : mesh.boneWeights())
            for (int influence = 0; influence < 4; ++influence) {
                out.Put<int32_t>(weight.boneIndex[influence]);
                out.Put(weight.weight[influence]);
            }
    }
    for (int channel = 0; channel < engine::Mesh::kUVChannels; ++channel) {
        int dimension = mesh.uvDimension(channel);
        const std::vector<float>& data = mesh.uvData(channel);
        size_t coordinates = dimension > 0 ? data.size() / dimension : 0;
        // Also passes over a channel without data, unless the mesh has no vertices: then 0 equals
        // 0 and an empty channel is written, which reads back as zero coordinates.
        if (coordinates != vertexCount) continue;
        uint8_t components = UVComponents(mesh, channel);
        out.Put(static_cast<uint8_t>(static_cast<int>(ChunkId::FirstUV) + channel));
        out.Put(components);
        // Fits the data to the chosen width. Four-dimensional data whose w is 0 throughout but has
        // some z is stored as three floats, and one-dimensional data gets a 0 as its second.
        for (size_t i = 0; i < coordinates; ++i)
            for (int c = 0; c < components; ++c) out.Put(c < dimension ? data[i * dimension + c] : 0.0f);
    }
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const std::vector<int>& indices = mesh.indices(subMesh);
        if (indices.empty()) continue;
        // Stored with the sub-mesh, so each one can have its own width and the reader knows how
        // many bytes an index takes.
        uint8_t width = IndexWidth(indices);
        out.Put(ChunkId::SubMesh);
        out.Put(static_cast<uint8_t>(mesh.topology(subMesh)));
        out.Put(static_cast<int32_t>(indices.size()));
        out.Put(width);
        for (int index : indices) {
            if (width == 1) out.Put(static_cast<uint8_t>(index));
            else if (width == 2) out.Put(static_cast<uint16_t>(index));
            else out.Put<int32_t>(index);
        }
    }
    if (!mesh.bindPoses().empty()) {
        out.Put(ChunkId::BindPoses);
        out.Put(static_cast<int32_t>(mesh.bindPoses().size()));
        for (const engine::Matrix4x4& pose : mesh.bindPoses())
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 4; ++column) out.Put(pose(row, column));
    }
    for (const engine::BlendShape& shape : mesh.blendShapes()) {
        out.Put(ChunkId::BlendShape);
        out.PutString(shape.name);
        // Frames keep their order in the mesh, which the reader relies on when it demands rising
        // weights.
        out.Put(static_cast<int32_t>(shape.frames.size()));
        for (const engine::BlendShapeFrame& frame : shape.frames) {
            out.Put(frame.weight);
            for (size_t vertex = 0; vertex < vertexCount; ++vertex) {
                out.PutDeltas(frame.deltaVertices, vertex);
                out.PutDeltas(frame.deltaNormals, vertex);
                out.PutDeltas(frame.deltaTangents, vertex);
            }
        }
    }
    // Needed even for a mesh without optional parts: the reader stops only at this byte and
    // reports a file without it as corrupt.
    out.Put(ChunkId::End);
    // bytes() returns a reference to the member, so without the move the whole buffer would be
    // copied.
    return std::move(out.bytes());
}
