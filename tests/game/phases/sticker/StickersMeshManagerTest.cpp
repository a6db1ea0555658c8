/*
 * Pins the sticker store's file format byte by byte, and its behaviour over restarts, missing
 * files and damaged files. Meshes built here become bytes through BytesOf, which are then checked
 * at computed offsets, read back, or planted as numbered files for the store to load. A sticker's
 * number ties together its file name, the lookup and the stickersMeshIndex preference, which holds
 * the next number to give out. The store is reached through static calls, so the tests use Restart
 * to stand for a new run of the game.
 */
#include "game/phases/sticker/StickersMeshManager.h"

#include <cstring>
#include <set>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/FileWriter.h"
#include "tests/game/phases/sticker/StickerStoreFixture.h"

namespace {

using engine::IndexFormat;
using engine::LogLevel;
using engine::Mesh;
using engine::MeshTopology;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using stickertest::Bytes;

class StickersMeshManagerTest : public stickertest::StickerStoreFixture {
protected:
    // Each error line ends in a newline, so an empty result means that no error at all was logged.
    std::string Errors() const {
        std::string all;
        for (const auto& line : const_cast<StickersMeshManagerTest*>(this)->world().log())
            if (line.level == LogLevel::Error) all += line.text + "\n";
        return all;
    }
};

// A strip of `count` vertices along x with one triangle sub-mesh ending on index `largest`.
Mesh Strip(int count, int largest) {
    Mesh mesh;
    std::vector<Vector3> vertices(count);
    for (int i = 0; i < count; ++i) vertices[i] = {static_cast<float>(i), 0, 0};
    mesh.SetVertices(vertices);
    // Only three indices are stored however long the strip is, so `largest` alone decides their
    // width. It must stay below `count`, and `count` must be at least 2.
    mesh.SetTriangles({0, 1, largest}, 0);
    return mesh;
}

// Copies instead of casting because fields follow single-byte ids and are often unaligned. The
// caller makes sure that offset + sizeof(T) lies inside the bytes.
template <typename T>
T At(const Bytes& bytes, size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// Every channel the file carries, with values that tell the fields apart.
Mesh EveryChunk() {
    Mesh mesh("patch");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0.5f}, {1, 1, 0}, {0, 1, -0.25f}});
    mesh.SetNormals({{0, 0, -1}, {0, 0.6f, -0.8f}, {0, 0, -1}, {1, 0, 0}});
    mesh.SetTangents({{1, 0, 0, -1}, {1, 0, 0, 1}, {0, 1, 0, -1}, {0, 0, 1, 1}});
    mesh.SetColors32({{255, 0, 0, 255}, {0, 128, 0, 64}, {1, 2, 3, 4}, {250, 251, 252, 253}});
    std::vector<engine::BoneWeight> weights(4);
    // The weights are powers of two, so they are exact as floats and can be compared with plain
    // equality.
    for (int v = 0; v < 4; ++v) weights[v] = {{v, v + 1, 7, 0}, {0.5f, 0.25f, 0.125f, 0.125f}};
    mesh.SetBoneWeights(weights);
    mesh.SetUVs(0, std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // One vertex with a w of 10 is enough to keep the whole channel at four components.
    mesh.SetUVs(1, std::vector<Vector4>{{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 10}, {11, 12, 13, 0}});
    // Channel 2 is left unset on purpose: the gap shows whether channel 3 keeps its number when
    // read back.
    mesh.SetUVs(3, std::vector<Vector3>{{0.1f, 0.2f, 0.3f}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    mesh.SetIndices({0, 1, 2, 0, 2, 3}, MeshTopology::Triangles, 0);
    mesh.SetIndices({0, 1, 1, 2, 2, 3}, MeshTopology::Lines, 1);
    engine::Matrix4x4 pose;
    // Every entry differs, so a transposed matrix shows: m[1] is 1.5 and m[4] is 4.5.
    for (int i = 0; i < 16; ++i) pose.m[i] = static_cast<float>(i) + 0.5f;
    mesh.SetBindPoses({engine::Matrix4x4(), pose});
    std::vector<Vector3> up(4, {0, 1, 0}), side(4, {1, 0, 0}), back(4, {0, 0, 1});
    // The two frames pass the same three vectors in a different order, so swapped vertex, normal
    // and tangent deltas cannot compare equal.
    mesh.AddBlendShapeFrame("puff", 50, up, side, back);
    mesh.AddBlendShapeFrame("puff", 100, back, up, side);
    // Leaves out two of the three delta streams, the case AsStored exists for.
    mesh.AddBlendShapeFrame("dent", 25, side, {}, {});
    return mesh;
}

// The file has no "no offset": it holds zeros for every vertex.
std::vector<Vector3> AsStored(const std::vector<Vector3>& deltas, size_t vertices) {
    return deltas.empty() ? std::vector<Vector3>(vertices) : deltas;
}

// Fits only channels that use their last component. A four-component channel with z and w at 0
// comes back with two, and the dimensions would differ.
void ExpectSameUVs(const Mesh& read, const Mesh& written, int channel) {
    EXPECT_EQ(read.uvDimension(channel), written.uvDimension(channel)) << "UV " << channel;
    EXPECT_EQ(read.uvData(channel), written.uvData(channel)) << "UV " << channel;
}

TEST_F(StickersMeshManagerTest, AFreshStoreMakesItsFolderLogsNothingAndStoresTheEmptyMeshExactly) {
    ASSERT_FALSE(std::filesystem::exists(folder()));
    StickersMeshManager::Initialize();
    EXPECT_TRUE(std::filesystem::is_directory(folder()));
    EXPECT_TRUE(world().log().empty());

    EXPECT_EQ(StickersMeshManager::AddSticker(std::make_shared<Mesh>()), 0);
    // With no vertices, an empty channel already has the vertex count's length, so the channels'
    // chunks are written although they hold no data. A mesh with vertices leaves its empty
    // channels out.
    const Bytes expected{0x4D, 0x65, 0x73, 0x68, 0, 0, 0, 0, 1, 0, 0, 0, 2, 3, 4, 5, 6, 2, 7, 2, 8, 2, 9, 2, 0};
    EXPECT_EQ(FileBytes(0), expected);
    EXPECT_EQ(prefs().GetInt("stickersMeshIndex"), 1) << "stored as soon as the file is";
    EXPECT_EQ(StickersMeshManager::AddSticker(std::make_shared<Mesh>()), 1);
    // The folder is listed after the flush, since a listing taken earlier could catch a write
    // still under way.
    engine::FileWriter::Shared().Flush();
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) names.insert(entry.path().filename());
    EXPECT_EQ(names, (std::set<std::string>{"0.sticker", "1.sticker"})) << "no temp file is left beside them";
    EXPECT_TRUE(world().log().empty());
}

TEST_F(StickersMeshManagerTest, IndicesTakeTheNarrowestWidthOfTheLargestAndReadBack) {
    struct Case {
        int largest;
        uint8_t width;
    };
    // The cases sit on both sides of each limit: 255 is the last index that fits one byte, 65535
    // the last that fits two.
    for (Case c : {Case{255, 1}, Case{256, 2}, Case{65535, 2}, Case{65536, 4}}) {
        int count = c.largest + 1;
        Bytes bytes = BytesOf(Strip(count, c.largest));
        // No channel has the strip's length, so the sub-mesh chunk follows the positions.
        size_t chunk = 12 + 12 * static_cast<size_t>(count);
        ASSERT_EQ(bytes[chunk], 10) << c.largest;
        EXPECT_EQ(bytes[chunk + 1], 0) << "triangles";
        EXPECT_EQ(At<int32_t>(bytes, chunk + 2), 3);
        EXPECT_EQ(bytes[chunk + 6], c.width) << c.largest;
        // The 7 bytes are id, topology, four-byte count and width; the final 1 is the end chunk.
        // For 255 the file is 3084 + 7 + 3 + 1 = 3095 bytes.
        EXPECT_EQ(bytes.size(), chunk + 7 + 3 * c.width + 1) << c.largest;

        auto mesh = ReadBack(bytes);
        ASSERT_TRUE(mesh) << c.largest;
        EXPECT_EQ(mesh->triangles(0), (std::vector<int>{0, 1, c.largest}));
        // The format in memory follows the vertex count, not the width in the file. Largest index
        // 65535 means 65536 vertices, so it reads back as UInt32 although the file holds two-byte
        // indices.
        EXPECT_EQ(mesh->indexFormat(), count >= 65535 ? IndexFormat::UInt32 : IndexFormat::UInt16) << c.largest;
    }
}

TEST_F(StickersMeshManagerTest, AUVChannelIsWrittenWithTheComponentsItsCoordinatesUse) {
    // `dimension` picks the setter used, `components` is what the file must hold. A single vertex
    // with a nonzero z or w widens the channel for all of them.
    struct Case {
        const char* name;
        std::vector<Vector4> uvs;
        int dimension;
        uint8_t components;
    };
    const Case cases[] = {
        {"four with z and w at 0", {{1, 2, 0, 0}, {3, 4, 0, 0}}, 4, 2},
        {"one w", {{1, 2, 0, 0}, {3, 4, 0, 5}}, 4, 4},
        {"one z", {{1, 2, 0, 0}, {3, 4, 6, 0}}, 4, 3},
        {"three with one z", {{1, 2, 7, 0}, {3, 4, 0, 0}}, 3, 3},
    };
    for (const Case& c : cases) {
        Mesh mesh;
        mesh.SetVertices({{0, 0, 0}, {1, 0, 0}});
        if (c.dimension == 4) mesh.SetUVs(0, c.uvs);
        else mesh.SetUVs(0, std::vector<Vector3>{Vector3(c.uvs[0].x, c.uvs[0].y, c.uvs[0].z),
                                                 Vector3(c.uvs[1].x, c.uvs[1].y, c.uvs[1].z)});
        Bytes bytes = BytesOf(mesh);
        // Header plus two positions of 12 bytes; the mesh has no name or normals whose chunks
        // could come in between.
        size_t chunk = 12 + 24;
        ASSERT_EQ(bytes[chunk], 6) << c.name;
        EXPECT_EQ(bytes[chunk + 1], c.components) << c.name;
        // Id and component count take 2 bytes, then come two vertices of four-byte floats. With
        // three components the file is 36 + 2 + 24 + 1 = 63 bytes.
        EXPECT_EQ(bytes.size(), chunk + 2 + 2 * c.components * 4 + 1) << c.name;

        auto read = ReadBack(bytes);
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->uvDimension(0), c.components) << c.name;
        std::vector<Vector4> back;
        // Reading into Vector4 fills the components that were dropped with 0, so the original
        // coordinates must come back even where the dimension shrank.
        read->GetUVs(0, back);
        EXPECT_EQ(back, c.uvs) << c.name;
    }
}

