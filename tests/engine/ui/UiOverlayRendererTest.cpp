/*
 * Checks how the canvas draw list reaches the render backend. A step of the world builds the list
 * and renders the frame, and the recording backend then shows each draw with its mesh, material
 * and target. Draws of the world come first and are followed by one draw per UI command, so
 * command i is draw i + 1 in a scene with one prop. The last test runs with a backend that records
 * nothing and expects the list to be built all the same.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DefaultMaterials.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlayRenderer.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using engine::uitest::UiTestScene;

namespace {

// Puts one camera and one quad into the world, so each frame has exactly one draw ahead of the UI.
class UiOverlayRendererTest : public ::testing::Test {
protected:
    UiOverlayRendererTest() {
        GameObject& eye = GameObject::Create("Camera");
        eye.AddComponent<Camera>();
        eye.transform().SetPosition({0, 0, -5});
        auto quad = std::make_shared<Mesh>("Quad");
        quad->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        quad->SetTriangles({0, 1, 2, 2, 3, 0});
        GameObject& prop = GameObject::Create("Prop");
        prop.AddComponent<MeshFilter>().SetSharedMesh(quad);
        prop.AddComponent<MeshRenderer>().SetSharedMaterial(DefaultMaterials::Sprite());
    }

    // The order of these members matters: the backend is installed before the scene exists and, as
    // members go in reverse, is still there while the scene is torn down. The flag makes it take
    // draws; the headless test uses a backend without it.
    NullRenderBackend backend{true};
    ScopedRenderBackend installed{backend};
    UiTestScene ui;
};

TEST_F(UiOverlayRendererTest, EachCommandIsDrawnAfterTheCamerasWithItsTextureAndClip) {
    ui.ImageElement("Panel", {}, {400, 400});
    // 200x100 units at (0, 300) are 100x50 pixels around (270, 630), so x runs from 220 to 320 and
    // y from 605 to 655.
    GameObject& masked = ui.Element("Mask", {0, 300}, {200, 100});
    masked.AddComponent<RectMask2D>();
    ui.ImageElement("Inside", {}, {400, 400}, &masked);
    ui.Element("Label", {}, {400, 100}).AddComponent<Text>().SetText("Hi");
    ui.world.Step();

    const UiDrawList& list = ui.canvas().drawList();
    // The panel, the masked image and the label can't be merged: the second differs from the first
    // by its clip rectangle, and the third by its texture.
    ASSERT_EQ(list.commands().size(), 3u);
    const auto& draws = backend.draws();
    ASSERT_EQ(draws.size(), 1u + list.commands().size());
    EXPECT_EQ(draws[0].command.mesh->name(), "Quad") << "the world first, then the UI over it";
    for (size_t i = 0; i < list.commands().size(); ++i) {
        const DrawCommand& drawn = draws[i + 1].command;
        const UiDrawCommand& command = list.commands()[i];
        EXPECT_EQ(drawn.material->shader(), UiOverlayRenderer::DefaultShader());
        EXPECT_EQ(drawn.material->GetTexture("_MainTex"), command.texture);
        EXPECT_EQ(drawn.mesh->triangles(drawn.subMesh).size(), command.indexCount);
        EXPECT_EQ(draws[i + 1].target, nullptr);
    }
    // Draw 2 is command 1, the image under the mask.
    Vector4 clip = draws[2].command.material->GetVector("_ClipRect");
    // The mask is 100x50 pixels, 150 above the screen centre.
    EXPECT_EQ(clip, Vector4(220, 605, 320, 655));
    // An image without a mask gets a rectangle far larger than the screen instead of a special
    // case.
    EXPECT_LT(draws[1].command.material->GetVector("_ClipRect").x, -1e8f);
    // Screen pixels map onto the whole view.
    Vector3 corner = draws[1].viewProjection.MultiplyPoint({540, 960, 0});
    EXPECT_EQ(Vector2(corner), Vector2(1, 1));
    EXPECT_EQ(Vector2(draws[1].viewProjection.MultiplyPoint({0, 0, 0})), Vector2(-1, -1));
}

TEST_F(UiOverlayRendererTest, AGraphicsOwnMaterialIsDrawnWithTheCommandsTextureAndClip) {
    // A copy, so that the tint doesn't touch the default material other graphics share.
    auto own = std::make_shared<Material>(*UiOverlayRenderer::DefaultMaterial());
    own->SetColor("_Tint", Color::red());
    Image& image = ui.ImageElement("Special", {}, {100, 100});
    image.SetMaterial(own);
    ui.world.Step();
    const Material& drawn = *backend.draws().back().command.material;
    EXPECT_EQ(drawn.GetColor("_Tint"), Color::red());
    // The image has no picture of its own, so the command brings the white texture.
    EXPECT_EQ(drawn.GetTexture("_MainTex"), Texture2D::white());
    // Changes to the material show in the next frame, without a rebuild of the canvas.
    own->SetColor("_Tint", Color::blue());
    ui.world.Step();
    EXPECT_EQ(backend.draws().back().command.material->GetColor("_Tint"), Color::blue());
}

TEST_F(UiOverlayRendererTest, AMaterialMadeWhereAFreedOneLivedDrawsWithItsOwnShader) {
    // Both materials are built in one buffer, so the second has the address of the first. It
    // outlives the scene, which lets the second go at its teardown.
    alignas(Material) static unsigned char storage[sizeof(Material)];
    auto materialAt = [](std::shared_ptr<Shader> shader) {
        // The deleter only runs the destructor, since the memory is static and must not be freed.
        // At most one material made here may be alive at a time.
        return std::shared_ptr<Material>(new (storage) Material(std::move(shader)),
                                         [](Material* material) { material->~Material(); });
    };
    Image& image = ui.ImageElement("Special", {}, {100, 100});
    image.SetMaterial(materialAt(UiOverlayRenderer::DefaultShader()));
    ui.world.Step();
    EXPECT_EQ(backend.draws().back().command.material->shader()->name(), "UI/Default");

    // The argument of the next call is built before SetMaterial runs. Without letting the first
    // material go here, the second would be constructed over a live object.
    image.SetMaterial(nullptr);
    image.SetMaterial(materialAt(std::make_shared<Shader>("UI/Other")));
    ui.world.Step();
    // Anything remembered by the material's address alone would still give "UI/Default".
    EXPECT_EQ(backend.draws().back().command.material->shader()->name(), "UI/Other");
}

TEST(UiOverlayRendererHeadlessTest, HeadlessRunsDrawNothing) {
    NullRenderBackend quiet;
    ScopedRenderBackend installed(quiet);
    UiTestScene ui;
    ui.ImageElement("Panel", {}, {400, 400});
    // Several frames, so that a draw which only starts after the first one would show up too.
    ui.world.Step(3);
    EXPECT_EQ(quiet.frames(), 0);
    EXPECT_TRUE(quiet.draws().empty());
    EXPECT_FALSE(ui.canvas().drawList().empty()) << "the draw list is still built for whoever reads it";
}

} // namespace
