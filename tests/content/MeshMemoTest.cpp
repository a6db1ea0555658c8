/*
 * Checks that meshes kept under a string key are built once and handed out as independent copies.
 * The first test counts builder runs and then damages one copy to see whether later ones change.
 * The second compares keys that differ in one argument at a time. The last goes through the lathe
 * builder, comparing pointers for identity and vertex data for equality.
 */
#include "content/meshes/MeshMemo.h"

#include <gtest/gtest.h>

#include "content/meshes/LatheMesh.h"

namespace {

// Counts its own runs in `builds`, so a test can tell a mesh built anew from a copy of a kept one.
std::shared_ptr<engine::Mesh> Triangle(int& builds, float size) {
    ++builds;
    auto mesh = std::make_shared<engine::Mesh>("triangle");
    mesh->SetVertices({{0, 0, 0}, {0, size, 0}, {size, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

// A shape is built once; every caller after gets a copy of its own, so one changing its mesh
// changes nobody else's.
TEST(MeshMemoTest, AShapeIsBuiltOnceAndEachCallerGetsItsOwnCopy) {
    int builds = 0;
    const std::string key = MeshMemo::Key("test triangle", 2.0f);
    auto first = MeshMemo::Get(key, [&] { return Triangle(builds, 2); });
    auto second = MeshMemo::Get(key, [&] { return Triangle(builds, 2); });
    EXPECT_EQ(builds, 1);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_NE(first->resourceId(), second->resourceId());
    EXPECT_EQ(second->vertices(), first->vertices());
    // A lower bound only: the total may also hold shapes kept by other tests, while this triangle
    // alone has three positions.
    EXPECT_GE(MeshMemo::KeptBytes(), 3 * sizeof(engine::Vector3));

    // Overwriting the first copy must reach neither the kept mesh nor copies handed out earlier or
    // later: vertex 1 stays (0, size, 0), here (0, 2, 0).
    first->SetVertices({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
    auto third = MeshMemo::Get(key, [&] { return Triangle(builds, 2); });
    EXPECT_EQ(third->vertices()[1], engine::Vector3(0, 2, 0));
    EXPECT_EQ(second->vertices()[1], engine::Vector3(0, 2, 0));
}

TEST(MeshMemoTest, KeysTellEveryArgumentApart) {
    const std::vector<engine::Vector2> profile{{0, 0}, {1, 0.5f}, {0, 1}};
    // Differs from `profile` in one coordinate of the middle point, so a key made from the point
    // count alone would fail.
    const std::vector<engine::Vector2> other{{0, 0}, {1, 0.6f}, {0, 1}};
    const std::string key = MeshMemo::Key("lathe", profile, 12, std::string("a"));
    EXPECT_EQ(key, MeshMemo::Key("lathe", profile, 12, std::string("a")));
    for (const std::string& differing : {MeshMemo::Key("lathe", other, 12, std::string("a")),
                                         MeshMemo::Key("lathe", profile, 13, std::string("a")),
                                         MeshMemo::Key("lathe", profile, 12, std::string("b")),
                                         MeshMemo::Key("dome", profile, 12, std::string("a"))})
        EXPECT_NE(key, differing);
}

// The lathe goes through the memo: the same outline twice gives equal meshes, each its own.
TEST(MeshMemoTest, ALatheAskedTwiceGivesEqualMeshesOfTheirOwn) {
    const std::vector<engine::Vector2> outline{{0, 0}, {0.5f, 0.2f}, {0.4f, 0.8f}, {0, 1}};
    auto first = LatheMesh::Build(outline, 16, "vase");
    auto second = LatheMesh::Build(outline, 16, "vase");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->vertices(), second->vertices());
    EXPECT_EQ(first->normals(), second->normals());
    EXPECT_EQ(first->triangles(), second->triangles());
    EXPECT_EQ(second->name(), "vase");
}

} // namespace
