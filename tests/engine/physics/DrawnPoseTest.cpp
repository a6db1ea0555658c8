#include <cmath>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Transform.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using engine::physics_test::PhysicsTest;

namespace {

// Notes where a transform is while the frame is drawn, as the renderer would see it.
class DrawnProbe : public EngineSystem {
public:
    int order() const override { return 1000; }
    void Render() override {
        if (watched) drawn.push_back(watched->position());
    }

    const Transform* watched = nullptr;
    std::vector<Vector3> drawn;
};

// Puts its object somewhere else after every frame's updates, then maybe casts a ray, which
// brings the simulation up to date with the move.
class Mover : public Behaviour {
public:
    Vector3 next;
    bool query = false;

protected:
    void OnLateUpdate() override {
        next += Vector3(0.01f, 0, 0);
        transform().SetPosition(next);
        RaycastHit hit;
        if (query) Physics::Raycast(next + Vector3(0, 0, -5), Vector3::forward(), hit);
    }
};

class DrawnPoseTest : public PhysicsTest {
protected:
    DrawnProbe& Probe(const Transform& watched) {
        auto& probe = world.scene().System<DrawnProbe>();
        probe.watched = &watched;
        return probe;
    }
};

struct FrameRate {
    const char* name;
    double frameSeconds;
};

class DrawnPoseFrameRateTest : public DrawnPoseTest, public ::testing::WithParamInterface<FrameRate> {};

// Steps of 1/50 s seen at other rates would show the flight stopping every few frames; drawn
// between its steps, it moves on by the same distance every frame.
TEST_P(DrawnPoseFrameRateTest, AFlyingBodyIsDrawnMovingEvenlyWhileCodeSeesItsSteps) {
    constexpr float kSpeed = 5;
    world.SetFrameTime(GetParam().frameSeconds);
    GameObject& piece = Box("piece", {0, 0, 0}, Vector3::one() * 0.2f);
    Rigidbody& body = FloatingBody(piece);
    world.Step();
    body.SetVelocity({kSpeed, 0, 0});
    world.StepSeconds(0.1);
    DrawnProbe& probe = Probe(piece.transform());
    int framesWithoutAStep = 0;
    float steppedX = piece.transform().position().x;
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        const float x = piece.transform().position().x;
        if (x == steppedX) ++framesWithoutAStep;
        steppedX = x;
        EXPECT_EQ(piece.transform().position(), body.position()) << "code reads the simulated pose";
    }
    const float perFrame = kSpeed * static_cast<float>(GetParam().frameSeconds);
    for (size_t i = 1; i < probe.drawn.size(); ++i)
        EXPECT_NEAR(probe.drawn[i].x - probe.drawn[i - 1].x, perFrame, perFrame * 0.02f) << "frame " << i;
    if (GetParam().frameSeconds < 0.02) {
        EXPECT_GT(framesWithoutAStep, 0) << "some frames have no step";
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, DrawnPoseFrameRateTest,
                         ::testing::Values(FrameRate{"Sixty", 1.0 / 60}, FrameRate{"HundredFortyFour", 1.0 / 144},
                                           FrameRate{"Thirty", 1.0 / 30}, FrameRate{"StepRate", 0.02}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawnPoseTest, ABodyMovedByCodeIsDrawnWhereCodePutIt) {
    world.SetFrameTime(1.0 / 60);
    GameObject& piece = Box("piece", {0, 0, 0}, Vector3::one() * 0.2f);
    FloatingBody(piece).SetVelocity({5, 0, 0});
    Mover& mover = piece.AddComponent<Mover>();
    DrawnProbe& probe = Probe(piece.transform());
    for (int frame = 0; frame < 20; ++frame) {
        mover.query = frame >= 10;
        world.Step();
        EXPECT_EQ(probe.drawn.back(), mover.next) << "frame " << frame;
    }
}

TEST_F(DrawnPoseTest, KinematicAndSleepingBodiesAreDrawnWhereTheyAre) {
    world.SetFrameTime(1.0 / 60);
    GameObject& led = Box("led", {0, 0, 0});
    led.AddComponent<Rigidbody>().SetIsKinematic(true);
    GameObject& resting = Box("resting", {3, 0, 0});
    FloatingBody(resting).Sleep();
    DrawnProbe& ledProbe = Probe(led.transform());
    for (int frame = 0; frame < 10; ++frame) {
        led.transform().SetPosition({0.1f * static_cast<float>(frame), 0, 0});
        world.Step();
        EXPECT_EQ(ledProbe.drawn.back(), led.transform().position());
    }
    ledProbe.watched = &resting.transform();
    world.Step();
    EXPECT_EQ(ledProbe.drawn.back(), Vector3(3, 0, 0));
}

// The drawn pose is put back bit for bit: a run whose frames are drawn between steps ends where
// the same steps end without any drawing.
TEST_F(DrawnPoseTest, DrawingBetweenStepsLeavesTheSimulationAsItWas) {
    world.SetFrameTime(1.0 / 60);
    GameObject& drawn = Box("drawn", {0, 5, 0}, Vector3::one() * 0.3f);
    drawn.AddComponent<Rigidbody>().AddTorque({0, 0, 1}, ForceMode::Impulse);
    DrawnProbe& probe = Probe(drawn.transform());
    world.Step(120);
    const Vector3 end = drawn.transform().position();
    const Quaternion turned = drawn.transform().rotation();
    probe.watched = nullptr;
    Destroy(drawn);
    world.Step();

    world.SetFrameTime(0.02);
    GameObject& stepped = Box("stepped", {0, 5, 0}, Vector3::one() * 0.3f);
    stepped.AddComponent<Rigidbody>().AddTorque({0, 0, 1}, ForceMode::Impulse);
    world.Step(100);
    EXPECT_EQ(stepped.transform().position(), end);
    EXPECT_EQ(stepped.transform().rotation(), turned);
}

} // namespace
