/*
 * Holds one googletest suite that runs against several step dispatchers, each described by a
 * traits type. The traits name the dispatcher, its variant and its data and supply the expected
 * log texts; the fixture builds a registry of fake rows from them, and a test launches a
 * dispatcher on it and watches the hosted variant. The tests follow a fixed order: fill the
 * registry, create the dispatcher, set its default type, then initialise and play it. Clear
 * destroys objects only at the end of the frame, so a step follows it before anything is counted
 * or the next case begins.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSetType.h"
#include "game/core/PhaseTyped.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/FakeVariantRows.h"
#include "tests/game/support/GameTest.h"

namespace gametest {

// The texts and reports of a dispatcher.
struct DispatcherWords {
    // Also used to count errors: a test that expects none looks for this prefix among the error
    // lines.
    const char* owner;         // the log prefix
    const char* step;          // the step word of its messages
    const char* interfaceName; // the interface its variants carry
    // Searched for among the Info lines, where the tests expect one per launch.
    const char* startLine;     // its chunk's log lines
    const char* closeLine;
    const char* chunkName; // its chunk's report
    int chunkNumber;
    bool closesChunkAtEnd; // else only when nothing was hosted
};

// What the suite below needs of a dispatcher; a dispatcher's traits derive from it and add
// `words`, `defaultSetType` and Rows(Data&), the registry's rows, and hide what differs:
// the analytics events of a launch, what its world needs beyond the test's (Prepare, Tidy) and
// how a variant ends its step (Finish).
template <typename DispatcherType, typename InterfaceType, typename VariantType, typename DataType, typename RecordType>
struct DispatcherTraits {
    using Dispatcher = DispatcherType;
    using Interface = InterfaceType;
    using Variant = VariantType; // a FakeVariant<Interface>
    using Data = DataType;
    using Record = RecordType;

    // The events expected, in this order, from a launch that has nothing to host. These are static
    // functions picked at compile time, so a traits type replaces one by declaring its own under
    // the same name.
    static std::vector<std::string> launchReports() { return {"trackChunkStarted", "trackChunkCompleted"}; }
    static void Prepare(FakeAssets&) {}
    static void Tidy() {}
    // The default ends the step by raising the completion directly. Tests call Finish for the
    // first completion, so a variant that ends in another way is still ended in its own.
    static void Finish(Variant& variant) { variant.Complete(); }
};

// What the three step dispatchers share, run for each through its traits; a dispatcher's own
// file instantiates the suite.
template <typename Traits>
class DispatcherTest : public GameTest,
                       protected FakeVariantRows<typename Traits::Dispatcher, typename Traits::Interface,
                                                 typename Traits::Variant> {
protected:
    using Dispatcher = typename Traits::Dispatcher;
    using Variant = typename Traits::Variant;
    using Rows = FakeVariantRows<Dispatcher, typename Traits::Interface, Variant>;

    DispatcherTest() : Rows(world) {
        // Journal and observer are static in the variant type and shared by the tests of one run,
        // so entries left by an earlier test would spoil the exact comparisons below.
        Variant::Journal().clear();
        Variant::Observer() = nullptr;
        Traits::Prepare(this->fakes);
        GameStash::set = nullptr;
        // Fresh data for each test, so that rows added by one are not found by the next.
        phaseData = std::make_shared<typename Traits::Data>();
    }
    ~DispatcherTest() override {
        Variant::Observer() = nullptr;
        Traits::Tidy();
        GameStash::set = nullptr;
    }

    // Hands over `phaseData` as it is at this moment. A test that swaps or nulls it must do so
    // before this call.
    Dispatcher& CreateDispatcher() { return Rows::CreateDispatcher(Traits::words.owner, phaseData); }
    Dispatcher& Launch() { return Launch(CreateDispatcher()); }
    // Passes the fixture's own record and counter, so `completions` goes up each time the launched
    // step reports its end.
    Dispatcher& Launch(Dispatcher& dispatcher) { return Rows::Launch(dispatcher, record, completions); }

    // Dereferences `phaseData`, so it must not be called after a test has set that to null.
    std::vector<PhaseTyped<typename Traits::Interface>>& Registry() { return Traits::Rows(*phaseData); }
    // The registry holds one fake variant labelled "hosted", of the dispatcher's default type.
    void HostOne() { Registry() = {this->FakeRow(Traits::defaultSetType, "hosted")}; }

    // `text` with {0} the dispatcher's log prefix, {1} its step word and {2} its variant interface.
    static std::string Text(std::string_view text) {
        // All three words are always passed, and a text uses the ones it needs. For example, "{0}:
        // the template 'bare' carries no {2}" skips the step word.
        return engine::Format(text, Traits::words.owner, Traits::words.step, Traits::words.interfaceName);
    }

    std::shared_ptr<typename Traits::Data> phaseData;
    typename Traits::Record record;
    int completions = 0;
};

// The suite is only declared here. TypeParam in the tests below is a traits type, and inherited
// members need `this->` because the base class depends on it.
TYPED_TEST_SUITE_P(DispatcherTest);

TYPED_TEST_P(DispatcherTest, TheHostedVariantIsTheFirstRowOfTheChosenSetElseOfTheDefaultType) {
    using RowList = std::vector<std::pair<ModelSetType, std::string>>;
    struct Case {
        const char* name;
        // When false, `chosen` is ignored and GameStash::set stays null, which is different from
        // choosing the default type.
        bool chooseSet;
        ModelSetType chosen;
        ModelSetType defaultSetType;
        RowList rows;
        std::string hosted;
        // Empty means that the dispatcher must log no error at all.
        std::string error;
    };
    // The Ghosts row comes first and there are two Beach rows. Choosing Beach must skip the first
    // row and stop at "beach B"; taking simply the first row or the last match would give "ghosts
    // A" or "beach C".
    const RowList ghostsFirst = {{Ghosts, "ghosts A"}, {Beach, "beach B"}, {Beach, "beach C"}};
    // With Swampy chosen and rows for Monsters and Beach, no row matches, so the default Beach row
    // is hosted and one error says so. With no set chosen, the same default row is the normal
    // choice and nothing is logged.
    const std::vector<Case> cases = {
        {"no set: Beach", false, Monsters, Beach, {{Monsters, "monsters"}, {Beach, "beach"}}, "beach", ""},
        {"no set: the earlier Beach row", false, Monsters, Beach, {{Beach, "beach 1"}, {Beach, "beach 2"}}, "beach 1", ""},
        {"the set's own row, not the default's", true, Roblox, Beach, {{Beach, "beach"}, {Roblox, "roblox"}}, "roblox", ""},
        {"the earlier of two", true, Roblox, Beach, {{Roblox, "roblox 1"}, {Beach, "beach"}, {Roblox, "roblox 2"}}, "roblox 1", ""},
        {"the default overridden", false, Monsters, Halloween, {{Beach, "beach"}, {Halloween, "halloween"}}, "halloween", ""},
        {"a set without a row", true, Swampy, Beach, {{Monsters, "monsters"}, {Beach, "beach"}}, "beach",
         "{0}: no {1} phase row for set type Swampy; the Beach row serves instead"},
        {"a Beach set: the first Beach row", true, Beach, Ghosts, ghostsFirst, "beach B", ""},
        {"no set: the Ghosts row", false, Monsters, Ghosts, ghostsFirst, "ghosts A", ""},
        {"a Ghosts set", true, Ghosts, Ghosts, ghostsFirst, "ghosts A", ""},
        {"a set without a row, Ghosts the default", true, Swampy, Ghosts, ghostsFirst, "ghosts A",
         "{0}: no {1} phase row for set type Swampy; the Ghosts row serves instead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStash::set = nullptr;
        if (c.chooseSet) this->ChooseSet(c.chosen);
        this->Registry().clear();
        for (const auto& [type, label] : c.rows) this->Registry().push_back(this->FakeRow(type, label));
        // Makes the error count below cover this case only.
        this->world.ClearLog();
        auto& dispatcher = this->CreateDispatcher();
        // Must be set before Initialize, which picks the row.
        dispatcher.defaultSetType = c.defaultSetType;
        dispatcher.Initialize(this->record);

        // An ASSERT, because the next line dereferences the hosted variant.
        ASSERT_EQ(this->HostedLabel(dispatcher), c.hosted);
        auto& variant = *this->Hosted(dispatcher);
        // Compares addresses: the variant must receive the caller's record itself and not a copy.
        EXPECT_EQ(variant.initializedWith, &this->record);
        EXPECT_EQ(variant.transform().parent(), &dispatcher.transform());
        EXPECT_EQ(variant.transform().localPosition(), engine::Vector3(1, 2, 3)) << "the template's pose, as local";
        EXPECT_EQ(this->world.CountLog(engine::LogLevel::Error, TypeParam::words.owner), c.error.empty() ? 0 : 1);
        if (!c.error.empty()) {
            EXPECT_TRUE(this->world.HasLog(engine::LogLevel::Error, this->Text(c.error)));
        }
        // Clear and one frame remove this dispatcher before the next case creates its own.
        dispatcher.Clear();
        this->world.Step();
    }
}

TYPED_TEST_P(DispatcherTest, AnUnusableRowOfTheChosenTypeGivesWayToTheDefaultRowNamingTheType) {
    using RowType = PhaseTyped<typename TypeParam::Interface>;
    struct Case {
        const char* name;
        // A function rather than a finished row, because one of the rows needs a load to be
        // started and stepped when its case begins.
        std::function<RowType()> beachRow;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"no variant on the root", [this] { return this->BareRow(Beach, "bare beach"); },
         "{0}: the template 'bare beach' carries no {2} (set type Beach)"},
        {"a template that failed to load", [this] {
             // The load is started and given two frames to fail, so Initialize meets a template
             // that has already failed and not one that is still loading.
             RowType row = this->Row(Beach, "broken beach", {}, FakeAssets::Mode::Fails);
             Code::Utility::AddressablesUtility::PreloadAssetAsync(this->fakes.TemplateReference("broken beach"));
             this->fakes.Step(2);
             return row;
         }, "{0}: the template of the Beach row did not load"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        this->ChooseSet(Beach);
        this->Registry() = {c.beachRow(), this->FakeRow(Ghosts, "ghosts")};
        // Comes after the row is built, so errors logged by the failed load itself are gone and
        // the ones checked below date from Initialize.
        this->world.ClearLog();
        auto& dispatcher = this->CreateDispatcher();
        dispatcher.defaultSetType = Ghosts;
        dispatcher.Initialize(this->record);

        EXPECT_EQ(this->HostedLabel(dispatcher), "ghosts");
        EXPECT_TRUE(this->world.HasLog(engine::LogLevel::Error, this->Text(c.error)));
        EXPECT_TRUE(this->world.HasLog(engine::LogLevel::Error, this->Text("{0}: the Beach row is unusable; the Ghosts row serves instead")));
        // A rejected instance is destroyed at the end of the frame, so the children are counted
        // after it: the Ghosts variant alone remains.
        this->world.Step();
        EXPECT_EQ(dispatcher.transform().childCount(), 1) << "a template without a variant is not kept";
        dispatcher.Clear();
        this->world.Step();
    }
}

// Nothing to host: the step says so, completes a frame later whatever the frame time, and its
// chunk is still reported, opened at Play and closed as it ends.
TYPED_TEST_P(DispatcherTest, WithoutAUsableRowTheStepSaysSoAndCompletesTheNextFrameOnce) {
    struct Case {
        const char* name;
        double frameTime;
        ModelSetType defaultSetType;
        // Runs after the set and the registry have been reset, and may choose a set, fill in rows
        // or remove the registry altogether.
        std::function<void()> prepare;
        // May be just the beginning of the message: some cases leave out the ending about the
        // skipped step that others spell out.
        std::string error;
    };
    // The cases differ in why nothing is usable: no matching row, a chosen row without a variant,
    // both rows without one, or no registry. The frame times vary from 1/60 to 0.1 s because the
    // completion is due after one frame, not after a length of time.
    const std::vector<Case> cases = {
        {"no default row", 1.0 / 60, Beach, [this] { this->Registry() = {this->FakeRow(Monsters, "monsters")}; },
         "{0}: no usable {1} phase row for set type (none chosen) nor Beach; the {1} step is skipped"},
        {"no default row, Ghosts the default", 1.0 / 60, Ghosts, [this] { this->Registry() = {this->FakeRow(Beach, "beach")}; },
         "{0}: no usable {1} phase row for set type (none chosen) nor Ghosts; the {1} step is skipped"},
        {"a chosen set and no default row", 0.05, Beach, [this] {
             this->ChooseSet(Swampy);
             this->Registry() = {this->FakeRow(Monsters, "monsters")};
         }, "{0}: no usable {1} phase row for set type Swampy nor Beach"},
        {"an unusable chosen row and no default row", 0.05, Ghosts, [this] {
             this->ChooseSet(Beach);
             this->Registry() = {this->BareRow(Beach, "bare beach")};
         }, "{0}: no usable {1} phase row for set type Beach nor Ghosts"},
        {"an unusable default row", 1.0 / 30, Ghosts, [this] {
             this->ChooseSet(Beach);
             this->Registry() = {this->BareRow(Beach, "bare beach 2"), this->BareRow(Ghosts, "bare ghosts")};
         }, "{0}: no usable {1} phase row for set type Beach nor Ghosts"},
        {"no registry", 1.0 / 30, Beach, [this] { this->phaseData = nullptr; }, "{0}: no {1} phase registry; the {1} step is skipped"},
        {"a template without a variant", 0.1, Beach, [this] { this->Registry() = {this->BareRow(Beach, "bare")}; },
         "{0}: the template 'bare' carries no {2}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        this->world.SetFrameTime(c.frameTime);
        GameStash::set = nullptr;
        this->phaseData = std::make_shared<typename TypeParam::Data>();
        c.prepare();
        this->completions = 0;
        this->world.ClearLog();
        // ClearLog is not relied on for the analytics, so the earlier lines are counted and
        // skipped when this launch's events are collected.
        const size_t reportsBefore = this->AnalyticsLines().size();
        auto& dispatcher = this->CreateDispatcher();
        dispatcher.defaultSetType = c.defaultSetType;
        this->Launch(dispatcher);
        EXPECT_TRUE(this->world.HasLog(engine::LogLevel::Error, this->Text(c.error)));
        EXPECT_EQ(dispatcher.activePhase.get(), nullptr);
        // The chunk opens inside Play even with nothing to host, and closes only with the
        // completion a frame later.
        EXPECT_EQ(this->world.CountLog(engine::LogLevel::Info, TypeParam::words.startLine), 1) << "the level is still reported";
        EXPECT_EQ(this->world.CountLog(engine::LogLevel::Info, TypeParam::words.closeLine), 0);
        EXPECT_EQ(this->completions, 0) << "not from inside Play";
        // One frame is enough for the completion. The three further frames below show that neither
        // the completion nor the closing line is repeated.
        this->world.Step();
        EXPECT_EQ(this->completions, 1);
        EXPECT_EQ(this->world.CountLog(engine::LogLevel::Info, TypeParam::words.closeLine), 1);
        this->world.Step(3);
        EXPECT_EQ(this->completions, 1);
        EXPECT_EQ(this->world.CountLog(engine::LogLevel::Info, TypeParam::words.startLine), 1);
        EXPECT_EQ(this->world.CountLog(engine::LogLevel::Info, TypeParam::words.closeLine), 1);

        const auto reports = this->AnalyticsLines();
        std::vector<std::string> events;
        for (size_t i = reportsBefore; i < reports.size(); ++i) {
            events.push_back(reports[i]["event"].template get<std::string>());
            if (events.back() == "trackChunkStarted") {
                EXPECT_EQ(reports[i]["args"], nlohmann::json({{"name", TypeParam::words.chunkName},
                                                              {"sequenceNumber", TypeParam::words.chunkNumber}}));
            }
        }
        // Compares the whole list, so a missing, repeated or misplaced event fails as well.
        EXPECT_EQ(events, TypeParam::launchReports());
        EXPECT_EQ(dispatcher.transform().childCount(), 0) << "a template without a variant is not kept";
        dispatcher.Clear();
        this->world.Step();
    }
}

// The level ends the step inside the relay; however often the variant raises its completion
// afterwards, the level hears it once and the variant is ended once.
TYPED_TEST_P(DispatcherTest, TheVariantsCompletionReachesTheLevelOnceHoweverOftenItIsRaised) {
    struct Case {
        const char* name;
        // The variant raises its completion from inside its own End, that is, while the first
        // completion is still being handled.
        bool againOnEnd;
        bool everyFrame;
    };
    const std::vector<Case> cases = {
        {"raised once more later", false, false},
        {"raised again from its End", true, false},
        {"raised on every frame", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal is static and would carry the "hosted.End" of the previous case into the
        // count below.
        TypeParam::Variant::Journal().clear();
        this->HostOne();
        this->completions = 0;
        this->world.ClearLog();
        auto& dispatcher = this->Launch();
        auto& variant = *this->Hosted(dispatcher);
        variant.completesAgainOnEnd = c.againOnEnd;
        if (c.everyFrame) {
            // No Finish here: the variant raises by itself in the three frames, and only the first
            // raise may get through.
            variant.completesEveryFrame = true;
            this->world.Step(3);
        } else {
            TypeParam::Finish(variant);
            // Checked before any step: the completion is relayed within the call, without waiting
            // for a frame.
            EXPECT_EQ(this->completions, 1);
            variant.Complete();
            this->world.Step();
        }
        EXPECT_EQ(this->completions, 1);
        const auto& journal = TypeParam::Variant::Journal();
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "hosted.End"), 1);
        // The last entry must be the End, so nothing reaches the variant after it.
        EXPECT_EQ(journal.back(), "hosted.End");
        // Dispatchers with this flag off close their chunk here only if nothing was hosted, so the
        // line is not expected of them.
        if (TypeParam::words.closesChunkAtEnd) {
            EXPECT_EQ(this->world.CountLog(engine::LogLevel::Info, TypeParam::words.closeLine), 1);
        }
        dispatcher.Clear();
        this->world.Step();
    }
}

TYPED_TEST_P(DispatcherTest, ClearTakesTheVariantWithTheDispatcher) {
    this->HostOne();
    auto& dispatcher = this->Launch();
    // Refs turn false once their object is destroyed, which a plain reference could not show.
    engine::Ref<typename TypeParam::Dispatcher> host = &dispatcher;
    engine::Ref<typename TypeParam::Variant> variant = this->Hosted(dispatcher);
    dispatcher.Clear();
    EXPECT_TRUE(variant) << "deferred to the end of the frame";
    this->world.Step();
    EXPECT_FALSE(host);
    EXPECT_FALSE(variant);
}

// The level ends and clears the step from inside the relayed completion, as it does after the
// last phase, while the variant goes on raising: its code after the raise still runs on live
// objects, and both go at the end of the frame.
TYPED_TEST_P(DispatcherTest, ClearingTheStepFromInsideItsCompletionTakesTheVariantWithIt) {
    struct Case {
        const char* name;
        bool everyFrame;
    };
    for (const Case& c : std::vector<Case>{{"finished on command, again from its End", false}, {"raised on every frame", true}}) {
        SCOPED_TRACE(c.name);
        TypeParam::Variant::Journal().clear();
        this->HostOne();
        this->completions = 0;
        // Wired by hand instead of through Launch, because this handler must itself end and clear
        // the dispatcher. It is attached before Play so that no completion can be missed.
        auto& dispatcher = this->CreateDispatcher();
        dispatcher.Initialize(this->record);
        dispatcher.OnComplete().Add([this, &dispatcher] {
            ++this->completions;
            dispatcher.End();
            dispatcher.Clear();
        });
        dispatcher.Play();
        // Taken after Play but before the first completion, while both objects are still alive.
        engine::Ref<typename TypeParam::Dispatcher> host = &dispatcher;
        engine::Ref<typename TypeParam::Variant> variant = this->Hosted(dispatcher);
        if (c.everyFrame) {
            variant->completesEveryFrame = true;
            // The first raise already clears the step; the remaining frames would reveal a second
            // completion or a variant that survived.
            this->world.Step(3);
        } else {
            variant->completesAgainOnEnd = true;
            TypeParam::Finish(*variant);
            EXPECT_EQ(this->completions, 1);
            EXPECT_TRUE(variant) << "deferred to the end of the frame";
            this->world.Step();
        }
        EXPECT_EQ(this->completions, 1);
        EXPECT_FALSE(host);
        EXPECT_FALSE(variant);
        // The exact journal shows one End, although the variant raised again during it or was set
        // to raise on each frame.
        EXPECT_EQ(TypeParam::Variant::Journal(), (std::vector<std::string>{"hosted.Initialize", "hosted.Play", "hosted.End"}));
    }
}

TYPED_TEST_P(DispatcherTest, InitializeAsyncBuildsFromTheTemplateOnlyOnceItHasLoaded) {
    // Held keeps the load pending until Finish is called for this label, so the test decides when
    // the template arrives.
    this->Registry() = {this->Row(TypeParam::defaultSetType, "slow", {}, FakeAssets::Mode::Held)};
    auto& dispatcher = this->CreateDispatcher();
    // The sequence runs over several frames, so it is given a record it can share ownership of
    // instead of a reference to the fixture's.
    dispatcher.StartSequence(dispatcher.InitializeAsync(std::make_shared<typename TypeParam::Record>()));
    // Three frames with the load still pending must build nothing. The missing warning below shows
    // that the dispatcher did not force the load either.
    this->fakes.Step(3);
    EXPECT_EQ(dispatcher.transform().childCount(), 0);
    EXPECT_FALSE(this->world.HasLog(engine::LogLevel::Warning, "was not preloaded")) << "no blocking load on the spot";

    this->fakes.Finish("slow");
    // The fake's template holds an empty object: built, found to carry no variant, dropped.
    const std::string dropped = this->Text("{0}: the template 'slow' carries no {2}");
    // Waits for the error line instead of a fixed number of frames. That line proves the template
    // was built and inspected, since the loaded object is an empty one.
    ASSERT_TRUE(this->fakes.StepUntil([&] { return this->world.HasLog(engine::LogLevel::Error, dropped); }));
    EXPECT_TRUE(Code::Utility::AddressablesUtility::IsLoaded(this->fakes.TemplateReference("slow")));
    EXPECT_EQ(dispatcher.transform().childCount(), 0);
}

// Built after a load, the variant is heard as after Initialize: a completion that went unheard
// would leave the level waiting for ever.
TYPED_TEST_P(DispatcherTest, AVariantBuiltByInitializeAsyncIsHostedAndHeard) {
    this->HostOne();
    auto& dispatcher = this->CreateDispatcher();
    // Attached before the sequence starts, as a level would, so the completion of the variant
    // built later has a listener.
    dispatcher.OnComplete().Add([this] { ++this->completions; });
    dispatcher.StartSequence(dispatcher.InitializeAsync(std::make_shared<typename TypeParam::Record>()));
    ASSERT_TRUE(this->fakes.StepUntil([&] { return dispatcher.activePhase.get() != nullptr; }));
    EXPECT_EQ(this->HostedLabel(dispatcher), "hosted");
    // Only Initialize has run: building does not play the variant. The completion raised next must
    // reach the level all the same.
    EXPECT_EQ(TypeParam::Variant::Journal(), (std::vector<std::string>{"hosted.Initialize"}));
    TypeParam::Finish(*this->Hosted(dispatcher));
    EXPECT_EQ(this->completions, 1);
}

TYPED_TEST_P(DispatcherTest, HidePhasesMakesEveryRowsLaterInstancesStartHidden) {
    this->Registry() = {this->FakeRow(Beach, "beach"), this->FakeRow(Roblox, "roblox")};
    // Neither Initialize nor Play is called: HidePhases works on the registry's templates
    // themselves. Copies made from them afterwards start inactive, in both rows and not just in
    // the one that would be hosted.
    this->CreateDispatcher().HidePhases();
    for (const auto& row : this->Registry()) {
        engine::GameObject& instance = engine::Instantiate(*row.PhaseObject());
        EXPECT_FALSE(instance.activeSelf()) << instance.name();
    }
}

// Typed patterns are instantiated from this list, so a new TYPED_TEST_P must be added here as
// well.
REGISTER_TYPED_TEST_SUITE_P(DispatcherTest, TheHostedVariantIsTheFirstRowOfTheChosenSetElseOfTheDefaultType,
                            AnUnusableRowOfTheChosenTypeGivesWayToTheDefaultRowNamingTheType,
                            WithoutAUsableRowTheStepSaysSoAndCompletesTheNextFrameOnce,
                            TheVariantsCompletionReachesTheLevelOnceHoweverOftenItIsRaised,
                            ClearTakesTheVariantWithTheDispatcher, ClearingTheStepFromInsideItsCompletionTakesTheVariantWithIt,
                            InitializeAsyncBuildsFromTheTemplateOnlyOnceItHasLoaded,
                            AVariantBuiltByInitializeAsyncIsHostedAndHeard,
                            HidePhasesMakesEveryRowsLaterInstancesStartHidden);

} // namespace gametest
