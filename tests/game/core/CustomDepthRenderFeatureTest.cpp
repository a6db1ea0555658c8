/*
 * Checks a render feature that draws the opaque objects of chosen layers into a depth texture and
 * publishes it as a global shader texture. The fixture sets up a camera and three quads, and a
 * recording backend keeps the last frame's draws. Tests create the feature switched off, request
 * it with Snapshot, step the world and then read the draws aimed at its texture. The global
 * texture outlives a world, so it is cleared before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderPass.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "game/core/CustomDepthRenderFeature.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;

constexpr int kMasked = 8;
constexpr const char* kTexture = "_CustomCameraDepthTexture";

class CustomDepthRenderFeatureTest : public ::testing::Test {
protected:
    CustomDepthRenderFeatureTest() {
        engine::Screen::SetSize(540, 960);
        engine::Shader::SetGlobalTexture(kTexture, nullptr);
        GameObject& eye = GameObject::Create("camera");
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<engine::Camera>();
        // The three quads cover the cases: opaque on the masked layer, opaque on another layer,
        // and transparent on the masked layer. Only the first belongs in the depth texture under
        // the default mask, while the camera draws all three.
        Place("masked", {0, 0, 0}, "Unlit/VertexColor", kMasked);
        Place("other", {0, 0, 1}, "Unlit/VertexColor", 0);
        Place("masked glass", {0, 0, 2}, "Unlit/Transparent", kMasked);
    }
    ~CustomDepthRenderFeatureTest() override { engine::Shader::SetGlobalTexture(kTexture, nullptr); }

    static void Place(const char* name, engine::Vector3 position, const char* shader, int layer) {
        auto quad = std::make_shared<engine::Mesh>("quad");
        quad->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
        quad->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.SetLayer(layer);
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(quad);
        // The material carries the object's name, which lets a recorded draw be traced back to its
        // quad.
        object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
            std::make_shared<engine::Material>(engine::Shader::Find(shader), name));
    }

    // As the render configuration sets it up: inactive, drawing the masked layer.
    static CustomDepthRenderFeature& MakeFeature(uint32_t mask = 1u << kMasked) {
        // The scope delays start-up until the mask is set and the feature is off, so it never runs
        // with its defaults.
        engine::ConstructionScope scope;
        auto& feature = GameObject::Create("Render Pipeline").AddComponent<CustomDepthRenderFeature>();
        feature.depthMask = mask;
        feature.SetActive(false);
        return feature;
    }

    // The last frame's draws into the feature's texture, by material name.
    std::vector<std::string> DepthDraws(const CustomDepthRenderFeature& feature) const {
        std::vector<std::string> names;
        for (const auto& draw : backend.draws()) {
            // Before the first draw there is no texture. Without that check, a null texture would
            // match draws whose target is null.
            if (!feature.depthTexture() || draw.target != feature.depthTexture().get()) continue;
            EXPECT_EQ(draw.command.mode, engine::DrawMode::DepthOnly);
            names.push_back(draw.command.material->name());
        }
        return names;
    }

    engine::testing::World world;
    engine::NullRenderBackend backend{true};
    // Declared after the backend and so destroyed before it: the installation ends while the
    // backend still exists.
    engine::ScopedRenderBackend installed{backend};
    engine::Camera* camera = nullptr;
};

TEST_F(CustomDepthRenderFeatureTest, AnInactiveFeatureDrawsNothingUntilSnapshotThenTheMaskedOpaques) {
    CustomDepthRenderFeature& feature = MakeFeature();
    world.Step(2);
    EXPECT_EQ(feature.depthTexture(), nullptr);
    EXPECT_EQ(engine::Shader::GetGlobalTexture(kTexture), nullptr);
    // Two frames were stepped, yet the count is 3, one per quad, because the draws cover the last
    // frame only.
    EXPECT_EQ(backend.draws().size(), 3u) << "the camera alone draws";

    feature.Snapshot();
    world.Step();
    ASSERT_NE(feature.depthTexture(), nullptr);
    EXPECT_FALSE(feature.depthTexture()->hasColor());
    EXPECT_EQ(feature.depthTexture()->width(), 540);
    EXPECT_EQ(feature.depthTexture()->height(), 960);
    EXPECT_EQ(engine::Shader::GetGlobalTexture(kTexture), feature.depthTexture());
    EXPECT_EQ(DepthDraws(feature), (std::vector<std::string>{"masked"}));

    // The feature is still active from the first request, so this one must not add its pass a
    // second time.
    feature.Snapshot();
    world.Step();
    EXPECT_EQ(DepthDraws(feature), (std::vector<std::string>{"masked"})) << "switched on twice, drawn once";
}

TEST_F(CustomDepthRenderFeatureTest, ThePassTakesTheSizeOfTheCamerasTargetAndTheMaskOfTheMoment) {
    CustomDepthRenderFeature& feature = MakeFeature();
    // The size differs from the 540 by 960 screen, which shows where the texture takes its size
    // from.
    camera->SetTargetTexture(std::make_shared<engine::RenderTexture>(64, 32, 24, true, "small target"));
    feature.Snapshot();
    world.Step();
    ASSERT_NE(feature.depthTexture(), nullptr);
    EXPECT_EQ(feature.depthTexture()->width(), 64);
    EXPECT_EQ(feature.depthTexture()->height(), 32);

    // Bit 0 selects layer 0, where only the quad named other lies. No new Snapshot is needed,
    // since the feature stays active and reads the mask in each frame.
    feature.depthMask = 1u << 0;
    world.Step();
    EXPECT_EQ(DepthDraws(feature), (std::vector<std::string>{"other"}));
}

TEST_F(CustomDepthRenderFeatureTest, InstanceIsTheFeatureMadeLastWhileItLives) {
    CustomDepthRenderFeature& first = MakeFeature();
    EXPECT_EQ(CustomDepthRenderFeature::Instance(), &first);
    CustomDepthRenderFeature& second = MakeFeature();
    EXPECT_EQ(CustomDepthRenderFeature::Instance(), &second);

    // The older feature may clear the instance only if it is still the current one, which it is
    // not.
    engine::Destroy(first.gameObject());
    world.Step();
    EXPECT_EQ(CustomDepthRenderFeature::Instance(), &second) << "an older feature going leaves the newest";
    engine::Destroy(second.gameObject());
    world.Step();
    EXPECT_EQ(CustomDepthRenderFeature::Instance(), nullptr);
}

TEST_F(CustomDepthRenderFeatureTest, ADestroyedFeatureDrawsInItsLastFrameAndNeverAfter) {
    CustomDepthRenderFeature& feature = MakeFeature();
    feature.Snapshot();
    world.Step();
    // Holding the texture keeps its address from being reused, so the pointer comparison at the
    // end stays meaningful.
    auto texture = feature.depthTexture();
    engine::Destroy(feature.gameObject());
    world.Step();
    // Three draws come from the camera and one from the feature's masked quad.
    EXPECT_EQ(backend.draws().size(), 4u) << "destroys wait for the end of the frame";
    world.Step();
    EXPECT_EQ(backend.draws().size(), 3u);
    for (const auto& draw : backend.draws()) EXPECT_NE(draw.target, texture.get());
}

// Turns the feature off from inside the frame, before the feature's own turn.
class SwitchOffPass final : public engine::IRenderPass {
public:
    // This event must come before the feature's own, or the switch would arrive too late for the
    // frame.
    engine::RenderPassEvent renderPassEvent() const override { return engine::RenderPassEvent::BeforeRenderingOpaques; }
    void Execute(engine::RenderContext&, const engine::Camera&) override {
        if (feature) feature->SetActive(false);
    }
    CustomDepthRenderFeature* feature = nullptr;
};

TEST_F(CustomDepthRenderFeatureTest, SwitchedOffByAPassEarlierInTheFrameItSkipsThatFrame) {
    SwitchOffPass switchOff;
    // The pass is a local object handed over by reference, so it has to be removed again before
    // the test returns.
    engine::RenderSystem::AddPass(switchOff, camera->gameObject());
    CustomDepthRenderFeature& feature = MakeFeature();
    feature.Snapshot();
    switchOff.feature = &feature;
    world.Step();
    EXPECT_EQ(feature.depthTexture(), nullptr);
    EXPECT_FALSE(feature.isActive());

    // With no feature to switch off the pass does nothing, so the next request shows that the
    // feature recovers after a skipped frame.
    switchOff.feature = nullptr;
    feature.Snapshot();
    world.Step();
    EXPECT_EQ(DepthDraws(feature), (std::vector<std::string>{"masked"}));
    engine::RenderSystem::RemovePass(switchOff);
}

TEST_F(CustomDepthRenderFeatureTest, OnAnObjectNotYetActiveItIsSetUpAtItsFirstActivation) {
    GameObject& pipeline = GameObject::Create("Render Pipeline");
    // Deactivated before the component is added, so the feature cannot start up yet. The mask and
    // the request made meanwhile must be kept until the object is first activated.
    pipeline.SetActive(false);
    auto& feature = pipeline.AddComponent<CustomDepthRenderFeature>();
    feature.depthMask = 1u << kMasked;
    feature.Snapshot();
    world.Step();
    EXPECT_EQ(feature.depthTexture(), nullptr) << "not created yet";

    pipeline.SetActive(true);
    world.Step();
    EXPECT_EQ(DepthDraws(feature), (std::vector<std::string>{"masked"}));
}

} // namespace
