/*
 * Drives the command invoker with commands that log their calls, then runs the real start and
 * launch commands through Runtime. Commands sit on objects below the invoker, are registered once
 * the hierarchy is built, and are found by type; the active ones get UpdateState each frame until
 * they are replaced. Most tests compare the whole call log, so a missing, doubled or misplaced
 * call fails them. Many clear the log after building, to drop the Register entries.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/sequence/Awaitables.h"
#include "game/core/CommandInvoker.h"
#include "game/core/LaunchLevelCommand.h"
#include "game/core/Runtime.h"
#include "game/core/StartGameCommand.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/SpineScene.h"
#include "tests/game/support/TestPhase.h"

namespace {

std::vector<std::string> calls;

// Notes "<object>.<call>" for every command call.
class RecordingCommand : public engine::Behaviour, public ICommand {
public:
    void Register() override { Note("Register"); }
    // The command shows and hides its own object, so after an Execute or Stop activeSelf tells
    // which of the two ran last. Register leaves the object alone, which means the hiding seen
    // after registration is the invoker's work.
    void Execute() override {
        gameObject().SetActive(true);
        Note("Execute");
    }
    void UpdateState() override { Note("UpdateState"); }
    void Stop() override {
        gameObject().SetActive(false);
        Note("Stop");
    }

protected:
    void Note(const char* call) { calls.push_back(gameObject().name() + "." + call); }
};

// The three types form a chain, so a lookup by RecordingCommand matches all of them and one by
// OtherCommand also matches DerivedCommand.
class OtherCommand : public RecordingCommand {};
class DerivedCommand : public OtherCommand {};

// Hands over to OtherCommand inside its own Execute.
class HandOverCommand : public RecordingCommand {
public:
    CommandInvoker* invoker = nullptr;
    void Execute() override {
        RecordingCommand::Execute();
        // Runs while the outer ExecuteCommand for this command is still on the stack. The base
        // call comes first so that the log shows this Execute before the hand-over.
        invoker->ExecuteCommand<OtherCommand>(true);
    }
};

// Never finishes by itself, so a test must stop it before the vector behind the pointer goes away.
// The name is taken by value because a coroutine keeps its own copy of such a parameter, whereas a
// reference to the caller's temporary would dangle after the first wait.
engine::Sequence CountFrames(std::vector<std::string>* steps, std::string name) {
    for (int i = 0;; ++i) {
        steps->push_back(name + std::to_string(i));
        co_await engine::NextFrame();
    }
}

class CommandInvokerTest : public gametest::GameTest {
protected:
    CommandInvokerTest() { calls.clear(); }

    // An invoker with the commands as children, in order; built as a scene builder would.
    template <typename... Commands>
    CommandInvoker& BuildInvoker(const std::vector<std::string>& names) {
        // Holds back the start-up of the components until the children exist. Without it the
        // invoker would look for commands on a childless object and find none, as in the test of
        // an invoker without commands.
        engine::ConstructionScope scope;
        auto& object = engine::GameObject::Create("CommandInvoker");
        auto& invoker = object.AddComponent<CommandInvoker>();
        // The fold below runs left to right, so the first name goes to the first type and so on.
        // There must be at least as many names as types.
        size_t i = 0;
        (AddChild<Commands>(object, names[i++]), ...);
        return invoker;
    }

    template <typename Command>
    Command& AddChild(engine::GameObject& parent, const std::string& name) {
        auto& child = engine::GameObject::Create(name);
        child.transform().SetParent(&parent.transform(), false);
        auto& command = child.AddComponent<Command>();
        // Kept in order of creation, which is what the indexes in the tests refer to.
        commands.push_back(&command);
        return command;
    }

    engine::GameObject& ObjectOf(size_t index) { return commands[index]->gameObject(); }

    std::vector<RecordingCommand*> commands;
};

TEST_F(CommandInvokerTest, RegistersEveryCommandInHierarchyOrderInactiveOnesIncludedAndHidesThem) {
    {
        // The block closes the scope before the checks, since registration happens only then.
        engine::ConstructionScope scope;
        auto& root = engine::GameObject::Create("CommandInvoker");
        root.AddComponent<CommandInvoker>();
        auto& a = AddChild<RecordingCommand>(root, "a");
        auto& nested = AddChild<RecordingCommand>(a.gameObject(), "a1");
        nested.gameObject().SetActive(false);
        AddChild<OtherCommand>(root, "b");
    }
    // The order is depth first: a1 lies below a and so comes before its parent's sibling b.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Register", "a1.Register", "b.Register"}));
    for (size_t i = 0; i < commands.size(); ++i) EXPECT_FALSE(ObjectOf(i).activeSelf()) << ObjectOf(i).name();
    EXPECT_EQ(CommandInvoker::Instance()->GetCommand<OtherCommand>(), commands[2]);
}

TEST_F(CommandInvokerTest, ExecutedCommandsAreShownAndUpdatedEveryFrameUntilStopped) {
    auto& invoker = BuildInvoker<RecordingCommand, OtherCommand>({"a", "b"});
    calls.clear();

    invoker.ExecuteCommand<OtherCommand>(true);
    EXPECT_TRUE(ObjectOf(1).activeSelf());
    world.Step(2);
    invoker.ExecuteCommand<RecordingCommand>(true);
    world.Step();

    // Switching stops b before a is executed, and b gets no update after its Stop.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Execute", "b.UpdateState", "b.UpdateState", "b.Stop", "a.Execute",
                                               "a.UpdateState"}));
    EXPECT_FALSE(ObjectOf(1).activeSelf());
    EXPECT_TRUE(ObjectOf(0).activeSelf());
}

TEST_F(CommandInvokerTest, ExecutingTheActiveCommandAgainStopsItFirst) {
    auto& invoker = BuildInvoker<RecordingCommand>({"a"});
    calls.clear();
    invoker.ExecuteCommand<RecordingCommand>(true);
    invoker.ExecuteCommand<RecordingCommand>(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Execute", "a.Stop", "a.Execute"}));
    EXPECT_TRUE(ObjectOf(0).activeSelf());
}

TEST_F(CommandInvokerTest, TheFirstCommandOfATypeInHierarchyOrderWinsAndDerivedTypesMatch) {
    auto& invoker = BuildInvoker<RecordingCommand, DerivedCommand, OtherCommand>({"a", "derived", "other"});
    EXPECT_EQ(invoker.GetCommand<OtherCommand>(), commands[1]);
    EXPECT_EQ(invoker.GetCommand<RecordingCommand>(), commands[0]);
    calls.clear();
    // The lookup finds the derived command both times, because it precedes the exact match in the
    // hierarchy. The second call also has to stop that same object.
    invoker.ExecuteCommand<OtherCommand>(true);
    invoker.ExecuteCommand<OtherCommand>(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"derived.Execute", "derived.Stop", "derived.Execute"}));
}

TEST_F(CommandInvokerTest, AnUnregisteredTypeThrowsAfterTheActiveCommandsWereStopped) {
    auto& invoker = BuildInvoker<RecordingCommand>({"a"});
    invoker.ExecuteCommand<RecordingCommand>(true);
    calls.clear();
    try {
        invoker.ExecuteCommand<LaunchLevelCommand>(true);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Coomand of type LaunchLevelCommand is not registered. Please create a new one in CommandInvoker.");
    }
    // The stop comes before the failed lookup, so a failed execute leaves no command active rather
    // than the old one.
    EXPECT_EQ(calls, std::vector<std::string>{"a.Stop"});
    world.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"a.Stop"}) << "nothing is active any more";
}

TEST_F(CommandInvokerTest, AnInvokerWithoutCommandsWarnsAndEveryExecuteThrows) {
    // Built without a construction scope, so the invoker starts up at once and finds no children.
    auto& invoker = engine::GameObject::Create("CommandInvoker").AddComponent<CommandInvoker>();
    EXPECT_EQ(world.CountLog(engine::LogLevel::Warning, "No commands registered yeat."), 1);
    EXPECT_THROW(invoker.ExecuteCommand<StartGameCommand>(true), std::runtime_error);
}

TEST_F(CommandInvokerTest, StopActiveCommandsMakesTheListedCommandsActiveWithoutExecutingThem) {
    auto& invoker = BuildInvoker<RecordingCommand, OtherCommand>({"a", "b"});
    invoker.ExecuteCommand<RecordingCommand>(true);
    calls.clear();

    // The list replaces the active commands as it stands: duplicates are kept, and each entry gets
    // its own update.
    invoker.StopActiveCommands({commands[1], commands[1]});
    world.Step();

    EXPECT_EQ(calls, (std::vector<std::string>{"a.Stop", "b.UpdateState", "b.UpdateState"}))
        << "listed twice, updated twice; never executed";
}

TEST_F(CommandInvokerTest, StopActiveCommandsStopsACommandListedTwiceOnce) {
    auto& invoker = BuildInvoker<RecordingCommand>({"a"});
    // Passing false adds the command without stopping the active ones. Together with the list
    // handed over in the next line, this gets the same command into the active list twice.
    invoker.ExecuteCommand<RecordingCommand>(false);
    invoker.StopActiveCommands({commands[0]});
    invoker.ExecuteCommand<RecordingCommand>(false); // active twice now
    calls.clear();
    invoker.StopActiveCommands();
    EXPECT_EQ(calls, std::vector<std::string>{"a.Stop"});
}

TEST_F(CommandInvokerTest, StopExecuteCommandStopsTheActiveCommandOfTheTypeButKeepsItListed) {
    auto& invoker = BuildInvoker<RecordingCommand, OtherCommand>({"a", "b"});
    invoker.ExecuteCommand<OtherCommand>(true);
    calls.clear();
    // The match is by type among the active commands, so a is passed over although it was
    // registered first. As b stays listed, it is still updated after its Stop.
    invoker.StopExecuteCommand<RecordingCommand>(); // only b is active, and it is a RecordingCommand too
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Stop", "b.UpdateState"}));
}

TEST_F(CommandInvokerTest, ACommandThatHandsOverInsideItsOwnExecuteIsStoppedAndOnlyTheOtherStaysActive) {
    auto& invoker = BuildInvoker<HandOverCommand, OtherCommand>({"handover", "other"});
    // Set only after building, as the invoker does not exist before. The cast holds because the
    // first type given to BuildInvoker is HandOverCommand.
    static_cast<HandOverCommand*>(commands[0])->invoker = &invoker;
    calls.clear();

    // The inner call stops the hand-over command while its Execute is still running, then executes
    // the other. When the outer call resumes it must not make the stopped command active again, or
    // a handover.UpdateState would show up in the log.
    invoker.ExecuteCommand<HandOverCommand>(true);
    world.Step();

    EXPECT_EQ(calls, (std::vector<std::string>{"handover.Execute", "handover.Stop", "other.Execute", "other.UpdateState"}));
    EXPECT_FALSE(ObjectOf(0).activeSelf());
}

TEST_F(CommandInvokerTest, ExecuteSequensionReplacesTheRunningSequenceAndClearSquensionStopsIt) {
    auto& invoker = engine::GameObject::Create("CommandInvoker").AddComponent<CommandInvoker>();
    std::vector<std::string> steps;
    invoker.ExecuteSequension(CountFrames(&steps, "x"));
    world.Step();
    invoker.ExecuteSequension(CountFrames(&steps, "y"));
    world.Step();
    invoker.ClearSquension();
    world.Step();
    // Each sequence logs its step 0 when started and step 1 in the following frame. Replacing x
    // before another frame passes prevents an x2, and clearing prevents a y2.
    EXPECT_EQ(steps, (std::vector<std::string>{"x0", "x1", "y0", "y1"}));

    // The flag is static and so is shared by all invokers, not held by this one.
    CommandInvoker::waitingSquension = true;
    invoker.NextSquension();
    EXPECT_FALSE(CommandInvoker::waitingSquension);
}

TEST_F(CommandInvokerTest, StartGameTwiceInOneFrameLaunchesTheLevelOnceAFrameAfterTheSecondCall) {
    auto spine = gametest::BuildSpineScene({gametest::MakeLevel({{"A"}})});
    Runtime::Instance()->StartGame();
    // The launch waits one frame, so the second call has to replace the first wait instead of
    // adding another. The count is read again five frames later to catch a late second launch.
    Runtime::Instance()->StartGame();
    EXPECT_TRUE(spine.start->gameObject().activeSelf());
    EXPECT_EQ(gametest::CountInJournal("A.Play"), 0);

    world.Step();
    EXPECT_EQ(gametest::CountInJournal("A.Play"), 1);
    EXPECT_FALSE(spine.start->gameObject().activeSelf()) << "stopped by the launch";
    EXPECT_TRUE(spine.launch->gameObject().activeSelf());
    world.Step(5);
    EXPECT_EQ(gametest::CountInJournal("A.Play"), 1);
}

TEST_F(CommandInvokerTest, StartGameStoppedBeforeItsFrameNeverLaunches) {
    auto spine = gametest::BuildSpineScene({gametest::MakeLevel({{"A"}})});
    Runtime::Instance()->StartGame();
    // Stopping the start command also has to cancel its pending launch.
    spine.invoker->StopActiveCommands();
    world.Step(3);
    EXPECT_EQ(gametest::CountInJournal("A.Play"), 0);
}

} // namespace
