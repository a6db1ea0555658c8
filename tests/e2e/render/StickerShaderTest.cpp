#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/look/StickerMaterials.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "game/phases/sticker/Sticker.h"
#include "tests/e2e/render/OffscreenGlFixture.h"
#include "tests/support/ShotRun.h"

namespace engine {
namespace {

using engine::testing::DifferingPixels;

constexpr Color kBackground{0.96f, 0.92f, 1.0f, 1};
// A 2 x 2 flip-book sheet, one flat colour a frame, in the order the frames play.
const Color kFrameColours[] = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 0, 1)};
constexpr int kCell = 8;

struct StickerLook {
    const char* label;
    std::shared_ptr<Material> (*make)();
    const char* picture;
};
const StickerLook kLooks[] = {
    {"preview", StickerMaterials::Preview, Sticker::kMainTex},
    {"decal", StickerMaterials::Decal, Sticker::kBaseMap},
    {"baked", StickerMaterials::Baked, Sticker::kBaseMap},
    {"tray image", [] { return StickerMaterials::TrayImage(false, false); }, Sticker::kMainTex},
};

// A sticker quad filling an orthographic view, drawn for real offscreen.
class StickerShaderTest : public engine::testing::OffscreenGlFixture {
protected:
    StickerShaderTest() : OffscreenGlFixture(32, "sticker target") {}

    void SetUp() override {
        OffscreenGlFixture::SetUp();
        if (IsSkipped()) return;
        camera = &AddOrthographicCamera({0, 0, -5}, kBackground);
    }

    // Facing the camera, white vertex colours (the tray image multiplies by them), normals out.
    static std::shared_ptr<Mesh> Quad(float half) {
        auto mesh = std::make_shared<Mesh>("sticker quad");
        mesh->SetVertices({{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}});
        mesh->SetNormals(std::vector<Vector3>(4, Vector3(0, 0, -1)));
        mesh->SetColors(std::vector<Color>(4, Color::white()));
        mesh->SetUVs(0, std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
        return mesh;
    }

    Material& Show(std::shared_ptr<Material> material, float half = 1) {
        GameObject& quad = GameObject::Create("sticker");
        quad.AddComponent<MeshFilter>().SetSharedMesh(Quad(half));
        quad.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        return *material;
    }

    Camera* camera = nullptr;

    static std::shared_ptr<Texture2D> Sheet() {
        auto sheet = std::make_shared<Texture2D>(2 * kCell, 2 * kCell, "sheet");
        for (int y = 0; y < 2 * kCell; ++y)
            for (int x = 0; x < 2 * kCell; ++x) {
                int rowFromTop = y < kCell ? 1 : 0;
                sheet->SetPixel(x, y, kFrameColours[rowFromTop * 2 + x / kCell]);
            }
        sheet->Apply();
        return sheet;
    }

    // A picture that covers only a disc in its middle, so outlines have room around it.
    static std::shared_ptr<Texture2D> Dot() {
        constexpr int kSize = 32;
        auto dot = std::make_shared<Texture2D>(kSize, kSize, "dot");
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f);
                dot->SetPixel(x, y, d < kSize * 0.3f ? Color(0.9f, 0.3f, 0.4f, 1) : Color(0, 0, 0, 0));
            }
        dot->Apply();
        return dot;
    }

    static std::shared_ptr<Texture2D> Flat(Color colour) {
        auto flat = std::make_shared<Texture2D>(4, 4, "flat");
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) flat->SetPixel(x, y, colour);
        flat->Apply();
        return flat;
    }

    static Color Centre(const ImageData& image) { return engine::testing::PixelAt(image, image.width / 2, image.height / 2); }

    static float Channel(Color colour, int c) { return c == 0 ? colour.r : c == 1 ? colour.g : colour.b; }

    static void NoOutlines(Material& material) {
        for (const char* outline :
             {Sticker::kOuterOutlineSettings, Sticker::kInnerOutlineSettings, Sticker::kGlitteryOutlineSettings})
            material.SetVector(outline, Vector4(0, 0, 0, 0));
    }
};

