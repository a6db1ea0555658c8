/*
 * Checks how rows that pair a set type with a template reference load that template, alone and
 * through the registries that search rows by type. A test registers a fake asset, runs the row's
 * loading sequence inside a Loader, and steps the fake assets until the load finishes, fails or is
 * released by hand. The frame noted when a sequence ends tells a load that was waited for from one
 * that ended at once. Load counts and log lines show whether a second load was started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/CapsulePhaseLinksData.h"
#include "game/core/CrashPhaseLinksData.h"
#include "game/core/FoilPhaseLinksData.h"
#include "game/core/PhaseTyped.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/GameTest.h"

using Code::Utility::AddressablesUtility;
using engine::LogLevel;
using gametest::FakeAssets;

namespace {

// Runs loading sequences and notes the frame each one ended in.
class Loader : public engine::Behaviour {
public:
    std::vector<long long> ended;

    // The sequence is taken by value, so the coroutine frame owns it for as long as it is
    // suspended. The frame number is noted only after the inner sequence has ended, so an empty
    // list means the wait still goes on.
    engine::Sequence Run(engine::Sequence load) {
        co_await std::move(load);
        ended.push_back(engine::Time::frameCount());
    }
};

class PhaseTypedTest : public gametest::GameTest {
protected:
    PhaseTypedTest() : loader(engine::GameObject::Create("loader").AddComponent<Loader>()) {}

    // Registers the fake asset before making the reference to it. The mode decides how its load
    // goes: by itself to the end, held until Finish is called, or to a failure.
    PhaseTyped<IFoilPhase> Row(ModelSetType type, const std::string& name,
                               FakeAssets::Mode mode = FakeAssets::Mode::Finishes) {
        fakes.Add(name, mode, FakeAssets::Kind::Template);
        return PhaseTyped<IFoilPhase>(type, fakes.TemplateReference(name));
    }

    // Declared before loader, so it is built first; its own argument comes from the base class,
    // which is complete by then.
    FakeAssets fakes{world};
    Loader& loader;
};

TEST_F(PhaseTypedTest, LoadingARowWhoseTemplateIsLoadedEndsAtOnceAndStartsNoLoad) {
    auto row = Row(Ghosts, "GhostsFoil");
    AddressablesUtility::PreloadAssetAsync(fakes.TemplateReference("GhostsFoil"));
    fakes.Step();
    // The preload's own log line is dropped here, so the check for "Loading asset" sees only what
    // LoadPhase writes.
    world.ClearLog();

    long long frame = engine::Time::frameCount();
    loader.StartSequence(loader.Run(row.LoadPhase()));
    // The same frame number means the sequence ran to its end inside StartSequence, without one
    // step. The single load counted below is the preload's.
    EXPECT_EQ(loader.ended, std::vector<long long>{frame});
    EXPECT_EQ(fakes.Loads("GhostsFoil"), 1);
    EXPECT_FALSE(world.HasLog(LogLevel::Info, "Loading asset"));
}

TEST_F(PhaseTypedTest, TwoLoadsOfOneRowInOneFrameMakeOneLoadAndBothWaitForIt) {
    auto row = Row(Ghosts, "GhostsFoil", FakeAssets::Mode::Held);
    loader.StartSequence(loader.Run(row.LoadPhase()));
    loader.StartSequence(loader.Run(row.LoadPhase()));
    // Three steps pass with the asset held; an entry in the list now would mean a sequence that
    // did not wait.
    fakes.Step(3);
    EXPECT_TRUE(loader.ended.empty());

    fakes.Finish("GhostsFoil");
    fakes.Step();
    long long frame = engine::Time::frameCount();
    EXPECT_EQ(loader.ended, (std::vector<long long>{frame, frame}));
    EXPECT_EQ(fakes.Loads("GhostsFoil"), 1);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "Loading asset: GhostsFoil"), 1);
    EXPECT_TRUE(AddressablesUtility::IsLoaded(fakes.TemplateReference("GhostsFoil")));
}

TEST_F(PhaseTypedTest, TheTemplateOfARowNotLoadedIsLoadedOnTheSpotWithAWarning) {
    auto row = Row(Beach, "BeachCrash");
    auto phase = row.PhaseObject();
    ASSERT_NE(phase, nullptr);
    EXPECT_EQ(phase->name, "BeachCrash");
    EXPECT_TRUE(world.HasLog(LogLevel::Warning, "[AssetSystem] Asset BeachCrash was not preloaded. Loading sync"));
}

TEST_F(PhaseTypedTest, WithTwoRowsOfOneTypeTheRegistryLoadsTheFirst) {
    Code::Data::CrashPhaseLinksData registry;
    fakes.Add("First", FakeAssets::Mode::Finishes, FakeAssets::Kind::Template);
    fakes.Add("Second", FakeAssets::Mode::Finishes, FakeAssets::Kind::Template);
    registry.crashPhases = {PhaseTyped<ICrashPhase>(Roblox, fakes.TemplateReference("First")),
                            PhaseTyped<ICrashPhase>(Roblox, fakes.TemplateReference("Second"))};
    loader.StartSequence(loader.Run(registry.LoadPhase(Roblox)));
    fakes.Step();
    EXPECT_EQ(loader.ended.size(), 1u);
    EXPECT_TRUE(AddressablesUtility::IsLoaded(fakes.TemplateReference("First")));
    EXPECT_FALSE(AddressablesUtility::IsLoaded(fakes.TemplateReference("Second")));
    EXPECT_EQ(PhaseTyped<ICrashPhase>::FirstOfType(registry.crashPhases, Roblox)->PhaseObject()->name, "First");
}

TEST_F(PhaseTypedTest, ARegistryWithoutARowForTheTypeSaysSoAndLoadsNothing) {
    Code::Data::FoilPhaseLinksData foil;
    foil.foilPhases = {Row(Ghosts, "GhostsFoil")};
    // Left without rows, while foil has a row of another type: both ways of finding no match must
    // end at once with an error.
    Core::Data::CapsulePhaseLinksData capsule;
    long long frame = engine::Time::frameCount();

    loader.StartSequence(loader.Run(foil.LoadPhase(Halloween)));
    loader.StartSequence(loader.Run(capsule.LoadPhase(BeachReskin)));
    EXPECT_EQ(loader.ended, (std::vector<long long>{frame, frame}));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Code.Data.FoilPhaseLinksData has no row for set type Halloween"));
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Core.Data.CapsulePhaseLinksData has no row for set type BeachReskin"));
    EXPECT_EQ(fakes.Loads("GhostsFoil"), 0);
}

TEST_F(PhaseTypedTest, AFailedTemplateEndsTheWaitGivesNoPhaseAndLoadsAgainNextTime) {
    auto row = Row(Ghosts, "GhostsFoil", FakeAssets::Mode::Fails);
    loader.StartSequence(loader.Run(row.LoadPhase()));
    fakes.Step(2);
    EXPECT_EQ(loader.ended.size(), 1u);
    EXPECT_EQ(row.PhaseObject(), nullptr);

    // Releases the asset that failed, so the second LoadPhase can succeed. The count of 2 below is
    // one load for each LoadPhase; asking for the phase in between added none.
    fakes.Finish("GhostsFoil");
    loader.StartSequence(loader.Run(row.LoadPhase()));
    fakes.Step(2);
    EXPECT_EQ(loader.ended.size(), 2u);
    EXPECT_EQ(fakes.Loads("GhostsFoil"), 2);
    ASSERT_NE(row.PhaseObject(), nullptr);
}

TEST_F(PhaseTypedTest, AHiddenTemplateMakesHiddenInstances) {
    auto row = Row(Ghosts, "GhostsFoil");
    // Made before HidePhase, which changes the template and not its existing instances, so this
    // one stays active.
    auto& before = engine::Instantiate(*row.PhaseObject());
    row.HidePhase();
    auto& after = engine::Instantiate(*row.PhaseObject());
    EXPECT_TRUE(before.activeSelf());
    EXPECT_EQ(after.name(), "GhostsFoil");
    EXPECT_FALSE(after.activeSelf());
}

TEST_F(PhaseTypedTest, ALoadOutlivesTheOwnerDestroyedWhileItWaits) {
    auto row = Row(Ghosts, "GhostsFoil", FakeAssets::Mode::Held);
    loader.StartSequence(loader.Run(row.LoadPhase()));
    // The loader and its list must not be touched from here on, so the test asks the asset system
    // instead whether the load was completed.
    engine::Destroy(loader.gameObject());
    fakes.Step();
    fakes.Finish("GhostsFoil");
    fakes.Step(2);
    EXPECT_TRUE(AddressablesUtility::IsLoaded(fakes.TemplateReference("GhostsFoil")));
}

} // namespace
