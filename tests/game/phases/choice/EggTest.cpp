/*
 * Checks a single egg directly, without the chooser that normally drives it: punches, model swap,
 * following the finger, being drawn to a point, throwing, shrinking back and shedding title
 * letters. Tests build an egg through the fixture, call its methods or write its public fields,
 * then advance the shared simulated world to let timed effects run. Calls made between world steps
 * use the delta time left by the last step, so several tests step once before they measure. Timed
 * checks compare against engine time and allow at most about one frame of lateness.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "tests/game/phases/choice/ChoiceFixture.h"

namespace choicetest {
namespace {

using engine::Vector3;

class EggTest : public ChoiceFixture {
protected:
    engine::Transform& Point(Vector3 at, engine::Quaternion rotation = engine::Quaternion::identity()) {
        engine::GameObject& point = engine::GameObject::Create("point");
        point.transform().SetPosition(at);
        point.transform().SetRotation(rotation);
        return point.transform();
    }
    // Returns a snapshot rather than the live child list, because letters leave the title when
    // they fly off and tests still need to reach them afterwards.
    static std::vector<engine::Transform*> Letters(const Egg& egg) {
        std::vector<engine::Transform*> letters;
        for (engine::Transform* letter : egg.titleSpot->children()) letters.push_back(letter);
        return letters;
    }
};

TEST_F(EggTest, APunchDoesNotStartWhileTheLastOneRunsAndTheColliderIsOffMeanwhile) {
    Egg& egg = MakeEgg({3, 0, -3});
    egg.DoPunch(30);
    const Vector3 first = egg.RigidBody()->velocity();
    EXPECT_NEAR(first.y, 30, 1e-3f);
    EXPECT_NEAR(first.z, 30, 1e-3f);
    // The sideways part is only bounded, to 20 either way, while the upward and depth parts equal
    // the argument. The extra 0.001 absorbs float rounding.
    EXPECT_LE(std::abs(first.x), 20.001f);
    EXPECT_FALSE(egg.collider->enabled());
    world.StepSeconds(0.1);
    // Sampled again after the step because the body's speed may have changed by then. No step lies
    // between this and the next punch, so any difference would come from the punch itself.
    const Vector3 before = egg.RigidBody()->velocity();
    egg.DoPunch(30);
    EXPECT_TRUE(Vector3::Distance(egg.RigidBody()->velocity(), before) < 1e-4f) << "no second impulse";
    EXPECT_FALSE(egg.collider->enabled());
    while (egg.punchCor.IsRunning()) world.Step();
    EXPECT_TRUE(egg.collider->enabled());
    const Vector3 after = egg.RigidBody()->velocity();
    egg.DoPunch(10);
    // The body may still carry speed from the first punch, so the gain is measured rather than the
    // absolute velocity: a punch of 10 must add 10 upward.
    EXPECT_NEAR(egg.RigidBody()->velocity().y - after.y, 10, 1e-3f) << "a new punch once the last one ended";
}

TEST_F(EggTest, ThePunchKeepsTheColliderOffForExactly02s) {
    Egg& egg = MakeEgg({3, 0, -3});
    world.Step();
    const double start = engine::Time::timeAsDouble();
    egg.DoPunch(30);
    double enabledAt = -1;
    // The loop is bounded at 60 frames. If the collider never comes back, enabledAt stays at -1
    // and both time checks below fail.
    for (int i = 0; i < 60 && enabledAt < 0; ++i) {
        world.Step();
        if (egg.collider->enabled()) enabledAt = engine::Time::timeAsDouble();
    }
    EXPECT_NEAR(enabledAt - start, 0.2, world.frameTime() + 1e-6);
    // Together with the check above this allows the collider to return up to a frame late, since
    // it is only observed between frames, but not early.
    EXPECT_GE(enabledAt - start, 0.2 - 1e-5);
    EXPECT_FALSE(egg.punchCor.IsRunning());
}

class EggModelTest : public EggTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EggModelTest, TheDetailedModelShowsOnlyWhileChosenAndOnlyWhenThereIsOne) {
    EggRecipe recipe;
    recipe.originalModel = GetParam();
    Egg& egg = MakeEgg({3, 0, -3}, recipe);
    engine::Transform& point = Point(kZone);
    egg.Choose(point);
    // The inequality covers both parameters: with a detailed model the light one must be off,
    // without one it must stay on.
    EXPECT_TRUE(egg.optimizedModel->activeSelf() != GetParam()) << "the light model gives way only to a detailed one";
    if (GetParam()) {
        EXPECT_TRUE(egg.originalModel->activeSelf());
    }
    egg.UnChoose(false, 0);
    EXPECT_TRUE(egg.optimizedModel->activeSelf());
    if (GetParam()) {
        EXPECT_FALSE(egg.originalModel->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, EggModelTest, ::testing::Bool());

class EggStepTest : public EggTest, public ::testing::WithParamInterface<double> {};

// Outside a physics step the step is the frame's: the follow and the choice are frame-rate
// fractions clamped to 1.
TEST_P(EggStepTest, FollowAndChooseStepByTheDeltaTimeOfTheCurrentStep) {
    const double frame = GetParam();
    world.SetFrameTime(frame);
    // Makes the chosen frame time the current delta before the egg is moved by hand outside any
    // step.
    world.Step();
    Egg& egg = MakeEgg({0, 0, -3});
    egg.UpdateGripPosition({1, 0, -3});
    // The target is one unit away on x, so the egg's x equals the fraction itself. With a rate of
    // 17, a frame of 1/60 s gives about 0.283, while 0.2 s gives 3.4 and is clamped to 1, landing
    // on the finger without overshoot.
    const float follow = std::min(1.0f, static_cast<float>(frame) * Egg::kFollowRate);
    EXPECT_NEAR(egg.transform().position().x, follow, 1e-5f);
    // The egg started at x 0, so the recorded drag step equals its new x. UnGrip later turns this
    // value into the throw.
    EXPECT_NEAR(egg.lastDirection.x, follow, 1e-5f);

    const engine::Quaternion turned = engine::Quaternion::Euler(0, 90, 0);
    engine::Transform& point = Point({0, 1, -3}, turned);
    // Puts the egg exactly one unit below the point, so its height after one Choose reads directly
    // as the fraction k.
    egg.transform().SetPosition({0, 0, -3});
    egg.Choose(point);
    const float k = std::min(1.0f, static_cast<float>(frame) * Egg::kChooseRate);
    EXPECT_NEAR(egg.transform().position().y, k, 1e-5f);
    // The body grows from 1 toward 1.4 by the same fraction that moves and turns the egg.
    EXPECT_NEAR(egg.body->localScale().x, 1 + 0.4f * k, 1e-5f);
    const engine::Quaternion expected = engine::Quaternion::Slerp(engine::Quaternion::identity(), turned, k);
    // A quaternion and its negation describe the same rotation, so the sign of the dot product is
    // dropped before comparing with 1.
    EXPECT_GT(std::abs(engine::Quaternion::Dot(egg.transform().rotation(), expected)), 1 - 1e-5f);
    EXPECT_TRUE(egg.RigidBody()->isKinematic());
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, EggStepTest, ::testing::Values(1.0 / 60, 1.0 / 30, 0.2));

TEST_F(EggTest, TheReleaseThrowsTheEggWithTheLastDragStep) {
    Egg& egg = MakeEgg({0, 0, -3});
    egg.Grip();
    // Written after the grip and just before the release, so this is the step the throw uses. The
    // expected speeds are 350 times it: 0.01 gives 3.5 and 0.02 gives 7.
    egg.lastDirection = {0.01f, 0.02f, 0};
    egg.UnGrip();
    EXPECT_NEAR(egg.RigidBody()->velocity().x, 3.5f, 1e-4f);
    EXPECT_NEAR(egg.RigidBody()->velocity().y, 7, 1e-4f);
}

TEST_F(EggTest, AnAcceptedEggNoLongerMovesTowardTheZoneAndItsBodyShrinksBackIn09s) {
    Egg& egg = MakeEgg({0, 0, -3});
    engine::Transform& point = Point({0, 2, -3});
    // Each Choose covers only a fraction of the remaining way, so it is repeated until the body is
    // close to its full chosen size.
    for (int i = 0; i < 30; ++i) {
        world.Step();
        egg.Choose(point);
    }
    ASSERT_GT(egg.body->localScale().x, 1.3f);
    egg.FinishScaleDownBody();
    const Vector3 at = egg.transform().position();
    // This far point would shift the egg visibly if Choose still had an effect after the
    // acceptance.
    egg.Choose(Point({5, 5, -3}));
    EXPECT_TRUE(Vector3::Distance(egg.transform().position(), at) < 1e-6f);
    world.StepSeconds(0.85);
    EXPECT_GT(egg.body->localScale().x, 1.0f);
    // 0.85 s plus 0.06 s passes the 0.9 s mark, so the size is checked just before and just after
    // the shrink should end.
    world.StepSeconds(0.06);
    EXPECT_NEAR(egg.body->localScale().x, 1, 1e-4f);
}

// Pairs the egg's torque setting with the expected spin direction of each letter, matched by
// index; only the sign of each entry matters.
struct LetterCase {
    bool uniqueTorque;
    std::vector<float> signs;
};

class EggLetterTest : public EggTest, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(EggLetterTest, TheLettersFlyOffAfterTheDelayWithTheirTorqueSignsAndVanishAt2s) {
    EggRecipe recipe;
    recipe.letters = 3;
    recipe.uniqueTorque = GetParam().uniqueTorque;
    Egg& egg = MakeEgg({0, 0, -3}, recipe);
    std::vector<engine::Transform*> letters = Letters(egg);
    // The letters are destroyed at the end of the test, so these references, which turn false once
    // their object is gone, are what the last checks use instead of the raw pointers.
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<Vector3> visuals;
    for (engine::Transform* letter : letters) {
        objects.emplace_back(&letter->gameObject());
        visuals.push_back(letter->GetChild(0)->position());
    }
    world.Step();
    const double start = engine::Time::timeAsDouble();
    egg.HideTitlePoint(0.7f);
    world.StepSeconds(0.6);
    EXPECT_EQ(letters[0]->parent(), egg.titleSpot.get()) << "still waiting";
    EXPECT_EQ(VoicesOf(lettersClip), 0);
    std::vector<float> spins;
    // Spins are read in the very step the first letter leaves the title, before later steps can
    // alter them. Filling the vector also ends the loop.
    while (spins.empty()) {
        world.Step();
        if (letters[0]->parent() == nullptr)
            for (engine::Transform* letter : letters) {
                auto* body = letter->gameObject().GetComponent<engine::Rigidbody>();
                // Projecting onto the letter's own right axis gives a signed spin, whatever way
                // the letter faces.
                spins.push_back(engine::Vector3::Dot(body->angularVelocity(), letter->right()));
            }
    }
    const double flewAt = engine::Time::timeAsDouble();
    EXPECT_GE(flewAt - start, 0.7 - 1e-5);
    EXPECT_LT(flewAt - start, 0.7 + world.frameTime());
    EXPECT_EQ(VoicesOf(lettersClip), 1);
    for (size_t i = 0; i < letters.size(); ++i) {
        auto* body = letters[i]->gameObject().GetComponent<engine::Rigidbody>();
        EXPECT_FALSE(body->isKinematic());
        EXPECT_EQ(letters[i]->parent(), nullptr);
        // A positive product means both signs agree: in the unique case the middle letter must
        // spin negatively, and minus times minus is positive.
        EXPECT_GT(spins[i] * GetParam().signs[i], 0) << "letter " << i;
        // The visual now sits at the letter's origin, yet further down it is found close to where
        // it started. The letter itself has therefore moved onto its visual and spins around it.
        EXPECT_TRUE(Vector3::Distance(letters[i]->GetChild(0)->localPosition(), Vector3::zero()) < 1e-6f);
        EXPECT_GT(Vector3::Dot(body->velocity(), Vector3::up()), 0) << "thrown up and away";
    }
    EXPECT_TRUE(Vector3::Distance(letters[0]->GetChild(0)->position(), visuals[0]) < 0.1f);
    world.StepSeconds(1.9);
    for (const auto& object : objects) EXPECT_TRUE(object) << "gone only at 2 s";
    // Brings the time since the flight to about 2.05 s, just past the 2 s lifetime.
    world.StepSeconds(0.15);
    for (const auto& object : objects) EXPECT_FALSE(object);
}

INSTANTIATE_TEST_SUITE_P(Torques, EggLetterTest,
                         ::testing::Values(LetterCase{true, {1, -1, 1}}, LetterCase{false, {1, 1, 1}}));

TEST_F(EggTest, AnEggWithoutLettersPlaysNoSound) {
    EggRecipe recipe;
    recipe.letters = 0;
    Egg& egg = MakeEgg({0, 0, -3}, recipe);
    egg.HideTitlePoint(0.1f);
    // The second way to have no letters: a title object that exists but has no children. Both
    // delays of 0.1 s run out within the 0.3 s below.
    engine::GameObject& title = engine::GameObject::Create("empty title");
    title.transform().SetParent(&egg.transform(), false);
    egg.titleSpot = &title.transform();
    egg.HideTitlePoint(0.1f);
    world.StepSeconds(0.3);
    EXPECT_EQ(VoicesOf(lettersClip), 0);
}

TEST_F(EggTest, LettersSwitchedOffStayOnTheEgg) {
    EggRecipe recipe;
    recipe.letters = 2;
    Egg& egg = MakeEgg({0, 0, -3}, recipe);
    engine::Transform* hidden = Letters(egg)[1];
    hidden->gameObject().SetActive(false);
    egg.HideTitlePoint(0);
    world.StepSeconds(0.1);
    EXPECT_EQ(hidden->parent(), egg.titleSpot.get());
    // The one child left is the inactive letter, so the active one did leave.
    EXPECT_EQ(Letters(egg).size(), 1u);
}

TEST_F(EggTest, TheRigidBodyIsLookedUpAgainWhenTheCacheIsEmpty) {
    Egg& egg = MakeEgg({0, 0, -3});
    // Emptying the cached reference forces RigidBody to search the object; the last check shows
    // that the result is stored again.
    egg.rb = nullptr;
    EXPECT_EQ(egg.RigidBody(), egg.GetComponent<engine::Rigidbody>());
    EXPECT_EQ(egg.rb.get(), egg.GetComponent<engine::Rigidbody>());
}

} // namespace
} // namespace choicetest