// Every sticker look reads the names the sticker code writes, and builds on the driver with
// and without the decal's lift.
TEST_F(StickerShaderTest, EveryStickerShaderReadsTheSharedNamesAndCompilesInEachVariant) {
    const char* shared[] = {Sticker::kColumnsX, Sticker::kRowsY, Sticker::kSpeed, Sticker::kTextureScale, Sticker::kSDFMap,
                            Sticker::kGlitteryOutlineSettings, Sticker::kOuterOutlineSettings, Sticker::kInnerOutlineSettings,
                            Sticker::kInnerOutlineColor};
    std::vector<std::shared_ptr<Material>> materials;
    for (const StickerLook& look : kLooks) materials.push_back(look.make());
    materials.push_back(StickerMaterials::TrayImage(true, false));
    materials.push_back(StickerMaterials::TrayImage(false, true));
    materials.push_back(StickerMaterials::TrayImage(true, true));
    for (size_t i = 0; i < std::size(kLooks); ++i) {
        const Shader& shader = *materials[i]->shader();
        SCOPED_TRACE(shader.name());
        EXPECT_GE(shader.FindProperty(PropertyId::Of(kLooks[i].picture)), 0);
        for (const char* name : shared) EXPECT_GE(shader.FindProperty(PropertyId::Of(name)), 0) << name;
    }
    for (const auto& material : {materials[1], materials[2]}) {
        const Shader& shader = *material->shader();
        EXPECT_GE(shader.FindProperty(PropertyId::Of(Sticker::kUseVertexOffset)), 0) << shader.name();
        EXPECT_GE(shader.FindProperty(PropertyId::Of(Sticker::kVertexOffsetDirection)), 0) << shader.name();
        EXPECT_NE(shader.KeywordMask({Sticker::kUseVertexOffsetKeyword}), 0u) << shader.name();
    }
    EXPECT_GE(materials[0]->shader()->FindProperty(PropertyId::Of(Sticker::kInverseViewProjection)), 0);
    EXPECT_EQ(materials[0]->renderQueue(), Sticker::kPreviewQueue);
    EXPECT_EQ(materials[1]->renderQueue(), Sticker::kDecalQueue);
    // Each call makes its own material over the one shader.
    EXPECT_NE(StickerMaterials::Decal(), materials[1]);
    EXPECT_EQ(StickerMaterials::Decal()->shader(), materials[1]->shader());

    for (const auto& material : materials) {
        const Shader& shader = *material->shader();
        for (uint32_t mask : {0u, shader.KeywordMask({Sticker::kUseVertexOffsetKeyword})})
            for (int pass = 0; pass < static_cast<int>(shader.passes().size()); ++pass) {
                std::string error;
                EXPECT_TRUE(RenderBackend::Current().PrepareShader(shader, pass, mask, error))
                    << shader.name() << " keywords " << mask << ": " << error;
            }
        const RenderState& state = shader.passes()[0].state;
        EXPECT_FALSE(state.depthWrite) << shader.name();
        EXPECT_EQ(state.blend, BlendMode::Alpha) << shader.name();
    }
}

// The sheet plays frame by frame from the top left, along the rows, and loops; sampled at a
// frame time other than the usual, each frame shows when the clock says it should.
TEST_F(StickerShaderTest, AFlipBookShowsTheFrameOfTheClock) {
    for (const StickerLook& look : kLooks) {
        SCOPED_TRACE(look.label);
        world.reset();
        SetUp();
        world->SetFrameTime(0.3);
        Material& material = Show(look.make());
        material.SetTexture(look.picture, Sheet());
        material.SetFloat(Sticker::kColumnsX, 2);
        material.SetFloat(Sticker::kRowsY, 2);
        constexpr float kSpeed = 1.1f;
        material.SetFloat(Sticker::kSpeed, kSpeed);
        NoOutlines(material);
        std::set<int> seen;
        for (int step = 0; step < 14; ++step) {
            const ImageData image = Frame();
            const int frame = static_cast<int>(std::floor(Time::time() * kSpeed)) % 4;
            const Color centre = Centre(image);
            seen.insert(frame);
            // The decal takes the toy's light: its colour is the frame's, a little dimmer.
            const Color want = kFrameColours[frame];
            for (int c = 0; c < 3; ++c) {
                if (Channel(want, c) == 1) EXPECT_GT(Channel(centre, c), 0.6f) << "at " << Time::time() << " s, frame " << frame;
                else EXPECT_LT(Channel(centre, c), 0.1f) << "at " << Time::time() << " s, frame " << frame;
            }
        }
        // Past the last frame, and back to the first.
        EXPECT_EQ(seen.size(), 4u);
        EXPECT_EQ(static_cast<int>(std::floor(Time::time() * kSpeed)) % 4, 0);
    }
}

