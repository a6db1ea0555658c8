/*
 * Checks how Event keeps and calls its handlers: in order of subscription, from a snapshot taken
 * at each raise, and without those whose owner is destroyed. Listener offers handlers that write
 * to a shared list or change the event while it is being raised, and the tests compare that list
 * with the expected calls. The parameterised part at the end puts a throwing handler between two
 * recording ones and checks that the raise goes on and that one error is logged.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/event/Event.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Shared by all listeners and kept across tests, so SetUp empties it before each one.
std::vector<std::string> calls;

class Listener : public Behaviour {
public:
    // Static, so its handlers outlive a test's World. The test that uses it clears it at the end.
    static inline Event<int> OnValue;
    std::string label;
    // The event a handler changes or raises again from inside its own call. Make points it at the
    // fixture's event.
    Event<int>* source = nullptr;

    void RecordHandler(int value) { calls.push_back(label + std::to_string(value)); }
    void RemoveSelfHandler(int value) {
        calls.push_back(label + "-removes");
        source->Remove(this, &Listener::RemoveSelfHandler);
    }
    void AddOtherHandler(int value) {
        calls.push_back(label + "-adds");
        source->Add(other, &Listener::RecordHandler);
    }
    void ThrowHandler(int value) { throw std::runtime_error("boom " + std::to_string(value)); }
    void RaiseNestedHandler(int value) {
        calls.push_back(label + "-nested" + std::to_string(value));
        // Each nested raise passes one less, so the recursion ends at 0.
        if (value > 0) source->Raise(value - 1);
    }
    Listener* other = nullptr;
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Listener& Make(const std::string& label) {
        auto& l = GameObject::Create(label).AddComponent<Listener>();
        l.label = label;
        l.source = &event;
        return l;
    }
    // Declared before the event, so it is destroyed after it: the listeners still exist when the
    // event goes.
    engine::testing::World world;
    Event<int> event;
};

TEST_F(EventTest, HandlersRunInSubscriptionOrderAndAreRemovedByIdentity) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Add(&a, &Listener::RecordHandler);
    event.Add(&b, &Listener::RecordHandler);
    event.Raise(1);
    event.Remove(&a, &Listener::RecordHandler);
    event.Remove(&b, &Listener::RemoveSelfHandler);  // not subscribed: no effect
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST_F(EventTest, HandlerRemovingItselfMidRaiseDoesNotSkipTheNext) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Add(&a, &Listener::RemoveSelfHandler);
    event.Add(&b, &Listener::RecordHandler);
    // Both handlers run here although the first takes itself out of the list. Only b is left for
    // the second raise.
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a-removes", "b1", "b2"}));
}

TEST_F(EventTest, HandlerAddedMidRaiseWaitsForTheNextRaise) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    a.other = &b;
    event.Add(&a, &Listener::AddOtherHandler);
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a-adds"}));
    // Without this the second raise would run the adding handler again and log another "a-adds".
    event.Remove(&a, &Listener::AddOtherHandler);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a-adds", "b2"}));
}

TEST_F(EventTest, NestedRaisesSeeTheirOwnSnapshots) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Add(&a, &Listener::RaiseNestedHandler);
    event.Add(&b, &Listener::RecordHandler);
    event.Raise(2);
    // Each nested raise runs to its end before the outer one reaches b: a sees 2, 1, 0, and then b
    // gets 0, 1, 2 as the calls return.
    EXPECT_EQ(calls, (std::vector<std::string>{"a-nested2", "a-nested1", "a-nested0", "b0", "b1", "b2"}));
}

TEST_F(EventTest, DestroyedListenersAreSkippedAndStaticEventsWork) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener::OnValue.Add(&a, &Listener::RecordHandler);
    Listener::OnValue.Add(&b, &Listener::RecordHandler);
    // The handler of a is never removed by hand. The event has to notice that its listener is
    // gone.
    Destroy(a.gameObject());
    world.Step();
    Listener::OnValue.Raise(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"b5"}));
    Listener::OnValue.Clear();
}

// A list changed in place must still be the event's own: a copy of the event keeps its handlers.
TEST_F(EventTest, ACopiedEventKeepsItsOwnHandlers) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Add(&a, &Listener::RecordHandler);
    Event<int> copy = event;
    event.Add(&b, &Listener::RecordHandler);
    // Empties the copy only. The event still has a and b, so its raise logs both, and raising the
    // copy logs nothing.
    copy.Remove(&a, &Listener::RecordHandler);
    event.Raise(1);
    copy.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST_F(EventTest, HandlersOfDestroyedObjectsDoNotPileUp) {
    for (int round = 0; round < 50; ++round) {
        Listener& l = Make("gone");
        event.Add(&l, &Listener::RecordHandler);
        Destroy(l.gameObject());
        world.Step();
    }
    Listener& last = Make("last");
    event.Add(&last, &Listener::RecordHandler);
    // 51 handlers were added and 50 of their listeners are gone. The bound is 40 rather than 1, so
    // dead entries may linger for a while but not pile up.
    EXPECT_LE(event.count(), 40u);
    event.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"last3"}));
}

TEST_F(EventTest, LambdaTokensAndFreeFunctions) {
    int total = 0;
    EventToken token = event.Add([&](int v) { total += v; });
    event.Add([&](int v) { total += 100 * v; });
    event.Raise(1);
    event.Remove(token);
    event.Raise(1);
    // The first raise adds 1 + 100. The second, with the first lambda removed by its token, adds
    // 100 more.
    EXPECT_EQ(total, 201);

    static int freeCalls = 0;
    // A function pointer can be compared, so Remove finds it again without a token.
    void (*free)(int) = [](int) { ++freeCalls; };
    Event<int> other;
    other.Add(free);
    other.Raise(0);
    other.Remove(free);
    other.Raise(0);
    EXPECT_EQ(freeCalls, 1);
}

TEST_F(EventTest, LambdaWithAnOwnerDiesWithIt) {
    Listener& a = Make("a");
    int called = 0;
    // The second argument ties the lambda to a, whose destruction ends the subscription although
    // no token was kept.
    event.Add([&](int) { ++called; }, &a);
    Destroy(a.gameObject());
    world.Step();
    event.Raise(0);
    EXPECT_EQ(called, 0);
}

TEST_F(EventTest, LambdasThatCaptureNothingAreAcceptedWithOrWithoutAnOwner) {
    // Static, since a lambda that captures nothing can still reach them. They are reset below
    // because statics keep their values if the test runs again in the same process.
    static int plain = 0, owned = 0;
    plain = owned = 0;
    Listener& a = Make("a");
    // A lambda without captures also converts to a function pointer, so this call has to compile
    // and still return a token.
    EventToken token = event.Add([](int v) { plain += v; });
    event.Add([](int v) { owned += v; }, &a);
    event.Raise(2);
    event.Remove(token);
    Destroy(a.gameObject());
    world.Step();
    event.Raise(3);
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(owned, 2);
}

// Plain data, not a scene object: only its type can name it.
struct Counter {
    void ThrowHandler(int) { throw std::runtime_error("counted"); }
};

// Each case subscribes one throwing handler between two recording ones.
struct ThrowingHandlerCase {
    const char* name;
    void (*subscribe)(Event<int>& event, Listener& thrower);
    // A function rather than a fixed string, because some messages contain a type name that is
    // looked up at run time.
    std::string (*logged)(const Listener& thrower);
};

// GoogleTest finds this by its parameter type and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const ThrowingHandlerCase& c, std::ostream* out) { *out << c.name; }

class ThrowingHandlerTest : public EventTest, public ::testing::WithParamInterface<ThrowingHandlerCase> {};

TEST_P(ThrowingHandlerTest, IsLoggedWithItsObjectAndTheRaiseGoesOn) {
    Listener& before = Make("before");
    Listener& thrower = Make("thrower");
    Listener& after = Make("after");
    event.Add(&before, &Listener::RecordHandler);
    GetParam().subscribe(event, thrower);
    event.Add(&after, &Listener::RecordHandler);
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"before1", "after1"}));
    std::vector<std::string> errors;
    for (const auto& line : world.log())
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    // Compares the whole list, so a second error line would fail the test as much as a wrong text.
    EXPECT_EQ(errors, std::vector<std::string>{GetParam().logged(thrower)});
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, ThrowingHandlerTest,
    ::testing::Values(
        ThrowingHandlerCase{
            "Member", [](Event<int>& event, Listener& thrower) { event.Add(&thrower, &Listener::ThrowHandler); },
            [](const Listener& thrower) {
                return "Exception in an event handler of " + thrower.typeName() + " on 'thrower': boom 1";
            }},
        ThrowingHandlerCase{"OwnedLambda",
                            [](Event<int>& event, Listener& thrower) {
                                event.Add([](int) { throw std::runtime_error("lambda"); }, &thrower);
                            },
                            [](const Listener& thrower) {
                                return "Exception in an event handler of " + thrower.typeName() + " on 'thrower': lambda";
                            }},
        ThrowingHandlerCase{"Lambda", [](Event<int>& event, Listener&) { event.Add([](int) { throw 42; }); },
                            [](const Listener&) { return std::string("Exception in an event handler"); }},
        ThrowingHandlerCase{"FreeFunction",
                            [](Event<int>& event, Listener&) {
                                // Held in a function pointer so that Add receives a free function
                                // and not a lambda object.
                                void (*fail)(int) = [](int) { throw std::runtime_error("free"); };
                                event.Add(fail);
                            },
                            [](const Listener&) { return std::string("Exception in an event handler: free"); }},
        ThrowingHandlerCase{"PlainObject",
                            [](Event<int>& event, Listener&) {
                                // Static because the event stores its address and, as it is no
                                // scene object, has no way to tell when it is gone.
                                static Counter counter;
                                event.Add(&counter, &Counter::ThrowHandler);
                            },
                            [](const Listener&) {
                                return "Exception in an event handler of " + TypeNames::FullName<Counter>() + ": counted";
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
