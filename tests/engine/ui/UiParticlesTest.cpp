/*
 * Checks particles that are drawn as part of a canvas instead of by the cameras. The fixture
 * places a particle system between two images, and each test starts it with Play and steps the
 * world so that its particles become quads in the canvas draw list. The number of commands tells
 * whether they are there: three with particles, one without, because the two images then merge.
 * The batch count of the UI system tells in which frames the canvas was rebuilt.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiParticles.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using engine::uitest::UiTestScene;

namespace {

// Between two pictures, a group at half alpha holding a system that bursts five still, red
// particles of 20 canvas units at its centre (100, 0), drawn in the canvas.
class UiParticlesTest : public ::testing::Test {
protected:
    UiParticlesTest() {
        // Whole before any hook runs, so the system does not play on its own.
        ConstructionScope scope;
        ui.ImageElement("Back", {}, {600, 600});
        // Elements are drawn in the order they are created here, so the group has to come between
        // "Back" and "Front".
        group = &ui.Element("Group", {}, {}).AddComponent<CanvasGroup>();
        group->SetAlpha(0.5f);
        GameObject& fxObject = ui.Element("Fx", {100, 0}, {}, &group->gameObject());
        fx = &fxObject.AddComponent<ParticleSystem>();
        // The tests call Play themselves, which keeps the canvas idle until then.
        fx->main().playOnAwake = false;
        fx->main().loop = false;
        fx->main().duration = 0.1f;
        fx->main().startSpeed = 0;
        fx->main().startLifetime = kLifetime;
        fx->main().startSize = 20;
        fx->main().startColor = Color(1, 0, 0, 1);
        fx->emission().rateOverTime = 0;
        // Five particles at time 0 and, with a rate of zero, no others. With no speed and no shape
        // they all stay at the centre of the system.
        fx->emission().bursts = {{0, 5, 1, 0.01f}};
        fx->shape().enabled = false;
        particles = &fxObject.AddComponent<UiParticles>();
        ui.ImageElement("Front", {}, {100, 100});
    }

    static constexpr float kLifetime = 0.3f;

    UiTestScene ui;
    CanvasGroup* group = nullptr;
    ParticleSystem* fx = nullptr;
    UiParticles* particles = nullptr;
};

TEST_F(UiParticlesTest, ParticlesAreDrawnBetweenTheirSiblingsUnderTheirGroupAtTheirPlaceInTheCanvas) {
    fx->Play();
    ui.world.Step(2);
    const UiDrawList& list = ui.canvas().drawList();
    ASSERT_EQ(list.commands().size(), 3u) << "back, particles, front";
    const UiDrawCommand& drawn = list.commands()[1];
    EXPECT_NE(drawn.texture.get(), Texture2D::white().get()) << "the system's own texture";
    // Each particle is a quad of two triangles, so six indices.
    ASSERT_EQ(drawn.indexCount, 5u * 6u);
    // The limits start inside out, so that the first vertex replaces them. The centre lies at 270
    // + 100 / 2 = 320 and a particle is 10 pixels wide, which gives 315 to 325.
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (uint32_t i = drawn.firstIndex; i < drawn.firstIndex + drawn.indexCount; ++i) {
        const UiVertex& v = list.vertices()[list.indices()[i]];
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        // The start colour has alpha 1, so the half comes from the group.
        EXPECT_FLOAT_EQ(v.color.a, 0.5f);
        EXPECT_FLOAT_EQ(v.color.r, 1);
        EXPECT_FLOAT_EQ(v.color.g, 0);
    }
    // 20 units at two units a pixel, about (100, 0) from the centre at (270, 480).
    EXPECT_NEAR(x0, 315, 1e-3f);
    EXPECT_NEAR(x1, 325, 1e-3f);
    EXPECT_NEAR(y0, 475, 1e-3f);
    EXPECT_NEAR(y1, 485, 1e-3f);
}

TEST_F(UiParticlesTest, TheCamerasLeaveASystemDrawnInTheCanvasAlone) {
    GameObject& eye = GameObject::Create("Camera");
    eye.AddComponent<Camera>();
    eye.transform().SetPosition({0, 0, -10});
    // A plain system for comparison, which the camera must still draw.
    GameObject& loose = GameObject::Create("Loose");
    auto& looseFx = loose.AddComponent<ParticleSystem>();
    looseFx.main().startSpeed = 0;
    looseFx.Emit(3);
    fx->Play();
    // Moved to the origin, in front of the camera, so that being out of view can't be why it is
    // not counted.
    fx->transform().SetPosition({0, 0, 0});
    ui.world.Step();
    auto& render = ui.world.scene().System<RenderSystem>();
    render.RenderCameras();
    EXPECT_TRUE(fx->forceRenderingOff());
    // The system has live particles, so it isn't missing from the count for want of anything to
    // draw.
    EXPECT_GT(fx->particleCount(), 0);
    EXPECT_EQ(render.lastFrameStats().visibleRenderers, 1) << "only the loose system";
}

TEST_F(UiParticlesTest, TheCanvasIsBuiltEachFrameWhileParticlesLiveThenOnceMoreAndThenNoMore) {
    // Particles live 0.3 seconds, so the frame times range from many frames per life down to about
    // two.
    for (double frame : {1.0 / 60, 0.05, 0.2}) {
        SCOPED_TRACE(frame);
        ui.world.SetFrameTime(frame);
        ui.world.Step(5);
        // Taken after a few frames, once the setup or the previous round has settled.
        uint64_t idle = ui.ui().batchCount();
        ui.world.Step();
        ASSERT_EQ(ui.ui().batchCount(), idle) << "nothing changes, nothing is built";
        fx->Play();
        ui.world.Step();
        int liveFrames = 0;
        // The count is read before the step, so the step in which the last particle dies must
        // build as well. The limit of 100 ends the loop if particles never die.
        while (fx->particleCount() > 0 && liveFrames < 100) {
            uint64_t before = ui.ui().batchCount();
            ui.world.Step();
            EXPECT_EQ(ui.ui().batchCount(), before + 1);
            ++liveFrames;
        }
        EXPECT_GT(liveFrames, 0);
        // No particles are left at this point, but the canvas may still hold their quads; one more
        // build takes them out.
        uint64_t gone = ui.ui().batchCount();
        ui.world.Step();
        EXPECT_EQ(ui.ui().batchCount(), gone + 1) << "the last particles are taken away";
        EXPECT_EQ(ui.canvas().drawList().commands().size(), 1u) << "back and front in one";
        ui.world.Step(3);
        EXPECT_EQ(ui.ui().batchCount(), gone + 1);
    }
}

TEST_F(UiParticlesTest, SwitchingTheEffectOffMidwayClearsItFromTheCanvas) {
    fx->Play();
    ui.world.Step(2);
    ASSERT_EQ(ui.canvas().drawList().commands().size(), 3u);
    fx->gameObject().SetActive(false);
    ui.world.Step();
    EXPECT_EQ(ui.canvas().drawList().commands().size(), 1u) << "back and front in one";
    fx->gameObject().SetActive(true);
    // Switching the object on again doesn't start the effect, as playOnAwake is off.
    fx->Play();
    ui.world.Step(2);
    EXPECT_EQ(ui.canvas().drawList().commands().size(), 3u) << "registered again";
}

} // namespace
