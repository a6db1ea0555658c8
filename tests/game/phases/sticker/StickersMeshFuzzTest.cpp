/*
 * Damages well-formed sticker files at random, plants them in batches as the store's own files and
 * checks that every mesh the store then returns holds no more than its file could carry. The seed
 * meshes are turned into bytes once; each batch number seeds its own Mutator, one Initialize loads
 * the whole batch, and the meshes are asked for by number. A null mesh counts as a rejection, not
 * as a failure. Batches repeat until a wall-clock deadline, so the amount of work differs between
 * runs.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "game/phases/sticker/StickersMeshManager.h"
#include "tests/game/phases/sticker/StickerStoreFixture.h"

namespace {

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using stickertest::Bytes;

// Unset, unparsable, zero and negative settings all end at 3 seconds, because atof gives 0 for
// text that is not a number. "0.5" gives half a second.
double FuzzSeconds() {
    const char* text = std::getenv("TOYEGGS_FUZZ_SECONDS");
    double seconds = text ? std::atof(text) : 0;
    return seconds > 0 ? seconds : 3.0;
}

// A patch as the projector leaves it, with every chunk the format has.
Mesh Seed(int side) {
    Mesh mesh("seed");
    std::vector<Vector3> vertices, normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv0;
    std::vector<Vector4> uv1;
    std::vector<engine::Color32> colors;
    std::vector<engine::BoneWeight> weights;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            vertices.push_back({x * 0.1f, y * 0.1f, 0.01f * x * y});
            normals.push_back({0, 0, -1});
            tangents.push_back({1, 0, 0, -1});
            uv0.push_back({x / float(side), y / float(side)});
            // The w of 1 on odd rows keeps this channel at four components; a channel whose z and
            // w are all 0 is written with two.
            uv1.push_back({0.5f, 0.5f, 0.1f * x, y % 2 ? 1.0f : 0.0f});
            colors.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y), 9, 255});
            weights.push_back({{0, 1, 2, 3}, {0.25f, 0.25f, 0.25f, 0.25f}});
        }
    mesh.SetVertices(vertices);
    mesh.SetNormals(normals);
    mesh.SetTangents(tangents);
    mesh.SetUVs(0, uv0);
    mesh.SetUVs(1, uv1);
    mesh.SetColors32(colors);
    mesh.SetBoneWeights(weights);
    std::vector<int> triangles, lines;
    for (int y = 0; y + 1 < side; ++y)
        for (int x = 0; x + 1 < side; ++x) {
            int corner = y * side + x;
            // Two triangles share the diagonal of each grid cell. With side 6, corner 0 gives 0,
            // 6, 1 and 1, 6, 7.
            triangles.insert(triangles.end(), {corner, corner + side, corner + 1, corner + 1, corner + side, corner + side + 1});
            lines.insert(lines.end(), {corner, corner + 1});
        }
    // Only sub-meshes 1 and 2 get indices, so sub-mesh 0 stays empty.
    mesh.SetSubMeshCount(3);
    mesh.SetIndices(triangles, engine::MeshTopology::Triangles, 1);
    mesh.SetIndices(lines, engine::MeshTopology::Lines, 2);
    mesh.SetBindPoses({engine::Matrix4x4(), engine::Matrix4x4()});
    mesh.AddBlendShapeFrame("puff", 40, normals, normals, {});
    mesh.AddBlendShapeFrame("puff", 80, vertices, {}, normals);
    return mesh;
}

// Everything random comes from the one generator, so the order of the Pick calls is part of what a
// seed reproduces.
class Mutator {
public:
    explicit Mutator(uint32_t seed) : random_(seed) {}

    // Works on its own copy, so the seeds stay whole. The loop stops once a cut has left no bytes,
    // since Offset would then ask for the invalid range 0 to -1.
    Bytes Mutate(Bytes bytes) {
        int edits = Pick(1, 3);
        for (int i = 0; i < edits && !bytes.empty(); ++i) {
            switch (Pick(0, 3)) {
            case 0: bytes.resize(Pick(0, static_cast<int>(bytes.size()) - 1)); break;
            case 1: bytes[Offset(bytes)] ^= static_cast<uint8_t>(1u << Pick(0, 7)); break;
            case 2: PutHugeCount(bytes); break;
            case 3: bytes.insert(bytes.begin() + Offset(bytes), static_cast<uint8_t>(Pick(0, 255))); break;
            }
        }
        return bytes;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    size_t Offset(const Bytes& bytes) { return static_cast<size_t>(Pick(0, static_cast<int>(bytes.size()) - 1)); }

    // The position need not be aligned, hence memcpy. The last start is size - 4: in an 8-byte
    // file the count can begin at 0 to 4. Shorter files than 4 bytes are left as they are.
    void PutHugeCount(Bytes& bytes) {
        static const int32_t counts[] = {0x7FFFFFFF, 0x40000000, 0x10000000, 0x00FFFFFF, 65535, 65536, -1, -65536};
        if (bytes.size() < 4) return;
        int32_t count = counts[Pick(0, std::size(counts) - 1)];
        std::memcpy(bytes.data() + Pick(0, static_cast<int>(bytes.size()) - 4), &count, 4);
    }

    std::mt19937 random_;
};

// What a mesh read from `fileBytes` may hold at most: every stream is made of bytes of the file.
void ExpectWithinTheFile(const Mesh& mesh, size_t fileBytes, const std::string& where) {
    size_t vertices = mesh.vertices().size(), indices = 0;
    // A position is three floats, 12 bytes, so a vertex count the file could not back with data
    // fails here.
    EXPECT_LE(vertices * 12, fileBytes) << where;
    EXPECT_LE(static_cast<size_t>(mesh.subMeshCount()), fileBytes) << where;
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        // ASSERT_TRUE leaves only this helper; the test itself has to ask HasFatalFailure to stop.
        for (int index : mesh.indices(subMesh)) ASSERT_TRUE(index >= 0 && static_cast<size_t>(index) < vertices) << where;
        indices += mesh.indices(subMesh).size();
    }
    EXPECT_LE(indices, fileBytes) << where;
    EXPECT_LE(mesh.bindPoses().size() * 64, fileBytes) << where;
    size_t frames = 0;
    for (const auto& shape : mesh.blendShapes()) frames += shape.frames.size();
    // A frame costs a 4-byte weight plus three Vector3 per vertex. With 36 vertices that is 4 + 36
    // * 36 = 1300 bytes.
    EXPECT_LE(frames * (4 + vertices * 36), fileBytes) << where;
}

class StickersMeshFuzzTest : public stickertest::StickerStoreFixture {};

TEST_F(StickersMeshFuzzTest, MutatedFilesAreReadOrRejectedWithinTheirBytes) {
    // Side 17 has 289 vertices, so its indices go past 255 and need two bytes, while side 6 ends
    // at index 35 and fits in one.
    const std::vector<Bytes> seeds = {BytesOf(Seed(6)), BytesOf(Seed(17)), BytesOf(Mesh("empty"))};
    // Large batches: each one is a restart over a freshly written preference file.
    constexpr int kBatch = 200;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(FuzzSeconds());
    int batches = 0, read = 0, rejected = 0;
    for (uint32_t seed = 1; std::chrono::steady_clock::now() < deadline; ++seed, ++batches) {
        Mutator mutator(seed);
        std::vector<Bytes> files;
        for (int i = 0; i < kBatch; ++i) files.push_back(mutator.Mutate(seeds[i % seeds.size()]));
        Plant(files);
        StickersMeshManager::Initialize();
        for (int i = 0; i < kBatch; ++i) {
            std::string where = "batch seed " + std::to_string(seed) + ", file " + std::to_string(i);
            auto mesh = StickersMeshManager::GetMesh(i);
            if (!mesh) {
                ++rejected;
                continue;
            }
            ++read;
            ExpectWithinTheFile(*mesh, files[i].size(), where);
            if (HasFatalFailure()) return;
        }
    }
    // Both counters must move, or the loop would prove nothing: with no mesh read, the limits
    // above were never checked.
    EXPECT_GT(read, 0) << "some mutants, such as flipped float bits, still read";
    EXPECT_GT(rejected, 0);
    std::printf("[fuzz] %d batches of %d files: %d read, %d rejected\n", batches, kBatch, read, rejected);
}

} // namespace
