/*
 * Draws a skinned strip straight and then bent, and checks by pixel colour that the vertices
 * follow their bones. SetUp builds the bone hierarchy, mesh, weights and bind poses; the test
 * turns the joint between two frames.
 */
#include <gtest/gtest.h>

#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/e2e/render/OffscreenGlFixture.h"

namespace engine {
namespace {

// A red strip from x -0.8 to 0.8, 0.2 high, on two bones meeting at x 0, seen by an
// orthographic camera over x and y from -1 to 1 on a 32 pixel target.
class SkinnedMeshGlTest : public engine::testing::OffscreenGlFixture {
protected:
    SkinnedMeshGlTest() : OffscreenGlFixture(32, "skinned target") {}

    void SetUp() override {
        OffscreenGlFixture::SetUp();
        if (IsSkipped()) return;
        Camera& camera = AddCamera({0, 0, -5}, Color::blue());
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(1);

        GameObject& object = GameObject::Create("strip");
        Transform& root = GameObject::Create("root").transform();
        root.SetParent(&object.transform());
        joint = &GameObject::Create("joint").transform();
        joint->SetParent(&root);

        auto mesh = std::make_shared<Mesh>("strip");
        std::vector<Vector3> vertices;
        std::vector<BoneWeight> weights;
        std::vector<int> triangles;
        for (int column = 0; column < 5; ++column) {
            float x = -0.8f + column * 0.4f;
            vertices.insert(vertices.end(), {{x, -0.1f, 0}, {x, 0.1f, 0}});
            BoneWeight weight;
            // Columns 0 and 1 follow the root alone, and columns 3 and 4 the joint alone. Column
            // 2, at x 0, names the joint first and the root second with 0.5 each, so the weights
            // add up to 1.
            weight.boneIndex = {column < 2 ? 0 : 1, 0, 0, 0};
            weight.weight = {column == 2 ? 0.5f : 1, column == 2 ? 0.5f : 0, 0, 0};
            weights.insert(weights.end(), {weight, weight});
            int at = column * 2;
            // Joins each column to the next, so the last one adds nothing. Column 3 starts at
            // vertex 6 and gives 6, 7, 9 and 6, 9, 8, ending at the last of the ten vertices.
            if (column < 4) triangles.insert(triangles.end(), {at, at + 1, at + 3, at, at + 3, at + 2});
        }
        mesh->SetVertices(vertices);
        mesh->SetTriangles(triangles, 0);
        mesh->SetBoneWeights(weights);
        // Taken while the strip is still straight, and in the same order as SetBones below,
        // because the weights refer to bones by index.
        mesh->SetBindPoses({root.worldToLocalMatrix(), joint->worldToLocalMatrix()});

        auto material = std::make_shared<Material>(Shader::Find("Unlit/VertexColor"), "strip");
        material->SetColor("_Color", Color::red());
        SkinnedMeshRenderer& renderer = object.AddComponent<SkinnedMeshRenderer>();
        renderer.SetSharedMesh(mesh);
        renderer.SetBones({&root, joint});
        renderer.SetSharedMaterial(material);
    }

    // The pixel over a point of the view, rows bottom-up.
    static Color At(const ImageData& image, Vector2 point) {
        // For example 0.6 becomes 1.6 * 0.5 * 32 = 25.6, pixel 25. A coordinate of 1 would give
        // 32, one past the end, so points must stay below 1.
        int x = static_cast<int>((point.x + 1) * 0.5f * image.width), y = static_cast<int>((point.y + 1) * 0.5f * image.height);
        const uint8_t* p = image.pixels.data() + (static_cast<size_t>(y) * image.width + x) * 4;
        return Color::FromBytes(p[0], p[1], p[2], p[3]);
    }

    Transform* joint = nullptr;
};

TEST_F(SkinnedMeshGlTest, BendingTheJointDrawsTheRightHalfStandingUp) {
    ImageData straight = Frame();
    ASSERT_EQ(straight.width, 32);
    EXPECT_EQ(At(straight, {-0.6f, 0}), Color::red());
    EXPECT_EQ(At(straight, {0.6f, 0}), Color::red());
    EXPECT_EQ(At(straight, {0.02f, 0.6f}), Color::blue());

    // A quarter turn about z takes (0.6, 0) to (0, 0.6), so the joint's half now spans x -0.1 to
    // 0.1 and reaches up to y 0.8.
    joint->SetLocalEulerAngles({0, 0, 90});
    ImageData bent = Frame();
    EXPECT_EQ(At(bent, {-0.6f, 0}), Color::red()) << "the root's half stays";
    EXPECT_EQ(At(bent, {0.02f, 0.6f}), Color::red()) << "the joint's half stands over the joint";
    EXPECT_EQ(At(bent, {0.6f, 0}), Color::blue()) << "and left where it lay";
    EXPECT_EQ(At(bent, {0.6f, 0.6f}), Color::blue());
    EXPECT_TRUE(world->log().empty()) << world->log().front().text;
}

} // namespace
} // namespace engine