TEST_F(StickersMeshManagerTest, ANameOf200BytesTakesTwoLengthBytes) {
    Mesh mesh(std::string(200, 'n'));
    Bytes bytes = BytesOf(mesh);
    ASSERT_EQ(bytes[12], 1);
    // The length is stored in groups of seven bits, lowest first, with the top bit set while more
    // follow. 200 is 72 + 1 * 128, so the first byte is 72 with the top bit, 0xC8, and the second
    // is 1.
    EXPECT_EQ(bytes[13], 0xC8);
    EXPECT_EQ(bytes[14], 0x01);
    EXPECT_EQ(bytes[15 + 199], 'n');
    EXPECT_EQ(bytes[15 + 200], 2) << "the normals chunk follows the name";
    auto read = ReadBack(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name(), mesh.name());
}

TEST_F(StickersMeshManagerTest, AMeshWithEveryChunkReadsBackFieldForField) {
    Mesh written = EveryChunk();
    auto read = ReadBack(BytesOf(written));
    ASSERT_TRUE(read) << Errors();
    EXPECT_EQ(Errors(), "");
    EXPECT_EQ(read->name(), "patch");
    EXPECT_EQ(read->vertices(), written.vertices());
    EXPECT_EQ(read->normals(), written.normals());
    EXPECT_EQ(read->tangents(), written.tangents());
    EXPECT_EQ(read->colors32(), written.colors32());
    // The size is asserted before the loop indexes the array; an EXPECT would carry on and read
    // past a short one.
    ASSERT_EQ(read->boneWeights().size(), 4u);
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(read->boneWeights()[v].boneIndex, written.boneWeights()[v].boneIndex);
        EXPECT_EQ(read->boneWeights()[v].weight, written.boneWeights()[v].weight);
    }
    ExpectSameUVs(*read, written, 0);
    ExpectSameUVs(*read, written, 1);
    // The channel that was never set must stay unset, not be filled by the one after it.
    EXPECT_EQ(read->uvDimension(2), 0);
    ExpectSameUVs(*read, written, 3);
    ASSERT_EQ(read->subMeshCount(), 2);
    for (int subMesh = 0; subMesh < 2; ++subMesh) {
        EXPECT_EQ(read->topology(subMesh), written.topology(subMesh));
        EXPECT_EQ(read->indices(subMesh), written.indices(subMesh));
    }
    ASSERT_EQ(read->bindPoses().size(), 2u);
    EXPECT_EQ(read->bindPoses()[1].m, written.bindPoses()[1].m) << "rows and columns not swapped";
    ASSERT_EQ(read->blendShapeCount(), 2);
    for (int shape = 0; shape < 2; ++shape) {
        const auto& a = read->blendShapes()[shape];
        const auto& b = written.blendShapes()[shape];
        EXPECT_EQ(a.name, b.name);
        ASSERT_EQ(a.frames.size(), b.frames.size());
        for (size_t f = 0; f < a.frames.size(); ++f) {
            EXPECT_EQ(a.frames[f].weight, b.frames[f].weight);
            // AsStored turns the empty deltas of "dent" into four zero vectors, which is how they
            // come back from the file.
            EXPECT_EQ(a.frames[f].deltaVertices, AsStored(b.frames[f].deltaVertices, 4));
            EXPECT_EQ(a.frames[f].deltaNormals, AsStored(b.frames[f].deltaNormals, 4));
            EXPECT_EQ(a.frames[f].deltaTangents, AsStored(b.frames[f].deltaTangents, 4));
        }
    }
}

