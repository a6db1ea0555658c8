/*
 * Checks which trigger callbacks each side of a contact gets, and in what order. The fixture sets
 * a static trigger box at the origin and a kinematic ball out of its reach, each with a Listener
 * that writes down what it hears. A test moves the ball or changes an object, steps the world and
 * compares the lines, either raw or as a Story with repeats folded. Enter and stay lines are
 * expected only after a step, while disabling a collider must bring the exit within the call
 * itself.
 */
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using engine::physics_test::PhysicsTest;

namespace {

// Writes "<hook> <other collider's object>" for each trigger callback.
class Listener : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

    int Count(const std::string& hook) const {
        int count = 0;
        // rfind with position 0 can match only at the start of the line, so this is a prefix test,
        // and its bool adds 0 or 1.
        for (auto& line : heard) count += line.rfind(hook + " ", 0) == 0;
        return count;
    }
    // The hooks in order, with runs of stays folded into one.
    std::vector<std::string> Story() const {
        // Only neighbouring equal lines are folded, whatever their hook. A second "enter zone"
        // after an "exit zone" therefore stays visible, but two equal exits in a row would look
        // like one; use Count or heard to tell them apart.
        std::vector<std::string> story;
        for (auto& line : heard)
            if (story.empty() || story.back() != line) story.push_back(line);
        return story;
    }

    // Grows over the whole test and is never cleared, so expectations list everything heard since
    // the fixture was built.
    std::vector<std::string> heard;

private:
    void Note(const char* hook, Collider& other) {
        // The tag is read from the collider's own object, so the ball is noted as "enter ball
        // (Egg)" and the zone as plain "enter zone".
        std::string tag = other.gameObject().CompareTag("Egg") ? " (Egg)" : "";
        heard.push_back(std::string(hook) + " " + other.name() + tag);
    }
};

class TriggerTest : public PhysicsTest {
protected:
    // A static trigger zone at the origin and a kinematic ball that a test moves around.
    TriggerTest() {
        GameObject& zoneObject = Box("zone", {0, 0, 0}, {2, 2, 2});
        zoneObject.GetComponent<BoxCollider>()->SetIsTrigger(true);
        zone = &zoneObject.AddComponent<Listener>();
        GameObject& ballObject = Ball("ball", {-5, 0, 0});
        ballObject.SetTag("Egg");
        FloatingBody(ballObject).SetIsKinematic(true);
        ball = &ballObject.AddComponent<Listener>();
        // This step runs with the ball still at x = -5, so the first contact comes from a test's
        // own move.
        world.Step();
    }

    // The ball jumps to the place and then rests there for all the steps: three steps inside the
    // zone give one enter and two stays.
    void MoveBall(Vector3 to, int steps = 1) {
        ball->transform().SetPosition(to);
        world.Step(steps);
    }

    Listener* zone;
    Listener* ball;
};

TEST_F(TriggerTest, ABodyPassingThroughGetsOneEnterStaysAndOneExitOnEachSide) {
    // A quarter is exact in binary, so x meets -1.5 and 1.5 without drift, and the exit falls on
    // the step at 1.75.
    for (float x = -5; x <= 5; x += 0.25f) MoveBall({x, 0, 0});
    EXPECT_EQ(zone->Story(), (std::vector<std::string>{"enter ball (Egg)", "stay ball (Egg)", "exit ball (Egg)"}));
    EXPECT_EQ(ball->Story(), (std::vector<std::string>{"enter zone", "stay zone", "exit zone"}));
    // In reach while |x| <= 1.5: x from -1.5 to 1.5 is 13 steps, the first of them the enter.
    EXPECT_EQ(zone->Count("stay"), 12);
    EXPECT_EQ(ball->Count("stay"), 12);
}

TEST_F(TriggerTest, EachPairIsReportedOncePerStepEvenWhenBothAreTriggers) {
    ball->GetComponent<SphereCollider>()->SetIsTrigger(true);
    MoveBall({0, 0, 0}, 3);
    EXPECT_EQ(zone->heard, (std::vector<std::string>{"enter ball (Egg)", "stay ball (Egg)", "stay ball (Egg)"}));
    EXPECT_EQ(ball->heard, (std::vector<std::string>{"enter zone", "stay zone", "stay zone"}));
}

TEST_F(TriggerTest, NothingWithoutABodyOnEitherSide) {
    // The rock lies in the middle of the zone but, like the zone, has no body, so even a full
    // overlap over three steps is silent.
    GameObject& rock = Ball("rock", {0, 0, 0});
    auto& rockListener = rock.AddComponent<Listener>();
    world.Step(3);
    EXPECT_TRUE(rockListener.heard.empty());
    EXPECT_TRUE(zone->heard.empty());
}

