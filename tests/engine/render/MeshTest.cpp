#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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
    mesh.SetSubMeshCount(3);
    EXPECT_TRUE(mesh.triangles(1).empty());
    EXPECT_TRUE(mesh.triangles(2).empty());

    mesh.SetTriangles({0, 2, 1}, 2);
    mesh.Clear();
    EXPECT_EQ(mesh.subMeshCount(), 1);
    mesh.SetVertices(triangle);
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
    const Case cases[] = {
        {{0, 1}, 0, "2 indices do not make whole triangles"},
        {{0, 1, 3}, 0, "index 3 is outside the 3 vertices"},
        {{0, -1, 2}, 0, "index -1 is outside the 3 vertices"},
        {{0, 1, 2}, -1, "sub-mesh -1 does not exist"},
    };
    for (const Case& c : cases) {
        world.ClearLog();
        EXPECT_FALSE(mesh.SetTriangles(c.indices, c.subMesh));
        EXPECT_TRUE(world.HasLog(LogLevel::Error, c.message)) << c.message;
        EXPECT_EQ(mesh.triangles(0), (std::vector<int>{0, 1, 2}));
    }
}

TEST_F(MeshTest, StreamsOfTheWrongLengthAreRefused) {
    Mesh mesh("m");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetNormals({{0, 0, 1}});
    mesh.SetColors({Color::red(), Color::red()});
    mesh.SetUVs(0, std::vector<Vector2>(5));
    EXPECT_TRUE(mesh.normals().empty());
    EXPECT_TRUE(mesh.colors().empty());
    EXPECT_EQ(mesh.uvDimension(0), 0);
    EXPECT_EQ(world.CountLog(LogLevel::Error, "entries for 3 vertices"), 3);
    mesh.SetUVs(4, std::vector<Vector2>(3));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "there is no UV channel 4"));
}

// Fronts wind clockwise as seen from outside, so a triangle clockwise seen from -Z faces -Z.
TEST_F(MeshTest, RecalculatedNormalsFaceTheClockwiseSide) {
    Mesh mesh("triangle");
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2}, 0);
    mesh.RecalculateNormals();
    EXPECT_EQ(mesh.normals()[0], Vector3(0, 0, -1));
    EXPECT_EQ(mesh.normals()[2], Vector3(0, 0, -1));

    // Two faces sharing an edge: the vertices on it average them.
    Mesh shared("shared");
    shared.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}});
    // One face toward -Z, one toward -X, both through the edge 0-1.
    shared.SetTriangles({0, 1, 2, 0, 3, 1}, 0);
    shared.RecalculateNormals();
    EXPECT_EQ(shared.normals()[2], Vector3(0, 0, -1));
    EXPECT_EQ(shared.normals()[3], Vector3(-1, 0, 0));
    EXPECT_EQ(shared.normals()[0], Vector3(-1, 0, -1).normalized());
}

TEST_F(MeshTest, ByteColoursComeBackAsTheSameBytesAndFloatsRoundToTheNearest) {
    Mesh mesh("colours");
    std::vector<Color32> bytes;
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
    std::vector<Color32> expected{{0, 1, 255, 255}, {0, 255, 127, 128}, {0, 0, 0, 255}};
    EXPECT_EQ(floats.colors32(), expected);
}

TEST_F(MeshTest, EachSubMeshKeepsItsTopologyAndOnlyTrianglesReadAsTriangles) {
    Mesh mesh("mixed");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    EXPECT_TRUE(mesh.SetIndices({0, 1, 2, 3}, MeshTopology::Quads, 0));
    EXPECT_TRUE(mesh.SetIndices({0, 1, 1, 2}, MeshTopology::Lines, 1));
    EXPECT_TRUE(mesh.SetIndices({0, 1, 2}, MeshTopology::Triangles, 2));
    EXPECT_TRUE(mesh.SetIndices({3, 2, 1, 0, 3}, MeshTopology::LineStrip, 3));
    EXPECT_TRUE(mesh.SetIndices({2}, MeshTopology::Points, 4));
    const MeshTopology expected[] = {MeshTopology::Quads, MeshTopology::Lines, MeshTopology::Triangles,
                                     MeshTopology::LineStrip, MeshTopology::Points};
    for (int subMesh = 0; subMesh < 5; ++subMesh) EXPECT_EQ(mesh.topology(subMesh), expected[subMesh]) << subMesh;
    EXPECT_EQ(mesh.indices(1), (std::vector<int>{0, 1, 1, 2}));
    EXPECT_TRUE(mesh.triangles(0).empty()) << "quads are not triangles to a collider";
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));

    mesh.SetSubMeshCount(1);
    mesh.SetSubMeshCount(2);
    EXPECT_EQ(mesh.topology(1), MeshTopology::Triangles) << "a sub-mesh dropped and grown again starts over";
    mesh.Clear();
    EXPECT_EQ(mesh.topology(0), MeshTopology::Triangles);
}

TEST_F(MeshTest, IndexListsThatMakeNoWholePrimitivesOrDoNotFitTheFormatAreRefused) {
    Mesh mesh("m");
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
        EXPECT_EQ(mesh.topology(0), MeshTopology::Lines);
    }

    EXPECT_EQ(mesh.indexFormat(), IndexFormat::UInt32) << "meshes built every frame may pass 65535 vertices";
    EXPECT_TRUE(mesh.SetIndices({0, 65535, 69999}, MeshTopology::Triangles, 1));
    EXPECT_FALSE(mesh.SetIndexFormat(IndexFormat::UInt16));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "index 69999 does not fit 16 bits; the mesh stays 32-bit"));
    EXPECT_EQ(mesh.indexFormat(), IndexFormat::UInt32);

    mesh.SetIndices({0, 1, 2}, MeshTopology::Triangles, 1);
    ASSERT_TRUE(mesh.SetIndexFormat(IndexFormat::UInt16));
    EXPECT_TRUE(mesh.SetIndices({0, 1, 65535}, MeshTopology::Triangles, 1)) << "65535 still fits";
    world.ClearLog();
    EXPECT_FALSE(mesh.SetIndices({0, 1, 65536}, MeshTopology::Triangles, 1));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "index 65536 does not fit 16 bits"));
    EXPECT_EQ(mesh.indices(1), (std::vector<int>{0, 1, 65535}));
}

TEST_F(MeshTest, BlendShapeFramesGatherUnderTheirNameByRisingWeight) {
    Mesh mesh("face");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}});
    std::vector<Vector3> up{{0, 1, 0}, {0, 2, 0}}, none;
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

} // namespace
} // namespace engine
