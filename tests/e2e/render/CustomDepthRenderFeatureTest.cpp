/*
 * Draws one small scene before and after the depth feature is switched on and judges the published
 * depth by single pixels. SetUp adds a camera with a blue background; BuildScene places three
 * squares to be measured and, in front of them, one whose shader turns the global depth texture
 * into grey. That texture is set through static calls rather than on the test's world, so it is
 * cleared both before and after the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "game/core/CustomDepthRenderFeature.h"
#include "tests/e2e/render/OffscreenGlFixture.h"
#include "tests/support/World.h"

namespace engine {
namespace {

constexpr int kMasked = 8;

// The game's depth feature drawn for real, offscreen: a full-view square in front of the scene
// shows what "_CustomCameraDepthTexture" holds as grey, 1 where it holds the far plane.
class CustomDepthRenderFeatureGlTest : public engine::testing::OffscreenGlFixture {
protected:
    CustomDepthRenderFeatureGlTest() : OffscreenGlFixture(32, "test target") {}

    void SetUp() override {
        OffscreenGlFixture::SetUp();
        if (IsSkipped()) return;
        Shader::SetGlobalTexture("_CustomCameraDepthTexture", nullptr);
        AddOrthographicCamera({0, 0, -5}, Color::blue());
    }

    void TearDown() override {
        Shader::SetGlobalTexture("_CustomCameraDepthTexture", nullptr);
        OffscreenGlFixture::TearDown();
    }

    // The scene: an opaque square on the masked layer (left), one on the default layer
    // (right), a transparent one on the masked layer (top) nearer than both, and the reader.
    void BuildScene() {
        Place(-1, -1, 0, 1, "Unlit/VertexColor", 0.5f, kMasked);
        Place(0, -1, 1, 1, "Unlit/VertexColor", 0.5f, 0);
        Place(-1, 0.5f, 1, 1, "Unlit/Transparent", 0.2f, kMasked);
        auto reader = std::make_shared<Shader>("Test/ShowCustomDepth");
        reader->AddGlobal("_CustomCameraDepthTexture", PropertyValue::FromTexture(nullptr));
        reader->AddPass({"Main",
                         "void main() { gl_Position = engine_MatrixVP * engine_ObjectToWorld * vec4(in_Position, 1.0); }",
                         "void main() { fragColor = vec4(vec3(texture(_CustomCameraDepthTexture, gl_FragCoord.xy * "
                         "engine_ScreenParams.zw).r), 1.0); }",
                         {}, -1});
        // On layer 0 the mask leaves this square's own depth out, and at z -1 it is nearer the
        // camera than the squares at 0.5 and 0.2, so it hides them.
        PlaceWith(-1, -1, 1, 1, std::make_shared<Material>(reader, "reader"), -1, 0);
    }

    void Place(float x0, float y0, float x1, float y1, const char* shader, float z, int layer) {
        PlaceWith(x0, y0, x1, y1, std::make_shared<Material>(Shader::Find(shader)), z, layer);
    }

    void PlaceWith(float x0, float y0, float x1, float y1, std::shared_ptr<Material> material, float z, int layer) {
        GameObject& object = GameObject::Create("square");
        object.transform().SetPosition({0, 0, z});
        object.SetLayer(layer);
        object.AddComponent<MeshFilter>().SetSharedMesh(Square(x0, y0, x1, y1));
        object.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
    }

    // A frame, then the red channel of the target at (x, y).
    struct Shot {
        ImageData image;
        // In a 32 pixel wide image (24, 8) starts at byte (8 * 32 + 24) * 4 = 1120. A byte of 255
        // gives exactly 1, so comparing with 1.0f works.
        float At(int x, int y) const { return image.pixels[(static_cast<size_t>(y) * image.width + x) * 4] / 255.0f; }
    };
    // Hides the base's Frame, so the call must stay qualified or it would call itself.
    Shot Frame() { return {OffscreenGlFixture::Frame()}; }
};

TEST_F(CustomDepthRenderFeatureGlTest, OnceSwitchedOnItPublishesTheOpaqueDepthOfTheMaskedLayersOnly) {
    CustomDepthRenderFeature* feature = nullptr;
    {
        ConstructionScope scope;
        feature = &GameObject::Create("Render Pipeline").AddComponent<CustomDepthRenderFeature>();
        // A bit mask, not a layer number: layer 8 becomes 1 << 8 = 256.
        feature->depthMask = 1u << kMasked;
        feature->SetActive(false);
    }
    BuildScene();

    Shot before = Frame();
    EXPECT_EQ(Shader::GetGlobalTexture("_CustomCameraDepthTexture"), nullptr);
    EXPECT_EQ(feature->depthTexture(), nullptr);
    EXPECT_EQ(before.At(8, 8), 1.0f) << "the reader falls back to white: no depth to show";

    feature->Snapshot();
    Shot after = Frame();
    ASSERT_NE(feature->depthTexture(), nullptr);
    EXPECT_EQ(Shader::GetGlobalTexture("_CustomCameraDepthTexture"), feature->depthTexture());
    EXPECT_EQ(feature->depthTexture()->width(), 32);
    // The view spans -1 to 1 over 32 pixels: column 8 is x -0.47 and column 24 is x 0.53. Row 28
    // is y 0.78, above the 0.5 where the transparent square starts, and row 8 lies below it.
    const float masked = after.At(8, 8), unmasked = after.At(24, 8), glassOverMasked = after.At(8, 28);
    EXPECT_GT(masked, 0.0f);
    EXPECT_LT(masked, 0.9f) << "the masked opaque square's depth";
    EXPECT_EQ(unmasked, 1.0f) << "the default layer is left out";
    // A flat square facing an orthographic camera has one depth throughout, so the two pixels
    // match exactly. The nearer transparent square would have given a smaller value.
    EXPECT_EQ(glassOverMasked, masked) << "the transparent square is left out, the opaque behind it stays";
    EXPECT_TRUE(world->log().empty()) << world->log().front().text;
}

} // namespace
} // namespace engine
