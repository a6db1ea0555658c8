/*
 * Checks the Animator's state machine: triggers and conditions that start transitions, the state
 * clock, and clip events that call methods by name. The fixture puts an Animator and an
 * EventCounter on one object and gives it a controller with a looping Idle and a one-shot Hit.
 * Time moves either by stepping the world or by calling Update with an exact number of seconds.
 * Results are read from the state info, from the counter and from the object's position, which
 * each clip writes when it is sampled.
 */
#include <gtest/gtest.h>

#include "engine/core/Messages.h"
#include "engine/render/Animator.h"
#include "tests/support/World.h"

namespace engine {
namespace {

class EventCounter : public Behaviour {
public:
    void OnHalf() { ++halves; }
    void OnStrike() { ++strikes; }
    int halves = 0;
    int strikes = 0;
};
// Clip events carry only a method's name, such as "OnStrike", so a method used in an event needs a
// line like this one.
ENGINE_MESSAGE(EventCounter, OnHalf)
ENGINE_MESSAGE(EventCounter, OnStrike)

// Game code reached from an event that changes the animator under way.
class Meddler : public Behaviour {
public:
    // Runs in the middle of the animator's own Update, which must then cope with its state or its
    // whole controller having changed. The animator pointer has to be set before the event can
    // fire.
    void OnMeddle() {
        if (replacement) animator->SetController(replacement);
        else animator->Play("Hit");
    }
    Animator* animator = nullptr;
    // Left null, the event plays Hit; once set, it swaps the controller instead.
    std::shared_ptr<AnimatorController> replacement;
};
ENGINE_MESSAGE(Meddler, OnMeddle)

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    clip->events = std::move(events);
    // Poses the object so tests can see which clip ran, and where.
    clip->sample = [name = std::string(name)](GameObject& target, float t) {
        // x tells Hit (1) from any other clip (0), and y is the time as a fraction of the clip,
        // not in seconds: halfway through the half-second Hit the object stands at (1, 0.5, 0).
        target.transform().SetLocalPosition({name == "Hit" ? 1.0f : 0.0f, t, 0});
    };
    return clip;
}

// Idle loops; the trigger "hit" plays Hit once (half a second, tagged "hit"), which then
// returns to Idle at its end.
std::shared_ptr<AnimatorController> HitController() {
    auto controller = std::make_shared<AnimatorController>("hammer");
    controller->AddTrigger("hit");
    // The float, int and bool take no part in the two transitions below; they are there for tests
    // that add conditions of their own or read parameters back.
    controller->AddFloat("hitTime");
    controller->AddInt("mode");
    controller->AddBool("work");
    // No default state is named, and the animator starts in Idle, the state added first.
    controller->AddState("Idle", Clip("Idle", 1, true));
    controller->AddState("Hit", Clip("Hit", 0.5f, false, {{0.5f, "OnStrike"}}), "hit");
    controller->AddTransition("Idle", "Hit").When("hit", AnimatorConditionMode::If);
    // This transition has no condition, so Hit always ends in Idle, even when "hit" has been set
    // again meanwhile.
    controller->AddTransition("Hit", "Idle").AtExitTime(1);
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& object = GameObject::Create("hammer");
        // The counter must sit on the animator's own object, since that is where the events look
        // for their methods.
        counter = &object.AddComponent<EventCounter>();
        animator = &object.AddComponent<Animator>();
        animator->SetController(HitController());
    }

    bool InHit() const { return animator->GetCurrentAnimatorStateInfo(0).IsName("Hit"); }
    // Frames spent in Hit, counting each separate visit.
    int VisitsToHit(int frames) {
        // Counts the frames on which Hit is seen after a frame without it: Idle, Hit, Hit, Idle,
        // Hit makes 2. Being in Hit on the first frame counts as a visit, while leaving and coming
        // back within one step goes unseen.
        int visits = 0;
        bool was = false;
        for (int i = 0; i < frames; ++i) {
            world.Step();
            if (InHit() && !was) ++visits;
            was = InHit();
        }
        return visits;
    }

