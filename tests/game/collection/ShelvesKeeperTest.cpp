/*
 * Tests one shelves keeper by itself, without a container: filling its spots, opening shelves,
 * saving its own name, and template loads that are slow or fail. A test makes a keeper with as
 * many spots as it needs, hands it shelf templates by name and fills it, either at once with
 * InitializeSync or over frames with Initialize. Shelves and items are read only after that fill,
 * because it is what creates them. The sets, toys and colours come from the shared fixture.
 */
#include "game/collection/ShelvesKeeper.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/collection/ShelvesFixture.h"

namespace {

using namespace shelvestest;

class ShelvesKeeperTest : public ShelvesFixture {
protected:
    // Unlike the fixture's BuildKeeper, this lets a test choose the number of spots and the name.
    // The name matters for auto-save, which stores the keeper by it.
    ShelvesKeeper& MakeKeeper(int spots, const std::string& name = "ShelvesKeeper") {
        engine::ConstructionScope scope;
        engine::GameObject& root = engine::GameObject::Create(name);
        ShelvesKeeper& keeper = root.AddComponent<ShelvesKeeper>();
        for (int k = 0; k < spots; ++k) keeper.shelfSpots.emplace_back(&Child(root, "Spot" + std::to_string(k)).transform());
        return keeper;
    }
    // Keeps the order of the names as given, so a test can pass them unsorted and see the keeper
    // do the sorting. Each name has to be registered in fakes beforehand.
    ShelvesKeeper::ShelfTemplates Templates(const std::vector<std::string>& names) const {
        ShelvesKeeper::ShelfTemplates templates;
        for (const std::string& name : names) templates.push_back(fakes.TemplateReference(name));
        return templates;
    }
    // A filled spot has the shelf as its first child, and an empty spot has no child and gives an
    // empty name.
    static std::string InSpot(const ShelvesKeeper& keeper, int spot) {
        const engine::Transform& at = *keeper.shelfSpots[spot];
        return at.childCount() == 0 ? "" : at.GetChild(0)->gameObject().name();
    }
    static engine::Color NameColour(const ShelvesKeeper& keeper, ModelSetType type) {
        for (const auto& shelf : keeper.Shelves())
            if (shelf->SetType() == type) return shelf->nameTMP->color();
        // ADD_FAILURE marks the test as failed but lets it run on, so a colour still has to be
        // returned.
        ADD_FAILURE() << "no shelf of " << ModelSetTypeName(type);
        return {};
    }
    // A reference to nothing, passed where a keeper is to have no room or shelf object.
    engine::AssetReferenceT<engine::ObjectTemplate> none;
};

// Six spots for two templates: the sorted shelves take spots 0 and 1, and the other four must be
// left alone.
TEST_F(ShelvesKeeperTest, TemplatesGoIntoTheSpotsInNameOrderAndTheRestStayEmpty) {
    ShelvesKeeper& keeper = MakeKeeper(6);
    // "Shelf_Fighters" sorts before "Shelf_Monsters".
    keeper.InitializeSync(Templates({ShelfName(Monsters), ShelfName(Fighters)}), none, none, 0);

    EXPECT_EQ(InSpot(keeper, 0), ShelfName(Fighters));
    EXPECT_EQ(InSpot(keeper, 1), ShelfName(Monsters));
    for (int spot = 2; spot < 6; ++spot) EXPECT_EQ(InSpot(keeper, spot), "") << spot;
    EXPECT_EQ(keeper.SetTypesInShelves(), (std::vector<ModelSetType>{Fighters, Monsters}));
    EXPECT_TRUE(keeper.IsInitialized());
    // Two toys of Monsters and one of Fighters.
    ASSERT_EQ(keeper.ShelfItems().size(), 3u);
}

// Two loads are held back to tell apart what the fill waits for. While the shelf is held, the
// sequence must still run after ten frames; once it is released, the sequence must end although
// the room is not loaded.
TEST_F(ShelvesKeeperTest, TheStepFillWaitsForItsShelfTemplatesOnlyAndGivesEveryShelfAndItemTheId) {
    fakes.AddTemplate("Shelf_Held", [] () -> engine::GameObject& { return BuildShelf(Mages, 1); }, Mode::Held);
    fakes.Add("HeldRoom", Mode::Held, Kind::Template);
    ShelvesKeeper& keeper = MakeKeeper(2);
    engine::SequenceHandle filling =
        keeper.StartSequence(keeper.Initialize(Templates({ShelfName(Monsters), "Shelf_Held"}), fakes.TemplateReference("HeldRoom"), none, 3));
    fakes.Step(10);
    EXPECT_TRUE(filling.IsRunning());
    EXPECT_FALSE(keeper.IsInitialized());

    fakes.Finish("Shelf_Held");
    // The room's load is still held: the keeper does not wait for it.
    ASSERT_TRUE(fakes.StepUntil([&] { return !filling.IsRunning(); }));
    EXPECT_TRUE(keeper.IsInitialized());
    EXPECT_EQ(keeper.ShelfId(), 3);
    EXPECT_EQ(keeper.SetTypesInShelves(), (std::vector<ModelSetType>{Mages, Monsters}));
    for (const auto& shelf : keeper.Shelves()) EXPECT_EQ(shelf->ShelfId(), 3);
    for (const auto& item : keeper.ShelfItems()) EXPECT_EQ(item->ShelfId(), 3);
    // The shelf id is part of the match: the same set under id 0 belongs to another keeper.
    EXPECT_TRUE(keeper.IsContainSetType(Mages, 3));
    EXPECT_FALSE(keeper.IsContainSetType(Mages, 0));
    // Ends the last held load, so none is pending when the test is torn down.
    fakes.Finish("HeldRoom");
}

// Each call sets the state of every shelf anew and does not add to the last one. Monsters, opened
// by the first call, must therefore be closed by the second, whose entries match by set but not by
// shelf id.
TEST_F(ShelvesKeeperTest, OpeningDataOfAnotherShelfIdOpensNothingAndClosesEveryShelf) {
    ShelvesKeeper& keeper = MakeKeeper(2);
    keeper.InitializeSync(Templates({ShelfName(Monsters), ShelfName(Fighters)}), none, none, 0);
    keeper.OpenShelves(std::vector<ShelfOpenData>{{Monsters, 0}});
    EXPECT_EQ(NameColour(keeper, Monsters), kOpen);
    EXPECT_EQ(NameColour(keeper, Fighters), kClosed);

    keeper.OpenShelves(std::vector<ShelfOpenData>{{Monsters, 1}, {Fighters, 1}});
    EXPECT_EQ(NameColour(keeper, Monsters), kClosed);
    EXPECT_EQ(NameColour(keeper, Fighters), kClosed);
    EXPECT_EQ(keeper.GetShelfByType(Monsters, 1), nullptr);
    ASSERT_NE(keeper.GetShelfByType(Monsters, 0), nullptr);
    EXPECT_EQ(keeper.GetShelfByType(Monsters, 0)->SetType(), Monsters);

    // By type alone the shelf id does not matter.
    keeper.OpenShelves(std::vector<ModelSetType>{Fighters});
    EXPECT_EQ(NameColour(keeper, Fighters), kOpen);
    EXPECT_EQ(NameColour(keeper, Monsters), kClosed);
}

// The cases cover an empty list, a name already there, which must not be doubled, another name,
// after which the new one is appended, and a keeper that did not ask to be saved.
TEST_F(ShelvesKeeperTest, AutoSaveAddsTheNameOnlyWhenAskedAndNotYetSaved) {
    struct Case {
        bool addToSaved;
        std::vector<std::string> saved;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {true, {}, {"Candy"}},
        {true, {"Candy"}, {"Candy"}},
        {true, {"Mint"}, {"Mint", "Candy"}},
        {false, {}, {}},
    };
    for (const Case& c : cases) {
        auto& saved = PlayerData::Instance()->shelfKeepers;
        // The saved list lives on from case to case within this test, so each case starts by
        // emptying it.
        saved.EditValue().clear();
        for (const std::string& name : c.saved) saved.EditValue().emplace_back(name);
        saved.Save();
        ShelvesKeeper& keeper = MakeKeeper(1, "Candy");
        keeper.addToSaved = c.addToSaved;
        keeper.CheckForAutoSave();
        std::vector<std::string> names;
        for (const auto& entry : saved.Value()) names.push_back(entry.name);
        EXPECT_EQ(names, c.expected) << c.addToSaved << " " << c.saved.size();
        // The step carries out the destruction, so the next case does not begin with an old keeper
        // named Candy still in the scene.
        engine::Scene::Current().Destroy(keeper.gameObject());
        world.Step();
    }
}

// One template loads but holds no Shelf, one does not load at all, and one is good. Each bad one
// costs a single error, and the good one must still end up as a working shelf with its two toys.
TEST_F(ShelvesKeeperTest, AShelfTemplateWithoutItsShelfOrThatFailsToLoadIsReportedAndTheRestFilled) {
    fakes.Add("Shelf_Bare", Mode::Finishes, Kind::Template);
    fakes.AddTemplate("Shelf_Broken", [] () -> engine::GameObject& { return BuildShelf(Mages, 1); }, Mode::Fails);
    ShelvesKeeper& keeper = MakeKeeper(3);
    keeper.InitializeSync(Templates({"Shelf_Bare", "Shelf_Broken", ShelfName(Monsters)}), none, none, 0);

    EXPECT_EQ(CountErrors("shelf template Shelf_Bare has no Shelf"), 1);
    EXPECT_EQ(CountErrors("a shelf template did not load"), 1);
    EXPECT_EQ(keeper.SetTypesInShelves(), std::vector<ModelSetType>{Monsters});
    EXPECT_EQ(keeper.ShelfItems().size(), 2u);
    keeper.OpenShelves(std::vector<ShelfOpenData>{{Monsters, 0}});
    EXPECT_EQ(NameColour(keeper, Monsters), kOpen);
}

} // namespace