TEST_F(TriggerTest, BehavioursOnTheBodysObjectHearTheirChildsContacts) {
    GameObject& carrier = GameObject::Create("carrier");
    carrier.transform().SetPosition({0, 5, 0});
    FloatingBody(carrier).SetIsKinematic(true);
    auto& carrierListener = carrier.AddComponent<Listener>();
    GameObject& hand = Ball("hand", {0, 5, 0});
    hand.transform().SetParent(&carrier.transform());
    auto& handListener = hand.AddComponent<Listener>();
    // The hand is still at height 5 here. The enter must come from moving its parent, since the
    // test never moves the hand itself.
    world.Step();
    carrier.transform().SetPosition({0, 0, 0});
    world.Step();
    EXPECT_EQ(carrierListener.heard, (std::vector<std::string>{"enter zone"}));
    EXPECT_EQ(handListener.heard, (std::vector<std::string>{"enter zone"}));
    // The zone is told of the collider that touched it, the hand, and not of the carrier that owns
    // the body.
    EXPECT_EQ(zone->heard, (std::vector<std::string>{"enter hand"}));
}

TEST_F(TriggerTest, IgnoredLayersMakeNoContact) {
    ball->gameObject().SetLayer(12);
    // The layers are set to ignore each other before the ball arrives, so no contact exists that
    // would have to end.
    Physics::IgnoreLayerCollision(0, 12);
    MoveBall({0, 0, 0}, 2);
    Physics::IgnoreLayerCollision(0, 12, false);
    EXPECT_TRUE(zone->heard.empty());
    // Allowed again, the contact begins.
    world.Step();
    EXPECT_EQ(zone->heard, (std::vector<std::string>{"enter ball (Egg)"}));
}

// One way for the zone to go while the ball is inside it. zoneHearsExit is true only where the
// zone's object stays active and just its collider is switched off.
struct Departure {
    const char* name;
    void (*leave)(GameObject& zone);
    bool zoneHearsExit;
};

class TriggerDepartureTest : public TriggerTest, public ::testing::WithParamInterface<Departure> {};

TEST_P(TriggerDepartureTest, TheSideStillThereHearsTheExit) {
    MoveBall({0, 0, 0}, 2);
    // The zone may be destroyed below, after which the raw pointer must not be used. The Ref can
    // still be asked whether the listener is there, and a vanished listener counts as zero exits.
    Ref<Listener> zoneListener(zone);
    GetParam().leave(zone->gameObject());
    world.Step(3);
    EXPECT_EQ(ball->Story(), (std::vector<std::string>{"enter zone", "stay zone", "exit zone"}));
    int zoneExits = zoneListener ? zoneListener->Count("exit") : 0;
    EXPECT_EQ(zoneExits, GetParam().zoneHearsExit ? 1 : 0);
}

TEST_F(TriggerTest, ADisabledColliderEndsItsContactsAtOnce) {
    MoveBall({0, 0, 0}, 2);
    zone->GetComponent<BoxCollider>()->SetEnabled(false);
    // No step has run since the collider was disabled, so the exit must have been delivered from
    // inside SetEnabled.
    EXPECT_EQ(ball->Story(), (std::vector<std::string>{"enter zone", "stay zone", "exit zone"}));
    zone->GetComponent<BoxCollider>()->SetEnabled(true);
    // The ball has not moved, so the contact is found anew by this step and starts over with an
    // enter.
    world.Step();
    EXPECT_EQ(ball->Story(), (std::vector<std::string>{"enter zone", "stay zone", "exit zone", "enter zone"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerDepartureTest,
    ::testing::Values(
        Departure{"ColliderDisabled", [](GameObject& zone) { zone.GetComponent<BoxCollider>()->SetEnabled(false); },
                  true},
        Departure{"ObjectDeactivated", [](GameObject& zone) { zone.SetActive(false); }, false},
        Departure{"ObjectDestroyed", [](GameObject& zone) { Destroy(zone); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A trigger handler that throws is logged; the others still hear.
class Thrower : public Behaviour {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

TEST_F(TriggerTest, AThrowingHandlerIsLoggedAndTheRestGoOn) {
    // The zone now carries two behaviours for the same hook, and the exception from this one must
    // not keep the ball's side from being told.
    zone->gameObject().AddComponent<Thrower>();
    MoveBall({0, 0, 0});
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "OnTriggerEnter on 'zone': boom"));
    EXPECT_EQ(ball->heard, (std::vector<std::string>{"enter zone"}));
}

} // namespace
