/*
 * Renders small scenes through a recording null backend and checks which draws are issued, in what
 * order and into which target. The fixture provides a camera and a helper that places quads; a
 * test steps the world, which renders a frame, then reads the draws, the last view or the frame
 * statistics. The recorded draws cover the latest frame only, so each step replaces what the one
 * before left. Materials are named after their role, since the name is how a draw is recognised.
 * Custom render passes are registered with an owner and stop running when removed or when that
 * owner is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthPrepass.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/World.h"

namespace engine {
namespace {

// One mesh is built on the first call and shared by all later ones; the static pointer keeps it
// alive across tests. The two triangles share the diagonal from corner 0 to corner 2.
std::shared_ptr<Mesh> Quad() {
    static auto mesh = [] {
        auto quad = std::make_shared<Mesh>("quad");
        quad->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
        quad->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
        return quad;
    }();
    return mesh;
}

// A queue of -1 leaves the choice to the shader, so an "Unlit/Transparent" material still sorts
// with the transparents.
std::shared_ptr<Material> MakeMaterial(const char* shader, const char* name, int queue = -1) {
    auto material = std::make_shared<Material>(Shader::Find(shader), name);
    material->SetRenderQueue(queue);
    return material;
}

// Draws that went to the screen, in order, by material name and pass.
std::vector<std::string> ScreenDraws(const NullRenderBackend& backend) {
    // Shadow and depth draws are left out. A pass index other than 0 gets the suffix, so a Toon
    // object with an outline gives two entries, "toon" and "toon+outline".
    std::vector<std::string> names;
    for (const auto& draw : backend.draws())
        if (!draw.target && draw.command.mode == DrawMode::Shaded)
            names.push_back(draw.command.material->name() + (draw.command.passIndex ? "+outline" : ""));
    return names;
}

class RenderSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(540, 960);
        GameObject& eye = GameObject::Create("camera");
        // The camera looks along +z from -10, so an object's distance is its z plus 10: one at z 5
        // is 15 away, one at z -20 is behind it.
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        // An unusual colour, so finding it in the backend shows that the clear used the camera's
        // own setting.
        camera->SetBackgroundColor(Color(0.9f, 0.8f, 0.7f, 1));
    }

    // The scene owns the object; the returned reference lets a test change the renderer before the
    // first frame.
    MeshRenderer& Place(const char* name, Vector3 position, std::shared_ptr<Material> material, int layer = 0) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.SetLayer(layer);
        object.AddComponent<MeshFilter>().SetSharedMesh(Quad());
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    RenderSystem& system() { return world.scene().System<RenderSystem>(); }

    engine::testing::World world;
    // True asks for frames. Without it the cameras would render nothing and the lists of draws
    // would stay empty.
    NullRenderBackend backend{true};
    ScopedRenderBackend installed{backend};
    Camera* camera = nullptr;
};

TEST_F(RenderSystemTest, OpaquesGoByQueueThenNearFirstAndTransparentsFarFirst) {
    auto toon = MakeMaterial("Toon", "toon");
    // Turns the outline pass off for the two objects sharing this material. "cutout" is a separate
    // Toon material with its default width, so it shows up twice in the result.
    toon->SetFloat("_OutlineWidth", 0);
    Place("far opaque", {0, 0, 5}, toon);
    Place("near opaque", {0, 0, 1}, toon);
    // Closer to the camera than both plain opaques, yet expected after them: the queue is compared
    // before distance.
    Place("alpha test", {0, 0, 0}, MakeMaterial("Toon", "cutout", RenderQueue::AlphaTest));
    Place("far glass", {0, 0, 6}, MakeMaterial("Unlit/Transparent", "far glass"));
    Place("near glass", {0, 0, 2}, MakeMaterial("Unlit/Transparent", "near glass"));
    Place("sticker", {0, 0, -1}, MakeMaterial("Unlit/Transparent", "sticker", RenderQueue::Transparent + 1));
    world.Step();

    EXPECT_EQ(ScreenDraws(backend), (std::vector<std::string>{"toon", "toon", "cutout", "cutout+outline", "far glass",
                                                               "near glass", "sticker"}));
    const auto& draws = backend.draws();
    // Both opaques carry the name "toon", so they are told apart by the z translation in element
    // 14 of the matrix, which is 1 or 5.
    auto nearIndex = std::find_if(draws.begin(), draws.end(), [](auto& d) { return d.command.objectToWorld.m[14] == 1; });
    auto farIndex = std::find_if(draws.begin(), draws.end(), [](auto& d) { return d.command.objectToWorld.m[14] == 5; });
    EXPECT_LT(nearIndex, farIndex) << "nearer opaques first";
    EXPECT_EQ(backend.lastClearColor(), Color(0.9f, 0.8f, 0.7f, 1));
}

TEST_F(RenderSystemTest, SortingOrderOrdersTransparentsOfOneQueue) {
    Place("front", {0, 0, 0}, MakeMaterial("Unlit/Transparent", "front")).SetSortingOrder(1);
    // By distance this one would be drawn first, being 3 units farther away; the higher sorting
    // order puts it last.
    Place("back", {0, 0, 3}, MakeMaterial("Unlit/Transparent", "back")).SetSortingOrder(2);
    world.Step();
    EXPECT_EQ(ScreenDraws(backend), (std::vector<std::string>{"front", "back"}));
}

TEST_F(RenderSystemTest, OnlyWhatTheCameraCanSeeIsDrawn) {
    int hidden = 9;
    auto material = MakeMaterial("Unlit/VertexColor", "seen");
    MeshRenderer& seen = Place("seen", {0, 0, 0}, material);
    // Each of the five renderers from here on is left out for a reason of its own: behind the
    // camera, outside its view to the side, on a masked layer, disabled, or on an inactive object.
    MeshRenderer& behind = Place("behind", {0, 0, -20}, MakeMaterial("Unlit/VertexColor", "behind"));
    MeshRenderer& aside = Place("aside", {50, 0, 0}, MakeMaterial("Unlit/VertexColor", "aside"));
    MeshRenderer& masked = Place("masked", {0, 0, 1}, MakeMaterial("Unlit/VertexColor", "masked"), hidden);
    MeshRenderer& disabled = Place("disabled", {0, 0, 1}, MakeMaterial("Unlit/VertexColor", "disabled"));
    MeshRenderer& inactive = Place("inactive", {0, 0, 1}, MakeMaterial("Unlit/VertexColor", "inactive"));
    camera->SetCullingMask(~(1u << hidden));
    disabled.SetEnabled(false);
    inactive.gameObject().SetActive(false);
    world.Step();

    EXPECT_EQ(ScreenDraws(backend), (std::vector<std::string>{"seen"}));
    EXPECT_TRUE(seen.isVisible());
    for (MeshRenderer* r : {&behind, &aside, &masked, &disabled, &inactive}) EXPECT_FALSE(r->isVisible()) << r->name();
    EXPECT_EQ(system().lastFrameStats().visibleRenderers, 1);

    // The mask now holds layer 9 alone, which swaps the result and shows that visibility is worked
    // out anew each frame, not kept from the last one.
    camera->SetCullingMask(1u << hidden);
    world.Step();
    EXPECT_EQ(ScreenDraws(backend), (std::vector<std::string>{"masked"}));
    EXPECT_FALSE(seen.isVisible());
}

TEST_F(RenderSystemTest, EachSubMeshDrawsWithItsOwnMaterial) {
    auto mesh = std::make_shared<Mesh>("two parts");
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({1, 3, 2}, 1);
    // A third part with no material at index 2; it has to be skipped without borrowing one of the
    // other two.
    mesh->SetTriangles({0, 1, 3}, 2);
    GameObject& object = GameObject::Create("parts");
    object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    object.AddComponent<MeshRenderer>().SetSharedMaterials(
        {MakeMaterial("Unlit/VertexColor", "first"), MakeMaterial("Unlit/VertexColor", "second")});
    world.Step();
    ASSERT_EQ(backend.draws().size(), 2u) << "the third part has no material";
    // Matches material to part without fixing the order of the two draws; the last check then
    // rules out the same part drawn twice.
    for (const auto& draw : backend.draws())
        EXPECT_EQ(draw.command.material->name(), draw.command.subMesh == 0 ? "first" : "second");
    EXPECT_NE(backend.draws()[0].command.subMesh, backend.draws()[1].command.subMesh);
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderEachIntoItsTarget) {
    auto target = std::make_shared<RenderTexture>(64, 32, 24);
    GameObject& other = GameObject::Create("overlay");
    other.transform().SetPosition({0, 0, -10});
    Camera& overlay = other.AddComponent<Camera>();
    // Below the main camera's depth, so this camera renders first although it was created later.
    overlay.SetDepth(-1);
    overlay.SetTargetTexture(target);
    overlay.SetClearFlags(CameraClearFlags::Depth);
    Place("thing", {0, 0, 0}, MakeMaterial("Unlit/VertexColor", "thing"));
    world.Step();
    ASSERT_EQ(backend.draws().size(), 2u);
    EXPECT_EQ(backend.draws()[0].target, target.get()) << "depth -1 first";
    EXPECT_EQ(backend.draws()[1].target, nullptr);
    EXPECT_EQ(system().lastFrameStats().cameras, 2);
}

// Notes which camera it ran for and how many draws came before it, then leaves its own render
// target bound. That last step is deliberate: it lets a test see whether the renderer restores the
// camera's target. The backend pointer must be set before a frame runs, since Execute reads
// through it.
class RecordingPass final : public IRenderPass {
public:
    RenderPassEvent renderPassEvent() const override { return RenderPassEvent::BeforeRenderingOpaques; }
    void Execute(RenderContext& context, const Camera& camera) override {
        cameras.push_back(&camera);
        drawsBefore.push_back(static_cast<int>(backend->draws().size()));
        context.SetRenderTarget(target.get());
    }
    NullRenderBackend* backend = nullptr;
    std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>(8, 8, 0);
    std::vector<const Camera*> cameras;
    std::vector<int> drawsBefore;
};

TEST_F(RenderSystemTest, APassRunsBeforeTheOpaquesOfEveryCameraAndItsTargetIsUndone) {
    RecordingPass pass;
    pass.backend = &backend;
    RenderSystem::AddPass(pass, camera->gameObject());
    Place("thing", {0, 0, 0}, MakeMaterial("Unlit/VertexColor", "thing"));
    // Two frames with the pass and, after its removal, one without, so exactly two recorded
    // cameras are expected.
    world.Step(2);
    RenderSystem::RemovePass(pass);
    world.Step();

    ASSERT_EQ(pass.cameras.size(), 2u) << "once a frame, and not after removal";
    EXPECT_EQ(pass.cameras[0], camera);
    // Zero draws had been recorded when the pass ran, so it came ahead of the frame's opaque quad.
    EXPECT_EQ(pass.drawsBefore[0], 0);
    ASSERT_EQ(backend.draws().size(), 1u);
    EXPECT_EQ(backend.draws()[0].target, nullptr) << "the camera's target came back after the pass";
}

// Adds a pass of its own when created, as a feature on the camera rig would; the pass is freed
// with it.
class PassOwner : public Behaviour {
public:
    RecordingPass pass;
    // The component itself is the owner here, where other tests name a GameObject. The pass is a
    // member of that component, so the list must let go of it when the component is destroyed.
    void OnCreate() override { RenderSystem::AddPass(pass, *this); }
};

// Before passes had owners the list kept a destroyed owner's pass and called it: a
// heap-use-after-free under the sanitizer configuration.
TEST_F(RenderSystemTest, APassLeavesTheListWithItsOwner) {
    GameObject& rig = GameObject::Create("rig");
    rig.AddComponent<PassOwner>().pass.backend = &backend;
    // Lives in the test, not in its owner, so its count can still be read after the owner is gone.
    RecordingPass kept;
    kept.backend = &backend;
    GameObject& feature = GameObject::Create("feature");
    RenderSystem::AddPass(kept, feature);
    world.Step();
    Destroy(rig);
    Destroy(feature);
    // Brings the count for "kept" to 2: one frame before Destroy and this one. The two frames
    // after it must add nothing.
    world.Step();  // both still draw in the frame they are destroyed
    world.Step(2);
    EXPECT_EQ(kept.cameras.size(), 2u);

    // A pass added again by a new owner runs, although it was listed under the dead one.
    GameObject& successor = GameObject::Create("successor");
    // The same pass object goes in again with a living owner, and the next frame takes the count
    // from 2 to 3.
    RenderSystem::AddPass(kept, successor);
    world.Step();
    EXPECT_EQ(kept.cameras.size(), 3u);
    RenderSystem::RemovePass(kept);
}

// Removes itself when it runs, as a one-shot capture would.
class OneShotPass final : public IRenderPass {
public:
    RenderPassEvent renderPassEvent() const override { return RenderPassEvent::BeforeRenderingOpaques; }
    void Execute(RenderContext&, const Camera&) override {
        ++runs;
        // Changes the list of passes while the renderer is going through it, which is the
        // situation the next test is about.
        RenderSystem::RemovePass(*this);
    }
    int runs = 0;
};

TEST_F(RenderSystemTest, APassThatRemovesItselfLetsThePassesAfterItRun) {
    GameObject& rig = GameObject::Create("rig");
    OneShotPass shot;
    RecordingPass after;
    after.backend = &backend;
    // Order matters: the one-shot pass is added first, so its removal happens ahead of the pass
    // that must not be skipped. Over two frames it runs once and the other twice.
    RenderSystem::AddPass(shot, rig);
    RenderSystem::AddPass(after, rig);
    world.Step(2);
    RenderSystem::RemovePass(after);
    EXPECT_EQ(shot.runs, 1);
    EXPECT_EQ(after.cameras.size(), 2u) << "the pass after the one that left ran in that frame too";
}

TEST_F(RenderSystemTest, TheDepthPrepassDrawsMaskedOpaquesDepthOnlyIntoANamedTexture) {
    int masked = 8;
    DepthPrepass prepass(1u << masked, "_CustomCameraDepthTexture");
    RenderSystem::AddPass(prepass, camera->gameObject());
    // Of the three objects only this one qualifies: "other" is on a layer outside the mask, and
    // "masked glass" is on the right layer but transparent.
    Place("masked", {0, 0, 0}, MakeMaterial("Unlit/VertexColor", "masked"), masked);
    Place("other", {0, 0, 1}, MakeMaterial("Unlit/VertexColor", "other"));
    Place("masked glass", {0, 0, 2}, MakeMaterial("Unlit/Transparent", "masked glass"), masked);
    world.Step();
    // The pass object still holds its texture after leaving the list, so the checks below can read
    // it.
    RenderSystem::RemovePass(prepass);

    ASSERT_NE(prepass.texture(), nullptr);
    EXPECT_EQ(prepass.texture()->width(), 540);
    EXPECT_EQ(prepass.texture()->height(), 960);
    EXPECT_FALSE(prepass.texture()->hasColor());
    EXPECT_EQ(Shader::GetGlobalTexture("_CustomCameraDepthTexture"), prepass.texture());
    std::vector<std::string> depthDraws;
    for (const auto& draw : backend.draws()) {
        // Pointer identity picks out the draws that went into this pass's own texture.
        if (draw.target != prepass.texture().get()) continue;
        EXPECT_EQ(draw.command.mode, DrawMode::DepthOnly);
        depthDraws.push_back(draw.command.material->name());
    }
    EXPECT_EQ(depthDraws, (std::vector<std::string>{"masked"}));
    auto screen = ScreenDraws(backend);
    ASSERT_EQ(screen.size(), 3u) << "the camera still draws everything";
    // The transparent object comes last; the order of the two opaques before it is left open.
    EXPECT_EQ(screen[2], "masked glass");
}

TEST_F(RenderSystemTest, ShadowCastersFillTheLightsShadowMapAndRenderersCanOptOut) {
    GameObject& sun = GameObject::Create("sun");
    sun.transform().SetEulerAngles({50, 0, 0});
    Light& light = sun.AddComponent<Light>();
    light.SetShadows(LightShadows::Soft);
    Place("caster", {0, 0, 0}, MakeMaterial("Unlit/VertexColor", "caster"));
    MeshRenderer& shy = Place("shy", {1, 0, 0}, MakeMaterial("Unlit/VertexColor", "shy"));
    MeshRenderer& ghost = Place("ghost", {2, 0, 0}, MakeMaterial("Unlit/VertexColor", "ghost"));
    // Off keeps "shy" out of the shadow map but on the screen; the next line separately stops
    // shadows from falling on it.
    shy.SetShadowCastingMode(ShadowCastingMode::Off);
    shy.SetReceiveShadows(false);
    // The reverse case: "ghost" fills the shadow map but has no screen draw.
    ghost.SetShadowCastingMode(ShadowCastingMode::ShadowsOnly);
    world.Step();

    std::vector<std::string> shadowDraws;
    for (const auto& draw : backend.draws())
        if (draw.target && draw.command.mode == DrawMode::DepthOnly) shadowDraws.push_back(draw.command.material->name());
    // Sorted because the test is about which objects cast, not about the order in which they are
    // drawn into the map.
    std::sort(shadowDraws.begin(), shadowDraws.end());
    EXPECT_EQ(shadowDraws, (std::vector<std::string>{"caster", "ghost"}));
    auto screen = ScreenDraws(backend);
    std::sort(screen.begin(), screen.end());
    EXPECT_EQ(screen, (std::vector<std::string>{"caster", "shy"}));
    for (const auto& draw : backend.draws()) {
        // The receive flag is checked on screen draws alone; draws into the shadow map are passed
        // over.
        if (draw.target) continue;
        EXPECT_EQ(draw.command.receiveShadows, draw.command.material->name() != "shy");
    }
    EXPECT_NE(backend.lastView().shadowMap, nullptr);
    EXPECT_GT(backend.lastView().shadowStrength, 0);
    EXPECT_EQ(system().lastFrameStats().shadowCasters, 2);
}

TEST_F(RenderSystemTest, TheToonOutlinePassDrawsOnlyWithAWidth) {
    auto toon = MakeMaterial("Toon", "toon");
    Place("toy", {0, 0, 0}, toon);
    world.Step();
    EXPECT_EQ(ScreenDraws(backend), (std::vector<std::string>{"toon", "toon+outline"}));
    // Changes the material in place; the renderer shares it, so the next frame drops the outline
    // without the object being set up again.
    toon->SetFloat("_OutlineWidth", 0);
    world.Step();
    EXPECT_EQ(ScreenDraws(backend), (std::vector<std::string>{"toon"}));
}

// Headless runs keep the default null backend: it asks for no frames, so the cameras cost
// nothing, while simulations still run and every call is accepted.
TEST(NullRenderBackend, AcceptsEverythingAndHeadlessRunsDrawNothing) {
    engine::testing::World world;
    // Built without the flag the other tests pass, so it asks for no frames.
    NullRenderBackend headless;
    ScopedRenderBackend installed(headless);
    GameObject& eye = GameObject::Create("camera");
    eye.AddComponent<Camera>();
    GameObject& thing = GameObject::Create("thing");
    thing.transform().SetPosition({0, 0, 5});
    thing.AddComponent<MeshFilter>().SetSharedMesh(Quad());
    thing.AddComponent<MeshRenderer>().SetSharedMaterial(MakeMaterial("Toon", "toon"));
    ParticleSystem& particles = GameObject::Create("fx").AddComponent<ParticleSystem>();
    particles.main().startSpeed = 0;
    particles.emission().rateOverTime = 60;
    RecordingPass pass;
    pass.backend = &headless;
    RenderSystem::AddPass(pass, eye);
    // Half a second at 60 particles a second emits about 30, which leaves room above the bound of
    // 20 checked below.
    world.Step(30);
    RenderSystem::RemovePass(pass);

    EXPECT_EQ(headless.frames(), 0);
    // The pass was registered on the camera's object the whole time, so an empty list shows that
    // no camera rendered.
    EXPECT_TRUE(pass.cameras.empty());
    EXPECT_EQ(world.scene().System<RenderSystem>().lastFrameStats().drawCalls, 0);
    EXPECT_GT(particles.particleCount(), 20) << "simulations run headless";
    // Nothing may be logged either: running without frames is a normal mode, not one to warn
    // about.
    EXPECT_TRUE(world.log().empty());

    // Called directly, it takes everything and keeps what it was told.
    auto target = std::make_shared<RenderTexture>(4, 4, 16);
    std::string error;
    Material material(Shader::Find("Toon"));
    headless.BeginFrame(320, 200);
    headless.SetRenderTarget(target.get());
    headless.Clear(true, true, Color::green());
    headless.SetView(ViewUniforms{});
    headless.Draw({Quad().get(), 0, &material, 1, Matrix4x4::identity(), true, DrawMode::Shaded});
    EXPECT_TRUE(headless.PrepareShader(*material.shader(), 0, 0, error));
    ImageData pixels;
    // There are no pixels to hand back, so the call reports failure and says why in the image's
    // error text.
    EXPECT_FALSE(headless.ReadPixels(pixels));
    EXPECT_FALSE(pixels.error.empty());
    headless.EndFrame();
    EXPECT_EQ(headless.frames(), 1);
    EXPECT_EQ(headless.screenWidth(), 320);
    EXPECT_EQ(headless.lastClearColor(), Color::green());
    EXPECT_EQ(headless.preparedVariants(), 1);
    // Taken right before the reset, so that the difference of one comes from this texture alone.
    // The test holds the only shared pointer to it, and resetting that destroys it at once.
    long long released = headless.released();
    target.reset();
    EXPECT_EQ(headless.released(), released + 1) << "a destroyed resource tells the installed backend";
}

} // namespace
} // namespace engine