    engine::testing::World world;
    EventCounter* counter = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnceAndIsConsumed) {
    animator->SetTrigger("hit");
    EXPECT_TRUE(animator->GetBool("hit"));
    // The 120 frames run well past the end of Hit, so a trigger left set would show up as a second
    // visit.
    EXPECT_EQ(VisitsToHit(120), 1) << "Hit plays once, then Idle stays";
    EXPECT_FALSE(animator->GetBool("hit"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(counter->strikes, 1);
}

TEST_F(AnimatorTest, AResetTriggerFiresNothing) {
    animator->SetTrigger("hit");
    animator->ResetTrigger("hit");
    EXPECT_EQ(VisitsToHit(60), 0);
    EXPECT_EQ(counter->strikes, 0);
}

TEST_F(AnimatorTest, AnUnconsumedTriggerWaitsForItsTransition) {
    // Set while in Hit, which has no transition on it: it fires once back in Idle.
    animator->Play("Hit");
    animator->SetTrigger("hit");
    world.Step();
    EXPECT_TRUE(InHit());
    EXPECT_TRUE(animator->GetBool("hit"));
    // Hit lasts 0.5 seconds, so 0.6 more passes its end but not the end of a second Hit started
    // there.
    world.StepSeconds(0.6);
    EXPECT_TRUE(InHit()) << "back to Idle at the end, and at once to Hit again";
    EXPECT_FALSE(animator->GetBool("hit"));
}

TEST_F(AnimatorTest, StateInfoGivesNameTagTimeAndLength) {
    animator->Update(0.25f);
    AnimatorStateInfo idle = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(idle.IsName("Idle"));
    EXPECT_FALSE(idle.IsTag("hit"));
    EXPECT_FLOAT_EQ(idle.normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(idle.length, 1);
    // The time is not wrapped at the end of a loop: 0.25 plus two loops of one second reads 2.25,
    // with the loops before the point and the place in the clip after it.
    animator->Update(2.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.25f) << "loops count on";

    // The last argument is a fraction of the clip, so playback starts 0.25 seconds into the
    // half-second Hit.
    animator->Play("Hit", 0, 0.5f);
    AnimatorStateInfo hit = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(hit.IsTag("hit"));
    EXPECT_FLOAT_EQ(hit.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(hit.length, 0.5f);
    EXPECT_EQ(animator->gameObject().transform().localPosition(), Vector3(1, 0.5f, 0)) << "Play poses at once";
    // Asking for a layer that does not exist is allowed and gives an info that does not match the
    // name.
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(3).IsName("Hit")) << "no such layer";
}

TEST_F(AnimatorTest, SpeedScalesTheClockAndZeroFreezes) {
    animator->SetSpeed(2);
    animator->Update(0.1f);
    // 0.1 seconds at speed 2 is 0.2 seconds of a one-second clip.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
    animator->SetSpeed(0);
    world.Step(30);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
    EXPECT_EQ(animator->gameObject().transform().localPosition(), Vector3(0, 0.2f, 0));
}

TEST_F(AnimatorTest, ATimeParameterDrivesTheStateInsteadOfTheClock) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("hitTime");
    // AddState returns the state itself, so its time parameter can be set in place.
    controller->AddState("Swing", Clip("Swing", 1, false)).timeParameter = "hitTime";
    animator->SetController(controller);
    animator->SetFloat("hitTime", 0.7f);
    world.Step(10);
    // Ten steps have passed and the time is still the parameter's 0.7, in the state info and in
    // the pose alike.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f);
    EXPECT_FLOAT_EQ(animator->gameObject().transform().localPosition().y, 0.7f);
}

// Each case starts from a fresh controller, so no parameter or state carries over from the case
// before. The added transition joins the one on "hit", which stays unset, so only the case's own
// condition can lead to Hit.
TEST_F(AnimatorTest, ConditionsCompareParametersAsTheirModeSays) {
    struct Case {
        AnimatorConditionMode mode;
        const char* parameter;
        float threshold;
        std::function<void(Animator&)> set;
        bool fires;
    };
    const Case cases[] = {
        {AnimatorConditionMode::Greater, "hitTime", 0.5f, [](Animator& a) { a.SetFloat("hitTime", 0.6f); }, true},
        {AnimatorConditionMode::Greater, "hitTime", 0.5f, [](Animator& a) { a.SetFloat("hitTime", 0.5f); }, false},
        {AnimatorConditionMode::Less, "hitTime", 0.5f, [](Animator& a) { a.SetFloat("hitTime", 0.4f); }, true},
        {AnimatorConditionMode::Equals, "mode", 3, [](Animator& a) { a.SetInteger("mode", 3); }, true},
        {AnimatorConditionMode::Equals, "mode", 3, [](Animator& a) { a.SetInteger("mode", 2); }, false},
        {AnimatorConditionMode::NotEqual, "mode", 3, [](Animator& a) { a.SetInteger("mode", 2); }, true},
        {AnimatorConditionMode::If, "work", 0, [](Animator& a) { a.SetBool("work", true); }, true},
        {AnimatorConditionMode::If, "work", 0, [](Animator& a) { a.SetBool("work", false); }, false},
        {AnimatorConditionMode::IfNot, "work", 0, [](Animator& a) { a.SetBool("work", false); }, true},
    };
    for (const Case& c : cases) {
        auto controller = HitController();
        controller->AddTransition("Idle", "Hit").When(c.parameter, c.mode, c.threshold);
        animator->SetController(controller);
        // The parameter is set after the controller is in place, so the value reaches the
        // controller under test.
        c.set(*animator);
        // One short update is enough to take a transition and far too short to run through Hit, so
        // Hit is still the current state when checked.
        animator->Update(0.01f);
        EXPECT_EQ(InHit(), c.fires) << c.parameter << " mode " << static_cast<int>(c.mode);
    }
}

TEST_F(AnimatorTest, ParametersReadBackAndMissingOnesWarnOnce) {
    animator->SetFloat("hitTime", 0.25f);
    animator->SetInteger("mode", -4);
    animator->SetBool("work", true);
    EXPECT_EQ(animator->GetFloat("hitTime"), 0.25f);
    EXPECT_EQ(animator->GetInteger("mode"), -4);
    EXPECT_TRUE(animator->GetBool("work"));
    // A name and its hash reach the same parameter.
    EXPECT_EQ(animator->GetFloat(Animator::StringToHash("hitTime")), 0.25f);

    for (int i = 0; i < 5; ++i) animator->SetFloat("nothing", 1);
    // A parameter of another type counts as missing: the call warns, and the float must keep its
    // 0.25.
    animator->SetBool("hitTime", true); // wrong type
    EXPECT_EQ(world.CountLog(LogLevel::Warning, "no float parameter 'nothing'"), 1);
    EXPECT_EQ(world.CountLog(LogLevel::Warning, "no bool parameter 'hitTime'"), 1);
    EXPECT_EQ(animator->GetFloat("hitTime"), 0.25f);
}

TEST_F(AnimatorTest, AnEventAtHalfTimeCallsItsMethodOncePerLoop) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Spin", Clip("Spin", 1, true, {{0.5f, "OnHalf"}}));
    animator->SetController(controller);

    // The event lies between step 29 and step 31, so the two checks close in on it from both
    // sides.
    world.Step(29);
    EXPECT_EQ(counter->halves, 0) << "not before half a loop";
    world.Step(2);
    EXPECT_EQ(counter->halves, 1);
    // From just past 0.5 the clock runs to just past 2.5 and crosses 1.5 and 2.5, which brings the
    // count from 1 to 3.
    world.StepSeconds(2.0);
    EXPECT_EQ(counter->halves, 3) << "once in each of the next two loops";
    // One long step across two more loops still calls once per loop.
    animator->Update(2.0f);
    EXPECT_EQ(counter->halves, 5);
}

TEST_F(AnimatorTest, AnEventMayPlayAnotherStateOrSwapTheController) {
    Meddler& meddler = animator->gameObject().AddComponent<Meddler>();
    meddler.animator = animator;
    auto meddling = [] {
        auto controller = HitController();
        // A single update of 0.7 passes all of it: the meddling event at 0.5, the exit at 0.55 and
        // a further event at 0.6. The animator is thus changed while there is still work left from
        // the old state.
        controller->AddState("Meddle", Clip("Meddle", 1, true, {{0.5f, "OnMeddle"}, {0.6f, "OnHalf"}}));
        controller->AddTransition("Meddle", "Idle").AtExitTime(0.55f);
        // Needed because HitController adds Idle first, and the animator would otherwise start
        // there.
        controller->SetDefaultState("Meddle");
        return controller;
    };
    animator->SetController(meddling());
    animator->Update(0.7f);
    EXPECT_TRUE(InHit()) << "the event's Play wins over the transition";

    meddler.replacement = HitController();
    // A newly built controller starts again in Meddle, so the same event fires once more, this
    // time with a replacement to swap in.
    animator->SetController(meddling());
    animator->Update(0.7f);
    EXPECT_EQ(animator->runtimeAnimatorController(), meddler.replacement);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Nothing is checked after these steps; the new controller only has to keep running.
    world.Step(5);
}

} // namespace
} // namespace engine