TEST_F(StickersMeshManagerTest, AnEmptyFirstSubMeshReadsBackWithTheSecondsIndicesInSubMeshZero) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetSubMeshCount(2);
    mesh.SetTriangles({0, 2, 1}, 1);
    auto read = ReadBack(BytesOf(mesh));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->subMeshCount(), 2);
    // The sub-mesh count survives but the position does not: the one sub-mesh with indices comes
    // back as number 0, and number 1 is empty.
    EXPECT_EQ(read->triangles(0), (std::vector<int>{0, 2, 1}));
    EXPECT_TRUE(read->triangles(1).empty());
}

TEST_F(StickersMeshManagerTest, ChunkIdsTheFormatDoesNotKnowAreSkippedOneByteAtATime) {
    Bytes bytes = BytesOf(Strip(3, 2));
    // Before the end chunk: ids that carry no body.
    bytes.insert(bytes.end() - 1, {13, 200, 255});
    auto read = ReadBack(bytes);
    ASSERT_TRUE(read) << Errors();
    EXPECT_EQ(Errors(), "");
    EXPECT_EQ(read->triangles(0), (std::vector<int>{0, 1, 2}));
}

TEST_F(StickersMeshManagerTest, AMissingFileIsLoggedAndHoldsNoneWhileTheOthersLoad) {
    Bytes good = BytesOf(Strip(3, 2));
    // Five files are planted and one is taken away afterwards, so the counter still says 5 and the
    // stickers after the gap must keep their numbers.
    Plant({good, good, good, good, good});
    std::filesystem::remove(StickerFile(3));
    Restart();
    StickersMeshManager::Initialize();
    EXPECT_TRUE(world().HasLog(LogLevel::Error, "[StickersMeshManager] Sticker - 3 not found"));
    EXPECT_TRUE(world().HasLog(LogLevel::Info, "[StickersMeshManager] Stickers initialization took 0 seconds, count: 5"));
    EXPECT_FALSE(StickersMeshManager::GetMesh(3));
    for (int index : {0, 1, 2, 4}) EXPECT_TRUE(StickersMeshManager::GetMesh(index)) << index;
    // The empty text counts error lines of any wording. The single one comes from loading; asking
    // for number 3 above must add none.
    EXPECT_EQ(world().CountLog(LogLevel::Error, ""), 1) << "a number whose file was missing is not an error again";
}

