/*
 * Builds a text in the world as a mesh and checks its quads, anchoring, line breaks and the step
 * from mesh bounds to world bounds.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextMesh.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

TEST(TextMeshTest, GlyphQuadsAreAnchoredAroundTheOriginAndDrawnFromTheAtlas) {
    engine::testing::World world;
    TextMesh& text = GameObject::Create("Sign").AddComponent<TextMesh>();
    text.SetFontSize(64);
    text.SetCharacterSize(0.1f);
    text.SetText("Toy");
    const Mesh& mesh = text.mesh();
    // Three glyphs with four vertices each.
    ASSERT_EQ(mesh.vertexCount(), 12);
    // Centred: one em of 0.64 units tall, about as wide as the word.
    Bounds box = mesh.bounds();
    EXPECT_NEAR(box.center.x, 0, 0.05f);
    EXPECT_GT(box.size().x, 0.64f);
    EXPECT_LT(box.size().y, 0.9f);
    EXPECT_EQ(text.sharedMaterial()->GetTexture("_MainTex"), Font::Default()->atlas().texture());

    // The anchor point stays at the origin, so the whole block moves to its right and below it.
    text.SetAnchor(TextAnchor::UpperLeft);
    EXPECT_GE(text.mesh().bounds().min().x, -0.01f);
    EXPECT_LE(text.mesh().bounds().max().y, 0.01f);

    text.SetText("a<br>b");
    EXPECT_EQ(text.lineCount(), 2);
    text.transform().SetPosition({5, 0, 0});
    // The mesh bounds are local, and the bounds of the text itself follow its transform.
    EXPECT_NEAR(text.bounds().center.x, 5 + text.mesh().bounds().center.x, 1e-4f);
}

} // namespace
