/*
 * Checks the OpenGL backend by drawing simple squares offscreen and reading back pixels and log
 * lines. The tests share one pattern: build a material and a mesh, put them in the world with
 * Place, draw with Frame, then compare colours against the camera's blue background. Several
 * change the material, mesh or texture between frames to see that the next frame follows. Others
 * feed in a shader that cannot compile, or hook a depth pass into the camera. The warm-up test
 * draws no frame and reads the log instead.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthPrepass.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderCollection.h"
#include "engine/render/Texture2D.h"
#include "tests/e2e/render/OffscreenGlFixture.h"
#include "tests/support/World.h"

namespace engine {
namespace {

class GlBackendTest : public engine::testing::OffscreenGlFixture {
protected:
    GlBackendTest() : OffscreenGlFixture(32, "test target") {}

    void SetUp() override {
        OffscreenGlFixture::SetUp();
        if (IsSkipped()) return;
        camera = &AddOrthographicCamera({0, 0, -5}, Color::blue());
    }

    // The object shares the mesh and material with the caller, so a test that keeps its own
    // pointers can change them between frames.
    MeshRenderer& Place(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, float z = 0, int layer = 0) {
        GameObject& object = GameObject::Create("square");
        object.transform().SetPosition({0, 0, z});
        object.SetLayer(layer);
        object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    static Color At(const ImageData& image, int x, int y) {
        // Four bytes a pixel, rows from the bottom up. Nothing checks the range, so x and y must
        // lie inside the image.
        const uint8_t* p = image.pixels.data() + (static_cast<size_t>(y) * image.width + x) * 4;
        return Color::FromBytes(p[0], p[1], p[2], p[3]);
    }

    // Not owned: it refers to the camera component in the world, and stays null when SetUp skips.
    Camera* camera = nullptr;
};

TEST_F(GlBackendTest, ACameraDrawsIntoItsTargetAndFollowsMaterialAndMeshChanges) {
    auto material = std::make_shared<Material>(Shader::Find("Unlit/VertexColor"), "plain");
    material->SetColor("_Color", Color::red());
    auto mesh = Square(-0.5f, -0.5f, 0.5f, 0.5f);
    Place(mesh, material);

    ImageData image = Frame();
    ASSERT_EQ(image.width, 32);
    EXPECT_EQ(At(image, 16, 16), Color::red()) << "a mesh without colours reads white";
    EXPECT_EQ(At(image, 1, 1), Color::blue());

    material->SetColor("_Color", Color::green());
    EXPECT_EQ(At(Frame(), 16, 16), Color::green());

    mesh->Clear();
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {0, 1, 0}, {0, -1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    image = Frame();
    // The first square ran from -0.5 to 0.5, which is columns 8 to 23. Column 4 was background
    // then, so green here must come from the rebuilt mesh.
    EXPECT_EQ(At(image, 4, 16), Color::green());
    EXPECT_EQ(At(image, 28, 16), Color::blue()) << "the rebuilt mesh covers only the left half";
    EXPECT_TRUE(world->log().empty()) << world->log().front().text;
}

TEST_F(GlBackendTest, TexturePixelZeroLandsAtTheBottomLeft) {
    auto texture = std::make_shared<Texture2D>(2, 2, "quadrants");
    texture->SetPixel(0, 0, Color::red());
    texture->SetPixel(1, 0, Color::green());
    texture->SetPixel(0, 1, Color::blue());
    texture->SetPixel(1, 1, Color::white());
    // Without blending between texels each quadrant is one flat colour, which the exact
    // comparisons need. Pixel 4 samples at 4.5 / 32 = 0.14, in texel 0, and pixel 28 at 0.89, in
    // texel 1.
    texture->SetFilterMode(FilterMode::Point);
    auto material = std::make_shared<Material>(Shader::Find("Unlit/Transparent"), "textured");
    material->SetTexture("_MainTex", texture);
    Place(Square(-1, -1, 1, 1), material);

    ImageData image = Frame();
    EXPECT_EQ(At(image, 4, 4), Color::red());
    EXPECT_EQ(At(image, 28, 4), Color::green());
    EXPECT_EQ(At(image, 4, 28), Color::blue());
    EXPECT_EQ(At(image, 28, 28), Color::white());

    texture->SetPixel(0, 0, Color::black());
    // The texture has already been drawn once, so this covers a change to pixels in use, not the
    // first upload.
    texture->Apply();
    EXPECT_EQ(At(Frame(), 4, 4), Color::black()) << "applied pixels reach the GPU";
}

// The fraction of the target's pixels that are not the background.
float CoveredFraction(const ImageData& image) {
    int covered = 0;
    // Alpha is replaced by 255 so that the comparison with opaque blue rests on the colour alone.
    // On a 32 by 32 target 512 differing pixels give 512 / 1024 = 0.5.
    for (size_t at = 0; at + 3 < image.pixels.size(); at += 4)
        if (Color::FromBytes(image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], 255) != Color::blue())
            ++covered;
    return static_cast<float>(covered) / static_cast<float>(image.width * image.height);
}

TEST_F(GlBackendTest, TheToonLevelDissolvesAMeshFromWholeAtZeroToGoneAtOne) {
    auto material = std::make_shared<Material>(Shader::Find("Toon"), "dissolving");
    material->SetColor("_BaseColor", Color::red());
    auto mesh = Square(-1, -1, 1, 1);
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    Place(mesh, material);

    struct Case {
        float level;
        float minCovered, maxCovered;
    };
    // The ends are exact: all 1024 pixels at level 0 and none at level 1. Between them a range is
    // enough, as the pattern itself is not fixed here: 308 to 716 pixels at 0.5, and 6 to 204 at
    // 0.95.
    for (const Case& c : {Case{0, 1, 1}, Case{0.5f, 0.3f, 0.7f}, Case{0.95f, 0.005f, 0.2f}, Case{1, 0, 0}}) {
        material->SetFloat("_Level", c.level);
        const float covered = CoveredFraction(Frame());
        EXPECT_GE(covered, c.minCovered) << "level " << c.level;
        EXPECT_LE(covered, c.maxCovered) << "level " << c.level;
    }
    EXPECT_TRUE(world->log().empty()) << world->log().front().text;
}

std::shared_ptr<Shader> Broken() {
    auto shader = std::make_shared<Shader>("Test/Broken");
    shader->AddColor("_Color", Color::white());
    // The vertex stage is valid and the fragment stage uses an undeclared name, so the failure
    // falls in the stage that the expected log line names.
    shader->AddPass({"Main", "void main() { gl_Position = vec4(in_Position, 1.0); }",
                     "void main() { fragColor = _Color * undefinedThing; }", {}, -1});
    return shader;
}

TEST_F(GlBackendTest, AShaderThatDoesNotBuildIsReportedOnceByNameAndItsDrawsSkipped) {
    Place(Square(-1, -1, 1, 1), std::make_shared<Material>(Broken(), "broken"));
    ImageData image = Frame();
    // The second frame meets the same broken shader again; the count of 1 below shows that the
    // error is not repeated for each frame.
    Frame();
    EXPECT_EQ(world->CountLog(LogLevel::Error, "Shader 'Test/Broken' pass 'Main' []: fragment stage failed"), 1);
    EXPECT_TRUE(world->HasLog(LogLevel::Error, "undefinedThing"));
    EXPECT_EQ(At(image, 16, 16), Color::blue()) << "nothing drawn, the frame goes on";
}

TEST_F(GlBackendTest, WarmingUpBuildsEveryVariantAndNamesTheOnesThatFail) {
    ShaderCollection collection;
    collection.Add(Shader::Find("Toon"));
    collection.Add(Broken());
    collection.Add(Shader::Find("Toon"), {"_VERTEX_COLORS"});
    // The result counts the variants that built: three were added and the broken one failed,
    // leaving 2. The collection still reports itself warmed up after a failure.
    EXPECT_EQ(collection.WarmUp(), 2);
    EXPECT_TRUE(collection.isWarmedUp());
    EXPECT_TRUE(world->HasLog(LogLevel::Info, "Shader warm-up: 'Toon' [] ready"));
    EXPECT_TRUE(world->HasLog(LogLevel::Info, "Shader warm-up: 'Toon' [_VERTEX_COLORS] ready"));
    EXPECT_TRUE(world->HasLog(LogLevel::Error, "Shader warm-up: 'Test/Broken' [] failed"));
}

// A full-view square reads the pre-pass depth back as grey: the masked square's depth where
// it stands, the cleared far depth elsewhere.
TEST_F(GlBackendTest, TheDepthPrepassWritesTheMaskedLayersDepthIntoItsGlobalTexture) {
    auto reader = std::make_shared<Shader>("Test/ShowDepth");
    reader->AddGlobal("_CustomCameraDepthTexture", PropertyValue::FromTexture(nullptr));
    reader->AddPass({"Main",
                     "void main() { gl_Position = engine_MatrixVP * engine_ObjectToWorld * vec4(in_Position, 1.0); }",
                     "void main() { fragColor = vec4(vec3(texture(_CustomCameraDepthTexture, gl_FragCoord.xy * "
                     "engine_ScreenParams.zw).r), 1.0); }",
                     {}, -1});
    int masked = 8;
    DepthPrepass prepass(1u << masked, "_CustomCameraDepthTexture");
    RenderSystem::AddPass(prepass, camera->gameObject());
    Place(Square(-1, -1, 0, 1), std::make_shared<Material>(Shader::Find("Unlit/VertexColor")), 0, masked);
    Place(Square(0, -1, 1, 1), std::make_shared<Material>(Shader::Find("Unlit/VertexColor")), 0);
    // At z -1 the reader covers both squares at z 0. It stays on the default layer, so its own
    // depth is not in the texture it shows.
    Place(Square(-1, -1, 1, 1), std::make_shared<Material>(reader, "reader"), -1);
    ImageData image = Frame();
    // The pass is a local object registered by reference, so it is removed before it goes out of
    // scope. This comes ahead of the ASSERT, which would leave the test early on failure.
    RenderSystem::RemovePass(prepass);

    ASSERT_NE(prepass.texture(), nullptr);
    EXPECT_EQ(prepass.texture()->width(), 32);
    float left = At(image, 8, 16).r, right = At(image, 24, 16).r;
    EXPECT_LT(left, 0.9f) << "the masked square's depth";
    EXPECT_GT(left, 0.0f);
    EXPECT_EQ(right, 1.0f) << "the unmasked square is not in the pre-pass";
}

} // namespace
} // namespace engine