// The decal is lifted off the surface only with the keyword on and "_UseVertexOffset" set; the
// lift brings it toward the camera, outward from the surface, whatever the sign of the axis.
TEST_F(StickerShaderTest, TheDecalIsLiftedOnlyWithTheKeywordAndTheSwitchOn) {
    struct Case {
        const char* label;
        bool keyword;
        float use;
        bool lifted;
    };
    const Case cases[] = {
        {"nothing set", false, 0, false},
        {"switch without the keyword", false, 1, false},
        {"keyword without the switch", true, 0, false},
        {"both", true, 1, true},
    };
    // Seen in perspective, a quad brought nearer covers more of the view.
    camera->SetOrthographic(false);
    Material& material = Show(StickerMaterials::Decal(), 0.5f);
    material.SetTexture(Sticker::kBaseMap, Flat(Color(0.2f, 0.6f, 1, 1)));
    material.SetFloat(StickerMaterials::kVertexOffsetAmount, 2);
    material.SetVector(Sticker::kVertexOffsetDirection, Vector4(0, 0, 1, 0));
    const ImageData flat = Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.keyword) material.EnableKeyword(Sticker::kUseVertexOffsetKeyword);
        else material.DisableKeyword(Sticker::kUseVertexOffsetKeyword);
        material.SetFloat(Sticker::kUseVertexOffset, c.use);
        const int moved = DifferingPixels(flat, Frame());
        if (c.lifted) EXPECT_GT(moved, 40);
        else EXPECT_EQ(moved, 0);
    }
}

// Each outline value shows around or inside the picture; glitter needs a glitter map, so a
// plain sticker (none) never glitters whatever its settings.
TEST_F(StickerShaderTest, EachOutlineShowsAndGlitterNeedsItsMap) {
    Material& material = Show(StickerMaterials::Preview());
    material.SetTexture(Sticker::kMainTex, Dot());
    NoOutlines(material);
    const ImageData bare = Frame();
    struct Change {
        const char* label;
        std::function<void(Material&)> apply;
    };
    const Change changes[] = {
        {"outer outline", [](Material& m) { m.SetVector(Sticker::kOuterOutlineSettings, Vector4(1, 0.08f, 0, 0)); }},
        {"inner outline", [](Material& m) { m.SetVector(Sticker::kInnerOutlineSettings, Vector4(1, 0.08f, 0, 0)); }},
        {"a smaller picture", [](Material& m) { m.SetFloat(Sticker::kTextureScale, 0.6f); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.label);
        change.apply(material);
        EXPECT_GE(DifferingPixels(bare, Frame()), 20);
        NoOutlines(material);
        material.SetFloat(Sticker::kTextureScale, 1);
    }
    material.SetColor(Sticker::kInnerOutlineColor, Color(0, 0, 1, 1));
    material.SetVector(Sticker::kInnerOutlineSettings, Vector4(1, 0.08f, 0, 0));
    const ImageData blueEdge = Frame();
    material.SetColor(Sticker::kInnerOutlineColor, Color(0, 1, 0, 1));
    EXPECT_GE(DifferingPixels(blueEdge, Frame()), 20) << "the inner outline takes its colour";
    NoOutlines(material);

    material.SetVector(Sticker::kGlitteryOutlineSettings, Vector4(1, 1, 0, 0));
    EXPECT_EQ(DifferingPixels(bare, Frame()), 0) << "glitter without a map";
    material.SetTexture(Sticker::kSDFMap, Flat(Color(0.7f, 0.7f, 0.7f, 1)));
    EXPECT_GE(DifferingPixels(bare, Frame()), 20) << "glitter along the map";
    EXPECT_TRUE(world->log().empty()) << world->log().front().text;
}

// Gripped, the tray image lifts off with a larger edge and a shadow; the epic one is cut with a
// gold edge. The four looks differ.
TEST_F(StickerShaderTest, TheTrayImageShowsGrippedAndEpicApart) {
    std::vector<ImageData> shots;
    for (bool epic : {false, true})
        for (bool picked : {false, true}) {
            world.reset();
            SetUp();
            Material& material = Show(StickerMaterials::TrayImage(picked, epic));
            material.SetTexture(Sticker::kMainTex, Dot());
            shots.push_back(Frame());
        }
    for (size_t a = 0; a < shots.size(); ++a)
        for (size_t b = a + 1; b < shots.size(); ++b) EXPECT_GE(DifferingPixels(shots[a], shots[b]), 10) << a << " vs " << b;
}

} // namespace
} // namespace engine
