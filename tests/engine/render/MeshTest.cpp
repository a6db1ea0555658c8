#include <gtest/gtest.h>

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

} // namespace
} // namespace engine
