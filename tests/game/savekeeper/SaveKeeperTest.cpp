/*
 * Opens the save keeper from its registered template and drives its two screens directly, without
 * simulating clicks. The fixture registers the templates and loads a small scene, after which
 * SaveKeeper::Instance() supplies the object and In() finds a screen inside it. The selection
 * tests feed made-up saves through Recreate and read the resulting entries; the creation test
 * fills in the form and examines the save it returns. Restoring sets the application's quit flag,
 * which outlives a test, so the fixture resets it on the way out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/ContentTemplates.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/Guid.h"
#include "game/interface/QvManager.h"
#include "game/savekeeper/SaveCreationScreen.h"
#include "game/savekeeper/SaveEntryUI.h"
#include "game/savekeeper/SaveKeeper.h"
#include "game/savekeeper/SaveSelectionScreen.h"
#include "tests/game/support/GameTest.h"

namespace {

using Dorvik::SaveKeeper::SaveContainer;
using Dorvik::SaveKeeper::SaveKeeper;

constexpr int kScene = 0;

// The shipped "DorvikSaveKeeper" template, reached as the debug panel reaches it.
class SaveKeeperTest : public gametest::GameTest {
protected:
    SaveKeeperTest() {
        ContentTemplates::Register();
        engine::Scene::RegisterScene(kScene, [] { engine::GameObject::Create("Scenery"); });
        world.scene().LoadSceneNow(kScene);
    }
    // The quit flag belongs to the application and not to the world, so a test that sets it would
    // otherwise hand it on to the next one.
    ~SaveKeeperTest() override { engine::Application::ResetQuit(); }

    static int KeeperObjects() {
        int count = 0;
        for (engine::Transform* root : engine::Scene::Current().roots())
            if (root->gameObject().name() == SaveKeeper::kTemplateName && !root->gameObject().IsDestroying()) ++count;
        return count;
    }
    // The id is derived from the label, so saves with different labels can be told apart: "a"
    // becomes "id-a".
    static SaveContainer Save(const std::string& label, const std::string& description) {
        SaveContainer save;
        save.id = "id-" + label;
        save.label = label;
        save.description = description;
        save.version = "0.9.1";
        save.device = "Linux x86_64";
        save.date = "2026-12-24 18:30:00";
        return save;
    }
    template <typename T>
    static T& In(SaveKeeper& keeper) {
        // Passing true includes inactive children, which is needed because the keeper's object is
        // itself inactive. The result is dereferenced unchecked, so T must exist in the template.
        return *keeper.GetComponentInChildren<T>(true);
    }
};

TEST_F(SaveKeeperTest, OpeningItTwiceMakesOneObjectThatStaysInactiveAcrossLoads) {
    SaveKeeper* first = SaveKeeper::Instance();
    ASSERT_NE(first, nullptr);
    // Show leaves the object inactive, as the activeSelf check below pins down.
    first->Show();
    EXPECT_EQ(SaveKeeper::Instance(), first);
    EXPECT_EQ(KeeperObjects(), 1);
    EXPECT_FALSE(first->gameObject().activeSelf());
    engine::LoadScene(kScene);
    // Gives the requested load a frame to happen. The keeper must come through as the same object,
    // without a second one beside it.
    world.Step();
    EXPECT_EQ(SaveKeeper::Instance(), first);
    EXPECT_EQ(KeeperObjects(), 1);
}

TEST_F(SaveKeeperTest, AnEntryShowsItsSaveBehindTheFixedPrefixes) {
    SaveKeeper& keeper = *SaveKeeper::Instance();
    auto& list = In<Dorvik::SaveKeeper::SaveSelectionScreen>(keeper);
    list.Recreate({Save("Before the boss", "three sets open")});
    ASSERT_EQ(list.Entries().size(), 1u);
    const auto& entry = *list.Entries()[0];
    // The label and description appear as they are, while version, device and date carry a prefix.
    // The filter tests below rely on those prefixes being part of the searched text.
    EXPECT_EQ(entry.label->text(), "Before the boss");
    EXPECT_EQ(entry.description->text(), "three sets open");
    EXPECT_EQ(entry.version->text(), "Version: 0.9.1");
    EXPECT_EQ(entry.device->text(), "Device: Linux x86_64");
    EXPECT_EQ(entry.date->text(), "Date: 2026-12-24 18:30:00");
    EXPECT_EQ(entry.SaveData().id, "id-Before the boss");
}

TEST_F(SaveKeeperTest, RecreatingReplacesTheEntries) {
    auto& list = In<Dorvik::SaveKeeper::SaveSelectionScreen>(*SaveKeeper::Instance());
    list.Recreate({Save("a", ""), Save("b", ""), Save("c", "")});
    list.Recreate({Save("d", ""), Save("e", "")});
    // Removed objects go at the end of a frame. Without this step, childCount could still include
    // the three entries of the first call.
    world.Step();
    ASSERT_EQ(list.Entries().size(), 2u);
    EXPECT_EQ(list.entriesDomain->childCount(), 2);
    EXPECT_EQ(list.Entries()[1]->label->text(), "e");
}

struct FilterCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* filter;
    // One flag per entry, in the order in which the saves are passed to Recreate.
    std::vector<bool> shown;
};

// SaveKeeperTest already is a googletest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SaveFilterTest : public SaveKeeperTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(SaveFilterTest, TheFilterMatchesAnyShownTextInAnyCase) {
    auto& list = In<Dorvik::SaveKeeper::SaveSelectionScreen>(*SaveKeeper::Instance());
    list.Recreate(
        {Save("Boss fight", "all sets"), Save("Fresh start", "nothing open"), Save("Halloween", "boss room")});
    list.Filter(GetParam().filter);
    std::vector<bool> shown;
    // Filtering hides entries by deactivating them and keeps them in the list, so the positions
    // still match the saves.
    for (const auto& entry : list.Entries()) shown.push_back(entry->gameObject().activeSelf());
    EXPECT_EQ(shown, GetParam().shown);
}

// "ATE:" lies inside the "Date:" prefix that all entries share, so all stay. "BOSS" finds the
// label of the first and the description "boss room" of the third, but nothing in the second.
// Blank text filters nothing out.
INSTANTIATE_TEST_SUITE_P(Filters, SaveFilterTest,
                         ::testing::Values(FilterCase{"PartOfTheDatePrefix", "ATE:", {true, true, true}},
                                           FilterCase{"DatePrefixLowerCase", "date: ", {true, true, true}},
                                           FilterCase{"Empty", "", {true, true, true}},
                                           FilterCase{"Blank", "  \t", {true, true, true}},
                                           FilterCase{"LabelOrDescriptionAnyCase", "BOSS", {true, false, true}},
                                           FilterCase{"NoMatch", "pirates", {false, false, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveKeeperTest, CreatingASaveDescribesThisDeviceNowAndHidesTheForm) {
    auto& form = In<Dorvik::SaveKeeper::SaveCreationScreen>(*SaveKeeper::Instance());
    form.labelInput->SetText("Level 12");
    form.descriptionInput->SetText("before the epic toy");
    SaveContainer save = form.CreateSave();
    const auto& runtime = MoravelInternal::QvManager::Instance().RuntimeInfo;
    EXPECT_EQ(save.label, "Level 12");
    EXPECT_EQ(save.description, "before the epic toy");
    EXPECT_EQ(save.device, runtime.deviceModel);
    EXPECT_EQ(save.version, runtime.version);
    EXPECT_TRUE(engine::Guid::Parse(save.id).has_value()) << save.id;
    EXPECT_FALSE(save.date.empty());
    EXPECT_FALSE(form.gameObject().activeSelf());
    // A second call on the same, now hidden, form must give a new id: the id identifies the save,
    // not its contents.
    EXPECT_NE(form.CreateSave().id, save.id);

    form.ClearAll();
    EXPECT_EQ(form.labelInput->text(), "");
    EXPECT_EQ(form.descriptionInput->text(), "");
}

TEST_F(SaveKeeperTest, RestoringFromAnEntryQuitsAndRemovingChangesNothing) {
    auto& list = In<Dorvik::SaveKeeper::SaveSelectionScreen>(*SaveKeeper::Instance());
    list.Recreate({Save("a", "")});
    // Remove is tried before Restore because the quit flag stays set once raised, and the check
    // after Remove would then prove nothing.
    list.Entries()[0]->Remove();
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_EQ(list.Entries().size(), 1u);
    list.Entries()[0]->Restore();
    EXPECT_TRUE(engine::Application::quitRequested());
}

} // namespace
