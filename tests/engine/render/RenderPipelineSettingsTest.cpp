/*
 * Checks the pipeline-wide switch that makes cameras render a depth texture of the opaques they
 * see. The fixture sets up a camera and three quads, of which just one is both opaque and visible,
 * and the test steps a frame with the switch off, on and off again. It reads the recorded draws
 * after each frame and, while the switch is on, compares the published global texture with the one
 * the settings hold. Switch and global texture outlive a test, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "tests/support/World.h"

namespace engine {
namespace {

constexpr const char* kTexture = "_CameraDepthTexture";

// Inside namespace engine, plain testing means engine::testing, so GoogleTest's own namespace
// needs the leading colons.
class RenderPipelineSettingsTest : public ::testing::Test {
protected:
    RenderPipelineSettingsTest() {
        Screen::SetSize(540, 960);
        Shader::SetGlobalTexture(kTexture, nullptr);
        GameObject& eye = GameObject::Create("camera");
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        Place("solid", {0, 0, 0}, "Unlit/VertexColor", 0);
        Place("glass", {0, 0, 1}, "Unlit/Transparent", 0);
        Place("unseen", {0, 0, 2}, "Unlit/VertexColor", 9);
        // Clears bit 9 alone: the camera sees every layer but the one "unseen" is on.
        camera->SetCullingMask(~(1u << 9));
    }
    // The body runs before the members are destroyed, so the switch goes off while the world and
    // the installed backend still exist.
    ~RenderPipelineSettingsTest() override {
        settings().SetSupportsCameraDepthTexture(false);
        Shader::SetGlobalTexture(kTexture, nullptr);
    }

    static RenderPipelineSettings& settings() { return RenderPipelineSettings::Current(); }

    static void Place(const char* name, Vector3 position, const char* shader, int layer) {
        auto quad = std::make_shared<Mesh>("quad");
        quad->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
        quad->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.SetLayer(layer);
        object.AddComponent<MeshFilter>().SetSharedMesh(quad);
        object.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>(Shader::Find(shader), name));
    }

    // This frame's draws outside the screen, by material name.
    std::vector<std::string> DepthDraws() {
        // A draw counts when it has a target texture and is depth-only, which keeps the camera's
        // shaded screen draws out.
        std::vector<std::string> names;
        for (const auto& draw : backend.draws())
            if (draw.target && draw.command.mode == DrawMode::DepthOnly) names.push_back(draw.command.material->name());
        return names;
    }

    testing::World world;
    // True makes this backend take part in frames; a default-constructed one is given none. The
    // members are destroyed in reverse order, so the backend is uninstalled before it goes, and
    // the world goes last.
    NullRenderBackend backend{true};
    ScopedRenderBackend installed{backend};
    Camera* camera = nullptr;
};

TEST_F(RenderPipelineSettingsTest, CamerasRenderTheirOpaqueDepthOnlyWhileTheSwitchIsOn) {
    world.Step();
    EXPECT_TRUE(DepthDraws().empty()) << "off by default";
    EXPECT_EQ(Shader::GetGlobalTexture(kTexture), nullptr);

    settings().SetSupportsCameraDepthTexture(true);
    world.Step();
    // "glass" is missing because it is transparent, "unseen" because of the culling mask.
    EXPECT_EQ(DepthDraws(), (std::vector<std::string>{"solid"})) << "opaques the camera sees";
    ASSERT_NE(settings().cameraDepthTexture(), nullptr);
    EXPECT_EQ(settings().cameraDepthTexture()->width(), 540);
    EXPECT_EQ(Shader::GetGlobalTexture(kTexture), settings().cameraDepthTexture());
    // Collected from the same frame as the depth draws, to show that the extra depth work neither
    // replaces nor reorders what reaches the screen.
    std::vector<std::string> screen;
    for (const auto& draw : backend.draws())
        if (!draw.target) screen.push_back(draw.command.material->name());
    EXPECT_EQ(screen, (std::vector<std::string>{"solid", "glass"})) << "the camera's own frame is untouched";

    settings().SetSupportsCameraDepthTexture(false);
    world.Step();
    EXPECT_TRUE(DepthDraws().empty());
}

} // namespace
} // namespace engine