TEST_F(StickersMeshManagerTest, ANumberThatWasNeverStoredGivesNoneWithAnError) {
    Plant({BytesOf(Strip(3, 2))});
    // The first number past the store, one far beyond it, and a negative one.
    for (int index : {1, 7, -1}) {
        // Cleared for each number, so that a line logged for the one before cannot satisfy the
        // check.
        world().ClearLog();
        EXPECT_FALSE(StickersMeshManager::GetMesh(index)) << index;
        EXPECT_TRUE(world().HasLog(LogLevel::Error, "[StickersMeshManager] Sticker - " + std::to_string(index) +
                                                        " is not in the store of 1"))
            << index;
    }
    // The store still hands out 1, so asking for number 7 has not moved the counter.
    EXPECT_EQ(StickersMeshManager::AddSticker(std::make_shared<Mesh>()), 1) << "asking adds nothing";
}

// The run stops in the middle of a sticker phase: the phase never saves the counter.
TEST_F(StickersMeshManagerTest, MeshesAddedInARunThatStopsMidPhaseSurviveTheNextRun) {
    Mesh first = Strip(3, 2), second = Strip(4, 3);
    ASSERT_EQ(StickersMeshManager::AddSticker(std::make_shared<Mesh>(first)), 0);
    ASSERT_EQ(StickersMeshManager::AddSticker(std::make_shared<Mesh>(second)), 1);
    Bytes secondBytes = FileBytes(1);
    // There is no SaveLastStickers before this restart: what the next run finds was stored by
    // AddSticker alone.
    Restart();

    // Initialize is not called first; the lookup has to load the store by itself.
    EXPECT_EQ(StickersMeshManager::GetMesh(1)->vertices(), second.vertices());
    EXPECT_TRUE(world().HasLog(LogLevel::Info, "count: 2"));
    EXPECT_EQ(StickersMeshManager::AddSticker(std::make_shared<Mesh>(Strip(5, 4))), 2);
    EXPECT_EQ(FileBytes(1), secondBytes) << "the next run must not write over a mesh a record names";
    StickersMeshManager::SaveLastStickers();
    EXPECT_EQ(prefs().GetInt("stickersMeshIndex"), 3);
}

