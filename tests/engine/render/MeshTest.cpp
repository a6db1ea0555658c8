/*
 * Checks a mesh through its public calls: streams, sub-meshes, index formats and blend shapes are
 * set and read back, and bad input must be refused with a logged error while the old data stays.
 * The later tests cover copies, which share stream storage until one side changes. There FullMesh
 * builds the sample mesh, FirstDifference compares two meshes by value, and data() pointers tell
 * shared storage from equal contents. Vertices are set before other streams and index lists, whose
 * lengths and indices are checked against the vertex count. The fixture's world holds the log that
 * the refusal tests read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Mesh.h"
#include "tests/support/World.h"

namespace engine {
namespace {

class MeshTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

TEST_F(MeshTest, EveryStreamReadsBackAsSet) {
    Mesh mesh("quad");
    std::vector<Vector3> vertices{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    std::vector<Vector3> normals(4, {0, 0, -1});
    std::vector<Vector4> tangents(4, {1, 0, 0, -1});
    std::vector<Color> colors{Color::red(), Color::green(), Color::blue(), Color(0.1f, 0.2f, 0.3f, 0.4f)};
    mesh.SetVertices(vertices);
    mesh.SetNormals(normals);
    mesh.SetTangents(tangents);
    mesh.SetColors(colors);
    mesh.SetUVs(0, std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.SetUVs(1, std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}});
    mesh.SetUVs(3, std::vector<Vector4>{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}});
    // The quad's two triangles go to separate sub-meshes; triangles() without an argument joins
    // them in sub-mesh order, giving 0 1 2 0 2 3.
    mesh.SetTriangles({0, 1, 2}, 0);
    mesh.SetTriangles({0, 2, 3}, 1);

    EXPECT_EQ(mesh.vertices().size(), 4u);
    EXPECT_EQ(mesh.vertices()[2], Vector3(1, 1, 0));
    EXPECT_EQ(mesh.normals()[3], Vector3(0, 0, -1));
    EXPECT_EQ(mesh.tangents()[1], Vector4(1, 0, 0, -1));
    EXPECT_EQ(mesh.colors()[3], Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(mesh.subMeshCount(), 2);
    EXPECT_EQ(mesh.triangles(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mesh.triangles(1), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));

    std::vector<Vector2> uv0;
    std::vector<Vector3> uv1;
    std::vector<Vector4> uv3, uv0AsFour;
    mesh.GetUVs(0, uv0);
    mesh.GetUVs(1, uv1);
    mesh.GetUVs(3, uv3);
    // Reading into a wider type must leave the stored channel alone: uvDimension(0) is still 2
    // below. Channel 2 was never set and reports 0.
    mesh.GetUVs(0, uv0AsFour);
    EXPECT_EQ(uv0[1], Vector2(0, 1));
    EXPECT_EQ(uv1[3], Vector3(10, 11, 12));
    EXPECT_EQ(uv3[2], Vector4(9, 10, 11, 12));
    EXPECT_EQ(uv0AsFour[2], Vector4(1, 1, 0, 0)) << "missing components read as 0";
    EXPECT_EQ(mesh.uvDimension(0), 2);
    EXPECT_EQ(mesh.uvDimension(1), 3);
    EXPECT_EQ(mesh.uvDimension(2), 0);
    EXPECT_EQ(mesh.uvDimension(3), 4);
}

// Each stream a mesh holds adds at least its own bytes, blend shape deltas included.
TEST_F(MeshTest, DataBytesCountEveryStreamTheMeshHolds) {
    Mesh mesh("counted");
    const std::vector<Vector3> three(3, {1, 2, 3});
    struct Step {
        const char* stream;
        std::function<void()> set;
        size_t bytes;
    };
    // The steps build up one mesh, so their order matters: vertices come first because the later
    // streams need three entries to match and the triangles need vertices to point at. The blend
    // shape holds three delta lists of three vectors each, hence 3 * 3.
    const std::vector<Step> steps{
        {"vertices", [&] { mesh.SetVertices(three); }, 3 * sizeof(Vector3)},
        {"normals", [&] { mesh.SetNormals(three); }, 3 * sizeof(Vector3)},
        {"tangents", [&] { mesh.SetTangents(std::vector<Vector4>(3)); }, 3 * sizeof(Vector4)},
        {"colours", [&] { mesh.SetColors(std::vector<Color>(3)); }, 3 * sizeof(Color)},
        {"uv2", [&] { mesh.SetUVs(2, std::vector<Vector2>(3)); }, 3 * sizeof(Vector2)},
        {"triangles", [&] { mesh.SetTriangles({0, 1, 2}, 0); }, 3 * sizeof(int)},
        {"blend shape", [&] { mesh.AddBlendShapeFrame("smile", 1, three, three, three); }, 3 * 3 * sizeof(Vector3)},
    };
    for (const Step& step : steps) {
        // Taken anew for each step, so that a stream counted too generously can't hide a later one
        // that isn't counted at all.
        const size_t before = mesh.dataBytes();
        step.set();
        EXPECT_GE(mesh.dataBytes(), before + step.bytes) << step.stream;
    }
}

TEST_F(MeshTest, ARebuildWithFewerVerticesReadsBackAndMovesTheBounds) {
    Mesh mesh("rebuilt");
    mesh.SetVertices({{-2, -2, -2}, {2, 0, 0}, {0, 3, 0}, {0, 0, 4}, {1, 1, 1}});
    mesh.SetTriangles({0, 1, 2, 1, 3, 4}, 0);
    EXPECT_EQ(mesh.bounds().min(), Vector3(-2, -2, -2));
    EXPECT_EQ(mesh.bounds().max(), Vector3(2, 3, 4));
    uint64_t before = mesh.version();

    mesh.Clear();
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0.5f, 0}});
    mesh.SetTriangles({0, 2, 1}, 0);
    EXPECT_EQ(mesh.vertexCount(), 3);
    EXPECT_EQ(mesh.triangles(0), (std::vector<int>{0, 2, 1}));
    EXPECT_TRUE(mesh.normals().empty());
    // The old corners at -2 and 4 must no longer count. The new vertices span 0 to 1, 0 to 0.5 and
    // 0 to 0, which puts the centre at (0.5, 0.25, 0).
    EXPECT_EQ(mesh.bounds().center, Vector3(0.5f, 0.25f, 0));
    EXPECT_EQ(mesh.bounds().size(), Vector3(1, 0.5f, 0));
    EXPECT_GT(mesh.version(), before) << "the GPU copy must follow";
}

TEST_F(MeshTest, SubMeshesDroppedByAClearOrAFewerCountComeBackEmpty) {
    Mesh mesh("canvas");
    std::vector<Vector3> triangle{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.SetVertices(triangle);
    for (int subMesh = 0; subMesh < 3; ++subMesh) mesh.SetTriangles({0, 1, 2}, subMesh);
    mesh.SetSubMeshCount(1);
    EXPECT_EQ(mesh.subMeshCount(), 1);
    EXPECT_TRUE(mesh.triangles(2).empty());
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));
    // Growing the count again must not bring the dropped lists back, even if their storage was
    // kept for reuse.
    mesh.SetSubMeshCount(3);
    EXPECT_TRUE(mesh.triangles(1).empty());
    EXPECT_TRUE(mesh.triangles(2).empty());

    mesh.SetTriangles({0, 2, 1}, 2);
    mesh.Clear();
    EXPECT_EQ(mesh.subMeshCount(), 1);
    mesh.SetVertices(triangle);
    // The mesh has one sub-mesh after the clear, so setting number 2 grows the count to 3 and
    // leaves 0 and 1 without indices. The joined list is then the one triangle.
    mesh.SetTriangles({0, 1, 2}, 2);
    EXPECT_EQ(mesh.subMeshCount(), 3);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2})) << "the sub-meshes before the one set are empty";
}

TEST_F(MeshTest, BadIndexListsAreRefusedAndLeaveTheSubMeshAsItWas) {
    Mesh mesh("m");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetTriangles({0, 1, 2}, 0);
    struct Case {
        std::vector<int> indices;
        int subMesh;
        const char* message;
    };
    // With three vertices the valid indices are 0 to 2, so 3 and -1 lie just past either end. The
    // last case has good indices and fails on its sub-mesh number alone.
    const Case cases[] = {
        {{0, 1}, 0, "2 indices do not make whole triangles"},
        {{0, 1, 3}, 0, "index 3 is outside the 3 vertices"},
        {{0, -1, 2}, 0, "index -1 is outside the 3 vertices"},
        {{0, 1, 2}, -1, "sub-mesh -1 does not exist"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, or a message logged by an earlier one could satisfy the check.
        world.ClearLog();
        EXPECT_FALSE(mesh.SetTriangles(c.indices, c.subMesh));
        EXPECT_TRUE(world.HasLog(LogLevel::Error, c.message)) << c.message;
        EXPECT_EQ(mesh.triangles(0), (std::vector<int>{0, 1, 2}));
    }
}

TEST_F(MeshTest, StreamsOfTheWrongLengthAreRefused) {
    Mesh mesh("m");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // One normal, two colours and five UVs against three vertices: lists too short and too long
    // are both refused. Each logs one error, hence the count of 3.
    mesh.SetNormals({{0, 0, 1}});
    mesh.SetColors({Color::red(), Color::red()});
    mesh.SetUVs(0, std::vector<Vector2>(5));
    EXPECT_TRUE(mesh.normals().empty());
    EXPECT_TRUE(mesh.colors().empty());
    EXPECT_EQ(mesh.uvDimension(0), 0);
    EXPECT_EQ(world.CountLog(LogLevel::Error, "entries for 3 vertices"), 3);
    // Three entries match the vertices, so only the channel number is at fault. Channel 3 is
    // accepted in the read-back test, which makes 4 the first one past the end.
    mesh.SetUVs(4, std::vector<Vector2>(3));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "there is no UV channel 4"));
}

// Fronts wind clockwise as seen from outside, so a triangle clockwise seen from -Z faces -Z.
TEST_F(MeshTest, RecalculatedNormalsFaceTheClockwiseSide) {
    Mesh mesh("triangle");
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2}, 0);
    // The normal is the cross product of the edges leaving vertex 0 in winding order: (0, 1, 0) x
    // (1, 0, 0) = (0, 0, -1). Swapping two indices would flip it.
    mesh.RecalculateNormals();
    EXPECT_EQ(mesh.normals()[0], Vector3(0, 0, -1));
    EXPECT_EQ(mesh.normals()[2], Vector3(0, 0, -1));

    // Two faces sharing an edge: the vertices on it average them.
    Mesh shared("shared");
    shared.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}});
    // One face toward -Z, one toward -X, both through the edge 0-1.
    shared.SetTriangles({0, 1, 2, 0, 3, 1}, 0);
    // For the face 0 3 1 the edges are (0, 0, 1) and (0, 1, 0), whose cross product is (-1, 0, 0).
    // Vertices 2 and 3 belong to one face each and take its normal, while vertex 0 lies on both
    // and gets their normalized sum. The faces have equal areas and equal angles at vertex 0, so
    // the result is the same whether or not faces are weighted by either.
    shared.RecalculateNormals();
    EXPECT_EQ(shared.normals()[2], Vector3(0, 0, -1));
    EXPECT_EQ(shared.normals()[3], Vector3(-1, 0, 0));
    EXPECT_EQ(shared.normals()[0], Vector3(-1, 0, -1).normalized());
}

TEST_F(MeshTest, ByteColoursComeBackAsTheSameBytesAndFloatsRoundToTheNearest) {
    Mesh mesh("colours");
    std::vector<Color32> bytes;
    // Red rises through all 256 byte values while green falls through them. Entry 51, checked as
    // floats below, holds red 51 (51 / 255 = 0.2), green 204, blue 25 because 51 / 2 drops the
    // half, and alpha 51 % 7 = 2.
    for (int value = 0; value < 256; ++value)
        bytes.push_back({static_cast<uint8_t>(value), static_cast<uint8_t>(255 - value), static_cast<uint8_t>(value / 2),
                         static_cast<uint8_t>(value % 7)});
    mesh.SetVertices(std::vector<Vector3>(bytes.size()));
    mesh.SetColors32(bytes);
    EXPECT_EQ(mesh.colors32(), bytes);
    EXPECT_EQ(mesh.colors()[51], Color(0.2f, 204 / 255.0f, 25 / 255.0f, 2 / 255.0f));

    Mesh floats("floats");
    floats.SetVertices(std::vector<Vector3>(3));
    // Just under and over a half step, out of range and not a number.
    floats.SetColors({Color(0.5f / 255 - 1e-4f, 0.5f / 255 + 1e-4f, 1, 0.999f),
                      Color(-0.5f, 1.5f, 127.49f / 255, 127.51f / 255),
                      Color(std::nanf(""), 0, 0, 1)});
    // Channels are clamped to 0..1, scaled by 255 and rounded. The 1e-4 offsets scale to about
    // 0.0255, so the first two values become 0.4745 and 0.5255 and land on 0 and 1; 0.999 becomes
    // 254.7 and rounds to 255. NaN must come out as 0, which needs care in the conversion, since
    // casting NaN to an integer is undefined in C++.
    std::vector<Color32> expected{{0, 1, 255, 255}, {0, 255, 127, 128}, {0, 0, 0, 255}};
    EXPECT_EQ(floats.colors32(), expected);
}

TEST_F(MeshTest, EachSubMeshKeepsItsTopologyAndOnlyTrianglesReadAsTriangles) {
    Mesh mesh("mixed");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    EXPECT_TRUE(mesh.SetIndices({0, 1, 2, 3}, MeshTopology::Quads, 0));
    EXPECT_TRUE(mesh.SetIndices({0, 1, 1, 2}, MeshTopology::Lines, 1));
    EXPECT_TRUE(mesh.SetIndices({0, 1, 2}, MeshTopology::Triangles, 2));
    // A strip joins each index to the next, so it has no group size to divide by: five indices
    // make four segments, and the repeated 3 closes the loop.
    EXPECT_TRUE(mesh.SetIndices({3, 2, 1, 0, 3}, MeshTopology::LineStrip, 3));
    EXPECT_TRUE(mesh.SetIndices({2}, MeshTopology::Points, 4));
    const MeshTopology expected[] = {MeshTopology::Quads, MeshTopology::Lines, MeshTopology::Triangles,
                                     MeshTopology::LineStrip, MeshTopology::Points};
    for (int subMesh = 0; subMesh < 5; ++subMesh) EXPECT_EQ(mesh.topology(subMesh), expected[subMesh]) << subMesh;
    EXPECT_EQ(mesh.indices(1), (std::vector<int>{0, 1, 1, 2}));
    EXPECT_TRUE(mesh.triangles(0).empty()) << "quads are not triangles to a collider";
    // The joined list skips the sub-meshes of other topologies, so out of five only sub-mesh 2
    // contributes.
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));

    mesh.SetSubMeshCount(1);
    mesh.SetSubMeshCount(2);
    EXPECT_EQ(mesh.topology(1), MeshTopology::Triangles) << "a sub-mesh dropped and grown again starts over";
    // Sub-mesh 0 held quads until here, so this shows that a clear resets the topology as well as
    // the indices.
    mesh.Clear();
    EXPECT_EQ(mesh.topology(0), MeshTopology::Triangles);
}

TEST_F(MeshTest, IndexListsThatMakeNoWholePrimitivesOrDoNotFitTheFormatAreRefused) {
    Mesh mesh("m");
    // Sixteen bits reach index 65535. With 70000 vertices an index can be inside the mesh and
    // still too large for the format, which keeps the two checks apart.
    mesh.SetVertices(std::vector<Vector3>(70000));
    mesh.SetIndices({0, 1}, MeshTopology::Lines, 0);
    struct Case {
        std::vector<int> indices;
        MeshTopology topology;
        const char* message;
    };
    const Case cases[] = {
        {{0, 1, 2}, MeshTopology::Quads, "3 indices do not make whole quads"},
        {{0, 1, 2}, MeshTopology::Lines, "3 indices do not make whole lines"},
        {{0, 70000}, MeshTopology::LineStrip, "index 70000 is outside the 70000 vertices"},
    };
    for (const Case& c : cases) {
        world.ClearLog();
        EXPECT_FALSE(mesh.SetIndices(c.indices, c.topology, 0));
        EXPECT_TRUE(world.HasLog(LogLevel::Error, c.message)) << c.message;
        // The topology must survive a refusal too. The quads and strip cases would show a topology
        // stored before its indices were checked.
        EXPECT_EQ(mesh.topology(0), MeshTopology::Lines);
    }

    EXPECT_EQ(mesh.indexFormat(), IndexFormat::UInt32) << "meshes built every frame may pass 65535 vertices";
    EXPECT_TRUE(mesh.SetIndices({0, 65535, 69999}, MeshTopology::Triangles, 1));
    // Narrowing is judged by the indices held, not by the vertex count: 69999 blocks it here, and
    // once that list is replaced by 0 1 2 the same call succeeds although the mesh still has 70000
    // vertices.
    EXPECT_FALSE(mesh.SetIndexFormat(IndexFormat::UInt16));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "index 69999 does not fit 16 bits; the mesh stays 32-bit"));
    EXPECT_EQ(mesh.indexFormat(), IndexFormat::UInt32);

    mesh.SetIndices({0, 1, 2}, MeshTopology::Triangles, 1);
    ASSERT_TRUE(mesh.SetIndexFormat(IndexFormat::UInt16));
    EXPECT_TRUE(mesh.SetIndices({0, 1, 65535}, MeshTopology::Triangles, 1)) << "65535 still fits";
    world.ClearLog();
    // Once the format is 16-bit it limits each new list. 65536 lies inside the 70000 vertices and
    // is refused all the same, and the list ending in 65535 stays.
    EXPECT_FALSE(mesh.SetIndices({0, 1, 65536}, MeshTopology::Triangles, 1));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "index 65536 does not fit 16 bits"));
    EXPECT_EQ(mesh.indices(1), (std::vector<int>{0, 1, 65535}));
}

TEST_F(MeshTest, BlendShapeFramesGatherUnderTheirNameByRisingWeight) {
    Mesh mesh("face");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}});
    std::vector<Vector3> up{{0, 1, 0}, {0, 2, 0}}, none;
    // An empty delta list is allowed and stays empty instead of being filled with zeros, as frame
    // 0's normals show below. The two smile frames are added with blink between them, yet they
    // gather in one shape; shapes keep the order in which their names first appeared, so smile is
    // 0 and blink is 1.
    EXPECT_TRUE(mesh.AddBlendShapeFrame("smile", 50, up, none, none));
    EXPECT_TRUE(mesh.AddBlendShapeFrame("blink", 100, none, up, up));
    EXPECT_TRUE(mesh.AddBlendShapeFrame("smile", 100, up, up, none));
    ASSERT_EQ(mesh.blendShapeCount(), 2);
    EXPECT_EQ(mesh.GetBlendShapeIndex("blink"), 1);
    EXPECT_EQ(mesh.GetBlendShapeIndex("frown"), -1);
    const BlendShape& smile = mesh.blendShapes()[0];
    ASSERT_EQ(smile.frames.size(), 2u);
    EXPECT_EQ(smile.frames[1].weight, 100);
    EXPECT_EQ(smile.frames[1].deltaNormals[1], Vector3(0, 2, 0));
    EXPECT_TRUE(smile.frames[0].deltaNormals.empty());

    struct Case {
        float weight;
        std::vector<Vector3> deltas;
        const char* message;
    };
    // The last smile frame has weight 100, so a new one must be strictly heavier: an equal weight
    // is refused like a smaller one. NaN compares false with everything, so a test such as "refuse
    // if weight <= last" would let it through; the check has to ask whether the weight is greater.
    // Weight 200 is in order, and that case fails on its single delta for two vertices.
    const Case cases[] = {
        {100, up, "blend shape 'smile' has a frame of weight 100 already; a frame of weight 100 cannot follow it"},
        {20, up, "a frame of weight 20 cannot follow it"},
        {std::nanf(""), up, "cannot follow it"},
        {200, {{0, 1, 0}}, "a blend shape frame has 1 entries for 2 vertices"},
    };
    for (const Case& c : cases) {
        world.ClearLog();
        EXPECT_FALSE(mesh.AddBlendShapeFrame("smile", c.weight, c.deltas, none, none));
        EXPECT_TRUE(world.HasLog(LogLevel::Error, c.message)) << c.message;
    }
    EXPECT_EQ(mesh.blendShapes()[0].frames.size(), 2u);
    mesh.Clear();
    EXPECT_EQ(mesh.blendShapeCount(), 0);
}

// Every stream set, two sub-meshes of two topologies and a blend shape; the normals are not the
// ones a recalculation gives.
Mesh FullMesh(int columns = 2) {
    Mesh mesh("full");
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    // Column c holds vertices 2c at the bottom and 2c + 1 at the top. The default of two columns
    // gives four vertices and the triangles 0 1 3 and 0 3 2. At least two columns are needed,
    // because the line list below uses index 3.
    for (int column = 0; column < columns; ++column) {
        float x = static_cast<float>(column);
        vertices.insert(vertices.end(), {{x, 0, 0}, {x, 1, 0}});
        uvs.insert(uvs.end(), {{x, 0}, {x, 1}});
        int at = column * 2;
        // The last column has no neighbour to its right, so n columns make n - 1 quads.
        if (column + 1 < columns) triangles.insert(triangles.end(), {at, at + 1, at + 3, at, at + 3, at + 2});
    }
    const size_t count = vertices.size();
    mesh.SetVertices(vertices);
    // The winding of the triangles gives (0, 0, -1), so with (0, 1, 0) stored a call to
    // RecalculateNormals shows up as a difference.
    mesh.SetNormals(std::vector<Vector3>(count, {0, 1, 0}));
    mesh.SetTangents(std::vector<Vector4>(count, {1, 0, 0, -1}));
    mesh.SetColors(std::vector<Color>(count, Color::red()));
    mesh.SetUVs(0, uvs);
    mesh.SetUVs(2, std::vector<Vector3>(count, {1, 2, 3}));
    BoneWeight weight;
    weight.boneIndex = {0, 1, 0, 0};
    // Each vertex hangs half on bone 0 and half on bone 1, the two that have bind poses below.
    weight.weight = {0.5f, 0.5f, 0, 0};
    mesh.SetBoneWeights(std::vector<BoneWeight>(count, weight));
    mesh.SetBindPoses({Matrix4x4::identity(), Matrix4x4::Translate({0, -1, 0})});
    mesh.SetTriangles(triangles, 0);
    mesh.SetIndices({0, 1, 1, 3}, MeshTopology::Lines, 1);
    mesh.AddBlendShapeFrame("smile", 100, std::vector<Vector3>(count, {0, 1, 0}), {}, {});
    return mesh;
}

bool SameBlendShapes(const std::vector<BlendShape>& a, const std::vector<BlendShape>& b) {
    // The form of std::equal that takes both ends also compares lengths, so an extra shape or
    // frame counts as a difference and neither list is read past its end. Order matters, and
    // weights and deltas must match exactly, as they do in a copy.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const BlendShape& x, const BlendShape& y) {
        return x.name == y.name &&
               std::equal(x.frames.begin(), x.frames.end(), y.frames.begin(), y.frames.end(),
                          [](const BlendShapeFrame& f, const BlendShapeFrame& g) {
                              return f.weight == g.weight && f.deltaVertices == g.deltaVertices &&
                                     f.deltaNormals == g.deltaNormals && f.deltaTangents == g.deltaTangents;
                          });
    });
}

// The first thing two meshes hold differently, or "" when they hold the same.
std::string FirstDifference(const Mesh& a, const Mesh& b) {
    // Compares contents, not storage, so a shared stream and an equal but separate one both pass.
    // Name, resourceId and version are left out. A stream added to Mesh needs a line here, or the
    // copy tests below won't notice when it leaks between meshes.
    if (a.vertices() != b.vertices()) return "vertices";
    if (a.normals() != b.normals()) return "normals";
    if (a.tangents() != b.tangents()) return "tangents";
    if (a.colors() != b.colors()) return "colours";
    for (int channel = 0; channel < Mesh::kUVChannels; ++channel)
        if (a.uvDimension(channel) != b.uvDimension(channel) || a.uvData(channel) != b.uvData(channel))
            return "uv" + std::to_string(channel);
    if (!std::equal(a.boneWeights().begin(), a.boneWeights().end(), b.boneWeights().begin(), b.boneWeights().end(),
                    [](const BoneWeight& x, const BoneWeight& y) { return x.boneIndex == y.boneIndex && x.weight == y.weight; }))
        return "bone weights";
    if (!std::equal(a.bindPoses().begin(), a.bindPoses().end(), b.bindPoses().begin(), b.bindPoses().end(),
                    [](const Matrix4x4& x, const Matrix4x4& y) { return x.m == y.m; }))
        return "bind poses";
    // Checked before the loop, which uses the count of a to index both meshes.
    if (a.subMeshCount() != b.subMeshCount()) return "sub-mesh count";
    for (int subMesh = 0; subMesh < a.subMeshCount(); ++subMesh)
        if (a.indices(subMesh) != b.indices(subMesh) || a.topology(subMesh) != b.topology(subMesh))
            return "sub-mesh " + std::to_string(subMesh);
    if (a.indexFormat() != b.indexFormat()) return "index format";
    if (!SameBlendShapes(a.blendShapes(), b.blendShapes())) return "blend shapes";
    if (!(a.bounds() == b.bounds())) return "bounds";
    return "";
}

TEST_F(MeshTest, ACopySharesEveryStreamUntilOneSideChangesIt) {
    // Held by pointer so that it can be destroyed midway while its copies live on.
    auto original = std::make_unique<Mesh>(FullMesh());
    Mesh copy(*original);
    EXPECT_EQ(FirstDifference(copy, *original), "");
    EXPECT_NE(copy.resourceId(), original->resourceId()) << "a copy is a resource of its own";
    // Equal addresses prove that the storage is shared; the comparison by value above would also
    // pass for a deep copy.
    EXPECT_EQ(copy.vertices().data(), original->vertices().data());
    EXPECT_EQ(copy.uvData(2).data(), original->uvData(2).data());
    EXPECT_EQ(copy.boneWeights().data(), original->boneWeights().data());
    EXPECT_EQ(copy.indices(1).data(), original->indices(1).data());
    EXPECT_EQ(copy.blendShapes().data(), original->blendShapes().data());
    EXPECT_EQ(copy.dataBytes(), original->dataBytes()) << "each sharer counts what it shares";

    Mesh assigned("other");
    assigned = *original;
    EXPECT_EQ(assigned.name(), "full");
    EXPECT_EQ(assigned.normals().data(), original->normals().data());

    // Only what changes is copied: the other streams and sub-meshes stay shared.
    copy.SetUVs(0, std::vector<Vector2>(4, {0.5f, 0.5f}));
    copy.SetTriangles({0, 1, 2}, 0);
    EXPECT_NE(copy.uvData(0).data(), original->uvData(0).data());
    EXPECT_NE(copy.indices(0).data(), original->indices(0).data());
    EXPECT_EQ(copy.vertices().data(), original->vertices().data());
    EXPECT_EQ(copy.indices(1).data(), original->indices(1).data());

    // Outliving the mesh they were copied from, copies still read and change their streams.
    original.reset();
    // Up to this call copy and assigned still share the vertices the destroyed mesh left them. The
    // write must go to new storage, so assigned is compared with a freshly built mesh.
    copy.SetVertices(std::vector<Vector3>(4, {7, 7, 7}));
    EXPECT_EQ(assigned.vertices(), FullMesh().vertices());
    EXPECT_EQ(copy.vertices()[3], Vector3(7, 7, 7));
    EXPECT_EQ(copy.indices(1), (std::vector<int>{0, 1, 1, 3}));
}

// Whichever side changes, the other keeps what it held: one case for each kind of change.
TEST_F(MeshTest, ChangingACopyOrItsOriginalLeavesTheOtherAsItWas) {
    const std::vector<Vector3> moved(4, {5, 5, 5}), down(4, {0, 0, -1});
    const std::vector<Vector4> tangents(4, {0, 1, 0, 1});
    struct Case {
        const char* change;
        std::function<void(Mesh&)> apply;
    };
    // Every entry must leave a full mesh different from the reference, or the "changed nothing"
    // check fails; new values therefore have to differ from those in FullMesh. Setters that appear
    // twice get a named list once and a temporary once, since a temporary's storage can be taken
    // over instead of copied. A new method that changes a mesh needs an entry here.
    const Case cases[] = {
        {"SetVertices", [&](Mesh& m) { m.SetVertices(moved); }},
        {"SetVertices taking the list", [&](Mesh& m) { m.SetVertices(std::vector<Vector3>(moved)); }},
        {"SetNormals", [&](Mesh& m) { m.SetNormals(down); }},
        {"SetNormals taking the list", [&](Mesh& m) { m.SetNormals(std::vector<Vector3>(down)); }},
        {"SetTangents", [&](Mesh& m) { m.SetTangents(tangents); }},
        {"SetTangents taking the list", [&](Mesh& m) { m.SetTangents(std::vector<Vector4>(tangents)); }},
        {"SetColors", [&](Mesh& m) { m.SetColors(std::vector<Color>(4, Color::blue())); }},
        {"SetColors32", [&](Mesh& m) { m.SetColors32(std::vector<Color32>(4, {1, 2, 3, 4})); }},
        {"SetUVs", [&](Mesh& m) { m.SetUVs(0, std::vector<Vector4>(4, {1, 2, 3, 4})); }},
        {"SetUVs emptying a channel", [&](Mesh& m) { m.SetUVs(2, std::vector<Vector2>{}); }},
        {"SetBoneWeights", [&](Mesh& m) { m.SetBoneWeights(std::vector<BoneWeight>(4)); }},
        {"SetBindPoses", [&](Mesh& m) { m.SetBindPoses({Matrix4x4::zero()}); }},
        {"AddBlendShapeFrame to a shape", [&](Mesh& m) { m.AddBlendShapeFrame("smile", 200, down, {}, {}); }},
        {"AddBlendShapeFrame of a new shape", [&](Mesh& m) { m.AddBlendShapeFrame("blink", 100, {}, down, {}); }},
        {"ClearBlendShapes", [&](Mesh& m) { m.ClearBlendShapes(); }},
        {"SetIndexFormat", [&](Mesh& m) { m.SetIndexFormat(IndexFormat::UInt16); }},
        {"SetSubMeshCount fewer", [&](Mesh& m) { m.SetSubMeshCount(1); }},
        {"SetSubMeshCount more", [&](Mesh& m) { m.SetSubMeshCount(3); }},
        {"SetIndices", [&](Mesh& m) { m.SetIndices({2, 3}, MeshTopology::Points, 1); }},
        {"SetTriangles", [&](Mesh& m) { m.SetTriangles({0, 2, 1}, 0); }},
        {"SetTriangles past the count", [&](Mesh& m) { m.SetTriangles({0, 2, 1}, 3); }},
        {"RecalculateNormals", [&](Mesh& m) { m.RecalculateNormals(); }},
        {"SetBounds", [&](Mesh& m) { m.SetBounds(Bounds({9, 9, 9}, {1, 1, 1})); }},
        {"Clear", [&](Mesh& m) { m.Clear(); }},
        {"Clear and rebuild", [&](Mesh& m) {
             // Storage can be kept through a clear for the next build, so this case would show a
             // rebuild writing into storage the other mesh still reads.
             m.Clear();
             m.SetVertices(moved);
             m.SetTriangles({0, 1, 2}, 1);
         }},
        {"two changes in a row", [&](Mesh& m) {
             // The second change meets a mesh that is only partly separate: sub-mesh 1 is its own
             // by now, while sub-mesh 0 is still shared with the other side.
             m.SetTriangles({0, 2, 1}, 1);
             m.SetSubMeshCount(1);
         }},
    };
    // Built separately and never copied, so a write that leaks through shared storage can't alter
    // the reference along with the mesh under test.
    const Mesh reference = FullMesh();
    for (const Case& c : cases) {
        Mesh original = FullMesh();
        Mesh copy(original);
        c.apply(copy);
        EXPECT_EQ(FirstDifference(original, reference), "") << c.change << " on the copy";
        EXPECT_NE(FirstDifference(copy, reference), "") << c.change << " changed nothing";

        // The same change with the roles swapped: now the source is written to and its copy has to
        // keep the old contents.
        Mesh source = FullMesh();
        Mesh kept(source);
        c.apply(source);
        EXPECT_EQ(FirstDifference(kept, reference), "") << c.change << " on the original";
    }
}

// Meshes rebuilt every frame must not reallocate: once no copy shares them, a clear and a
// rebuild of no more entries reuse the storage.
TEST_F(MeshTest, ARebuildOfAMeshNoneSharesKeepsItsStorage) {
    Mesh mesh("every frame");
    // Every call sets the same number of entries and moves only the values by shift, so storage
    // that was large enough once is large enough again.
    auto rebuild = [&](float shift) {
        mesh.Clear();
        std::vector<Vector3> vertices(300, {shift, 0, 0});
        mesh.SetVertices(vertices);
        mesh.SetNormals(vertices);
        mesh.SetUVs(0, std::vector<Vector2>(300, {shift, 0}));
        std::vector<int> triangles(300);
        for (int i = 0; i < 300; ++i) triangles[i] = i;
        mesh.SetTriangles(triangles, 0);
        mesh.SetTriangles(triangles, 1);
    };
    // One address per stream and sub-mesh, kept only to be compared. A single reallocation changes
    // the list.
    auto storage = [&] {
        return std::vector<const void*>{mesh.vertices().data(), mesh.normals().data(), mesh.uvData(0).data(),
                                        mesh.indices(0).data(), mesh.indices(1).data()};
    };
    rebuild(0);
    const std::vector<const void*> first = storage();
    rebuild(1);
    EXPECT_EQ(storage(), first);
    EXPECT_EQ(mesh.vertices()[0], Vector3(1, 0, 0));

    { Mesh dropped(mesh); }
    // The copy's share ended at the closing brace, so the mesh is sole owner when this rebuild
    // writes. Sharing has to be judged at the moment of the change; a mark left by the copy would
    // cost new storage here.
    rebuild(2);
    EXPECT_EQ(storage(), first) << "a copy made and dropped leaves the mesh its own again";

    // Rebuilt while a copy holds the old streams: new storage once, then that storage again.
    Mesh held(mesh);
    rebuild(3);
    const std::vector<const void*> second = storage();
    // The held copy keeps the first storage with the values of shift 2, so rebuild(3) neither
    // moved nor overwrote it.
    EXPECT_EQ(held.vertices().data(), first[0]);
    EXPECT_EQ(held.vertices()[0], Vector3(2, 0, 0));
    // The mesh shares nothing since rebuild(3) gave it new storage, so this one may write in place
    // although held is still alive.
    rebuild(4);
    EXPECT_EQ(storage(), second);
}

// A kept mesh is copied from several threads at once, and each copy is changed on its thread.
TEST_F(MeshTest, AConstMeshCopiedFromSeveralThreadsAtOnceStaysAsItWas) {
    const Mesh master = FullMesh(500);
    const Mesh reference = FullMesh(500);
    constexpr int kThreads = 4, kCopies = 100;
    // Each copy dies on this thread, after the others: the render backend is not for threads.
    std::vector<std::vector<Mesh>> made(kThreads);
    // With the room reserved, emplace_back never moves the meshes already made, so the reference
    // to each copy stays valid and no mesh is destroyed on a worker thread.
    for (std::vector<Mesh>& copies : made) copies.reserve(kCopies);
    std::atomic<int> mismatches{0};
    // The threads wait for this flag, so they begin copying together and not one by one as they
    // are created.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kCopies; ++i) {
                // Each thread appends only to its own list, so the lists need no lock; master is
                // the one mesh all threads touch, and they only read it.
                Mesh& copy = made[t].emplace_back(master);
                if (!FirstDifference(copy, reference).empty()) ++mismatches;
                // The thread's number goes into the vertices, so a write that reached another
                // thread's copy would show in the final check.
                copy.SetVertices(std::vector<Vector3>(copy.vertexCount(), {static_cast<float>(t), 0, 0}));
                copy.SetSubMeshCount(1);
                copy.RecalculateNormals();
            }
        });
    go = true;
    // Joining comes before made and master are read, as it makes the threads' writes visible here
    // and ends all use of the locals they captured.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(FirstDifference(master, reference), "");
    for (int t = 0; t < kThreads; ++t)
        for (const Mesh& copy : made[t]) {
            ASSERT_EQ(copy.vertices()[0], Vector3(static_cast<float>(t), 0, 0));
            ASSERT_EQ(copy.subMeshCount(), 1);
            // No thread changed these indices, so they must still match after each copy dropped
            // its other sub-mesh and got new vertices and normals.
            ASSERT_EQ(copy.indices(0), reference.indices(0));
        }
}

} // namespace
} // namespace engine