// The figure counts what was added and what a restart read back alike.
TEST_F(StickersMeshManagerTest, StoredBytesCountEveryMeshAddedOrReadBack) {
    const size_t empty = StickersMeshManager::StoredBytes();
    const Mesh first = Strip(30, 2), second = Strip(40, 3);
    StickersMeshManager::AddSticker(std::make_shared<Mesh>(first));
    StickersMeshManager::AddSticker(std::make_shared<Mesh>(second));
    const size_t added = StickersMeshManager::StoredBytes();
    // Only a lower bound, which leaves room for whatever the store counts besides the mesh data.
    EXPECT_GE(added, empty + first.dataBytes() + second.dataBytes());
    StickersMeshManager::SaveLastStickers();
    Restart();
    StickersMeshManager::Initialize();
    // The two strips have 30 + 40 = 70 vertices, so their positions alone must show up in the
    // figure after the restart.
    EXPECT_GE(StickersMeshManager::StoredBytes(), 70 * sizeof(Vector3));
}

TEST_F(StickersMeshManagerTest, SavingTheCounterBeforeTheStoreLoadedKeepsIt) {
    Plant({BytesOf(Strip(3, 2)), BytesOf(Strip(3, 2))});
    // Nothing has asked for a mesh yet. Saving a counter that still stood at 0 would turn the
    // stored 2 into 0, and the next sticker would then be written over file 0.
    StickersMeshManager::SaveLastStickers();
    EXPECT_EQ(prefs().GetInt("stickersMeshIndex"), 2);
}

TEST_F(StickersMeshManagerTest, TheFolderIsMadeWhenACounterIsStoredWithoutIt) {
    prefs().SetInt("stickersMeshIndex", 1);
    Restart();
    // The counter claims a sticker 0 that has no file. Its number stays taken, so the new mesh
    // gets 1 and not the gap.
    EXPECT_EQ(StickersMeshManager::AddSticker(std::make_shared<Mesh>(Strip(3, 2))), 1);
    EXPECT_TRUE(world().HasLog(LogLevel::Error, "[StickersMeshManager] Sticker - 0 not found"));
    EXPECT_FALSE(FileBytes(1).empty());
    Restart();
    EXPECT_TRUE(StickersMeshManager::GetMesh(1));
}

// Unlike the corrupt files of the next test, a file that does not begin with the magic is turned
// down silently.
TEST_F(StickersMeshManagerTest, AWrongMagicGivesNoneWithoutALine) {
    Bytes bytes = BytesOf(Strip(3, 2));
    bytes[0] = 'm';
    EXPECT_FALSE(ReadBack(bytes));
    EXPECT_EQ(Errors(), "");
}

TEST_F(StickersMeshManagerTest, ACorruptFileGivesNoneWithAnErrorNamingItAndSparesTheOthers) {
    Bytes whole = BytesOf(EveryChunk());
    Bytes strip = BytesOf(Strip(3, 2)); // sub-mesh chunk at 12 + 36: id, topology, count, width
    // Overwrites bytes in a copy without changing its length, so the damage is in the values and
    // not in the size. The offset plus the values must fit inside the bytes.
    auto with = [](Bytes bytes, size_t offset, std::initializer_list<uint8_t> values) {
        std::copy(values.begin(), values.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
        return bytes;
    };
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    // The offsets follow the layout: vertex count at 4, sub-mesh count at 8, first chunk at 12.
    // Cutting to 30 bytes leaves 18 for positions that need 4 * 12 = 48. In the strip the chunk
    // starts at 48 and its first index at 48 + 7, where 3 is just past the valid 0 to 2. A name's
    // length sits at 13, after its id: 0xFF, 0x7F reads as 127 + 127 * 128 = 16383, far more than
    // the file holds.
    const std::vector<Case> cases = {
        {"three bytes", Bytes(whole.begin(), whole.begin() + 3), "it ends before its magic"},
        {"no end chunk", Bytes(whole.begin(), whole.end() - 1), "it ends before its end chunk"},
        {"cut in the positions", Bytes(whole.begin(), whole.begin() + 30), "its vertex count (4 of 12 bytes) do not fit"},
        {"cut in a blend shape", Bytes(whole.begin(), whole.end() - 20), "blend shape frame count"},
        {"huge vertex count", with(strip, 4, {0xFF, 0xFF, 0xFF, 0x7F}), "its vertex count (2147483647 of 12 bytes)"},
        {"negative vertex count", with(strip, 4, {0xFF, 0xFF, 0xFF, 0xFF}), "its vertex count (-1 of 12 bytes)"},
        {"huge sub-mesh count", with(strip, 8, {0, 0, 0, 0x40}), "it has a sub-mesh count of 1073741824"},
        {"huge index count", with(strip, 48 + 2, {0, 0, 0, 0x10}), "its indices (268435456 of 1 bytes)"},
        {"index width 3", with(strip, 48 + 6, {3}), "sub-mesh 0 has indices 3 bytes wide"},
        {"topology 1", with(strip, 48 + 1, {1}), "sub-mesh 0 has topology 1"},
        {"index past the vertices", with(strip, 48 + 7, {3}), "sub-mesh 0 has index 3 outside the 3 vertices"},
        {"name length beyond the file", with(BytesOf(Mesh("abc")), 13, {0xFF, 0x7F}), "it ends inside its name"},
        {"name length that runs on", with(BytesOf(Mesh("abcdef")), 13, {0x80, 0x80, 0x80, 0x80, 0x80}),
         "the length of its name runs on"},
    };
    for (const Case& c : cases) {
        // The damaged file lies between two good ones, so a reader that gave up at the first bad
        // file would lose sticker 2.
        Plant({strip, c.bytes, strip});
        StickersMeshManager::Initialize();
        EXPECT_FALSE(StickersMeshManager::GetMesh(1)) << c.name;
        std::string errors = Errors();
        EXPECT_NE(errors.find("[StickersMeshManager] Sticker - 1 is not read: " + StickerFile(1).string() +
                              " is corrupt, "),
                  std::string::npos)
            << c.name << ": " << errors;
        EXPECT_NE(errors.find(c.reason), std::string::npos) << c.name << ": " << errors;
        EXPECT_TRUE(StickersMeshManager::GetMesh(0) && StickersMeshManager::GetMesh(2)) << c.name;
        // The rejected sticker is still counted, since its number stays in use.
        EXPECT_TRUE(world().HasLog(LogLevel::Info, "count: 3")) << c.name;
    }
}

} // namespace
