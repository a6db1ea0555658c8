/*
 * Checks how a shelf presents itself when opened or closed: its labels, decorations, room, shelf
 * object and completion effect, and how a single decoration pops in and out over time. The fixture
 * registers two model sets with the model set system, and the tests choose the level's set and
 * debug switches through GameStash and the collected toys through the player data. A shelf reads
 * that shared state when it opens or closes, so it has to be set beforehand. Effects and cabinets
 * come from counting templates, which show how many objects were made, while the animation tests
 * step the world's clock and sample the scale.
 */
#include "game/collection/Shelf.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/TextMesh.h"
#include "game/collection/ShelfEnvironment.h"
#include "game/collection/ShelfEnvironmentItemScale.h"
#include "game/core/Database.h"
#include "game/core/GameStash.h"
#include "game/core/ModelInfo.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetData.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "game/core/StickersCollectionData.h"
#include "game/localization/LocalizationText.h"
#include "game/phases/location/Location.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::Color;
using engine::LogLevel;
using Mode = gametest::FakeAssets::Mode;
using Kind = gametest::FakeAssets::Kind;

// The two colours differ in red, green and blue, so the label's colour alone tells which state was
// applied last.
const Color kOpen{1, 0.6f, 0.8f, 1};
const Color kClosed{0.5f, 0.5f, 0.5f, 1};

// Made objects named after their template, counted and placed where they came out.
struct Spawns {
    // The template's function keeps a pointer to this Spawns, so the Spawns must stay in place and
    // outlive each use of the template. The count only grows: it tells how many objects were made,
    // not how many are still alive.
    engine::ObjectTemplate Template(const std::string& name) {
        return {name, [this, name]() -> engine::GameObject& {
                    ++count;
                    return engine::GameObject::Create(name);
                }};
    }
    int count = 0;
};

// A Monsters shelf as a shelf template holds it: its name label, the localized label of a closed
// shelf, two decorations, the set's room and the shelf-object parent; the model sets Monsters
// and Heroes, two toys each, on shelf id 0.
class ShelfTest : public gametest::GameTest {
protected:
    ShelfTest() {
        engine::ConstructionScope scope;
        auto& system = gametest::CreateModelSetSystem();
        // The order fixes the indices the tests rely on: sets[0] is Monsters and sets[1] is
        // Heroes.
        for (ModelSetType type : {Monsters, Heroes}) sets.push_back(AddSet(system, type));
    }
    // These values are static and would carry over into the next test, along with a set that
    // belongs to this one.
    ~ShelfTest() override {
        GameStash::set = nullptr;
        GameStash::showCompleteEnvironmentOnShelves = false;
        GameStash::spawnCompleteFXAfterEveryModel = false;
    }

    // The set is shared between the system's list and the fixture, so a test can make the very
    // same object the level's set. Toys are named by type and number, as in Monsters_Toy0, and
    // Collect has to build the same names for a saved item to count towards the set.
    std::shared_ptr<ModelSet> AddSet(ModelSetSystem& system, ModelSetType type) {
        auto set = std::make_shared<ModelSet>();
        set->setType = type;
        for (int i = 0; i < 2; ++i) {
            const std::string toy = ModelSetTypeName(type) + "_Toy" + std::to_string(i);
            fakes.Add(toy, Mode::Finishes, Kind::Template);
            set->modelInfos.push_back(std::make_shared<ModelInfo>());
            set->modelInfos.back()->prefab = fakes.TemplateReference(toy);
        }
        system.modelSetData->modelSetList.push_back(set);
        return set;
    }
    // Adds to what is already saved, so a test that calls it repeatedly clears the items first.
    // With two toys in a set, 2 completes it and 1 leaves it incomplete.
    void Collect(ModelSetType type, int toys) {
        auto& items = PlayerData::Instance()->items;
        for (int i = 0; i < toys; ++i)
            items.EditValue().emplace_back(ModelSetTypeName(type) + "_Toy" + std::to_string(i), false, type, 0);
        items.Save();
    }

    // Passing false keeps the child's local transform as it is under the new parent instead of
    // preserving its world pose.
    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& child = engine::GameObject::Create(name);
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }

    // Appends the new shelf's decorations to the fixture's list without clearing it, so a test
    // that builds several shelves must empty the list before each one.
    Shelf& BuildShelf(ModelSetType type = Monsters) {
        engine::ConstructionScope scope;
        engine::GameObject& root = engine::GameObject::Create("Shelf");
        Shelf& shelf = root.AddComponent<Shelf>();
        shelf.setType = type;
        shelf.setName = "monsters";
        shelf.openColor = kOpen;
        shelf.closeColor = kClosed;
        shelf.nameTMP = &Child(root, "Name").AddComponent<engine::TextMesh>();
        shelf.localizationText = &Child(root, "Unknown").AddComponent<Localization::LocalizationText>();
        engine::GameObject& environment = Child(root, "Environment");
        environment.AddComponent<ShelfEnvironment>();
        for (const char* name : {"Flower", "Balloon"}) {
            engine::GameObject& decoration = Child(environment, name);
            decoration.AddComponent<ShelfEnvironmentItemScale>();
            decorations.emplace_back(&decoration);
        }
        shelf.location = &Child(root, "Room").AddComponent<Location>();
        shelf.shelfObject = &Child(root, "ShelfObject").transform();
        shelf.fullOpenFx = std::make_shared<engine::ObjectTemplate>(confetti.Template("Confetti"));
        return shelf;
    }
    // Not the opposite of DecorationsHidden: with one decoration shown and the other hidden both
    // return false, so a half-switched environment fails either expectation.
    bool DecorationsShown() const {
        for (const auto& decoration : decorations)
            if (!decoration->activeSelf()) return false;
        return true;
    }
    bool DecorationsHidden() const {
        for (const auto& decoration : decorations)
            if (decoration->activeSelf()) return false;
        return true;
    }

    gametest::FakeAssets fakes{world};
    std::vector<std::shared_ptr<ModelSet>> sets;
    std::vector<engine::Ref<engine::GameObject>> decorations;
    Spawns confetti;
};

TEST_F(ShelfTest, OpenShowsTheSetsNameInItsColourAndCloseTheUnknownLabel) {
    Shelf& shelf = BuildShelf();
    shelf.Open();
    EXPECT_EQ(shelf.nameTMP->color(), kOpen);
    EXPECT_EQ(shelf.nameTMP->text(), "monsters");
    EXPECT_FALSE(shelf.localizationText->enabled());

    shelf.Close();
    EXPECT_EQ(shelf.nameTMP->color(), kClosed);
    // The same label is enabled and disabled by turns, so opening once more has to undo what the
    // close did.
    EXPECT_TRUE(shelf.localizationText->enabled());
    EXPECT_EQ(shelf.localizationText->key, "set_unknown");

    shelf.Open();
    EXPECT_EQ(shelf.nameTMP->color(), kOpen);
    EXPECT_FALSE(shelf.localizationText->enabled()) << "opened again after a close";
}

// The decorations of an opened or closed shelf, at once, by the debug switches, the level's set
// and whether the shelf's set is complete.
TEST_F(ShelfTest, TheEnvironmentOfAnOpenedOrClosedShelfFollowsTheSwitchesTheLevelsSetAndCompletion) {
    struct Case {
        const char* what;
        bool showComplete;
        bool fxEveryModel;
        ModelSetType levelSet;
        int collected;
        bool shownOpen;
        bool shownClosed;
    };
    // With no switch on, decorations show only on an open shelf whose set is complete and isn't
    // the level's own. The show-complete switch shows them open or closed, even with no toys
    // collected. Adding the every-toy effect takes them away in one situation only, when the shelf
    // of the level's own set is open.
    const Case cases[] = {
        {"a complete set during another set's level", false, false, Heroes, 2, true, false},
        {"a complete set during its own level", false, false, Monsters, 2, false, false},
        {"an incomplete set", false, false, Heroes, 1, false, false},
        {"the show-complete switch", true, false, Monsters, 0, true, true},
        {"the switch with the every-toy effect, own set", true, true, Monsters, 0, false, true},
        {"the switch with the every-toy effect, other set", true, true, Heroes, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, toys collected in an earlier case would make the incomplete set complete.
        PlayerData::Instance()->items.EditValue().clear();
        Collect(Monsters, c.collected);
        GameStash::showCompleteEnvironmentOnShelves = c.showComplete;
        GameStash::spawnCompleteFXAfterEveryModel = c.fxEveryModel;
        GameStash::set = c.levelSet == Monsters ? sets[0] : sets[1];
        // Otherwise the checks would also read the decorations of shelves built for earlier cases.
        decorations.clear();
        Shelf& shelf = BuildShelf();
        shelf.Open();
        EXPECT_TRUE(c.shownOpen ? DecorationsShown() : DecorationsHidden());
        // Closing follows opening on the same shelf, so the closed result must not depend on what
        // was shown before. In the fifth case the decorations go from hidden to shown.
        shelf.Close();
        EXPECT_TRUE(c.shownClosed ? DecorationsShown() : DecorationsHidden());
    }
    EXPECT_TRUE(Errors().empty()) << Errors();
}

TEST_F(ShelfTest, AShelfWhoseSetIsMissingSaysSoAndKeepsItsDecorationsHidden) {
    GameStash::set = sets[0];
    Shelf& shelf = BuildShelf(Heroes);
    // Heroes is registered, but on shelf id 0. Asking for id 3 makes the lookup fail, which shows
    // that the type alone doesn't find a set.
    shelf.SetShelfId(3);
    shelf.Open();
    EXPECT_NE(Errors().find("Heroes with shelf id 3"), std::string::npos) << Errors();
    EXPECT_TRUE(DecorationsHidden());
}

TEST_F(ShelfTest, TheFullOpenEffectLivesUntilTheEnvironmentHidesOrTheShelfIsDisabled) {
    Shelf& shelf = BuildShelf();
    shelf.SpawnFullOpenFx();
    // Kept apart from the shelf's own field, so the object can still be checked after the shelf
    // has let go of it.
    engine::Ref<engine::GameObject> first = shelf.activeFullOpenFx;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform().parent(), &shelf.transform());
    shelf.HideEnviroment(true);
    // Destruction takes effect with the next frame, so the reference is tested only after a step.
    world.Step();
    EXPECT_FALSE(first);

    shelf.SpawnFullOpenFx();
    engine::Ref<engine::GameObject> second = shelf.activeFullOpenFx;
    // Disabling the shelf must end the effect by itself, with no call to hide the environment.
    shelf.gameObject().SetActive(false);
    world.Step();
    EXPECT_FALSE(second);
    // One object for each of the two spawns, so neither ending the effect nor disabling the shelf
    // made another.
    EXPECT_EQ(confetti.count, 2);
}

TEST_F(ShelfTest, TheShelfObjectIsMadeOnceAndHidingTheRoomLeavesTheShelf) {
    Shelf& shelf = BuildShelf();
    Spawns cabinets;
    const engine::ObjectTemplate cabinet = cabinets.Template("Cabinet");
    shelf.InitializeShelfObject(cabinet);
    // The repeated call must find the cabinet already there. The count shows that no second one
    // was made, and the child count that the first is still the only one.
    shelf.InitializeShelfObject(cabinet);
    EXPECT_EQ(cabinets.count, 1);
    EXPECT_EQ(shelf.shelfObject->childCount(), 1);

    shelf.HideLocation();
    EXPECT_FALSE(shelf.Location()->gameObject().activeSelf());
    EXPECT_TRUE(shelf.gameObject().activeSelf());
}

// A decoration with delay 0.5 pops to 1.1 between 0.5 s and 0.7 s, puffs there, and settles at
// 1 at 0.8 s, whatever the frame time.
TEST_F(ShelfTest, AnEnvironmentItemPopsInAfterItsDelayAtAnyFrameRate) {
    // Both rates put a frame on each boundary: 0.5, 0.7 and 0.8 s are frames 30, 42 and 48 at 60
    // per second, and 15, 21 and 24 at 30. That is why the peak can be checked exactly and not
    // just approached.
    for (const double frame : {1.0 / 60, 1.0 / 30}) {
        SCOPED_TRACE(frame);
        world.SetFrameTime(frame);
        engine::GameObject& object = engine::GameObject::Create("Flower");
        object.transform().SetPosition({1, 2, 3});
        // A scale of 0.4 is neither the pop's start nor its end, so reading 0 right after Show and
        // 1 at the end proves that both were set by the item.
        object.transform().SetLocalScale({0.4f, 0.4f, 0.4f});
        object.SetActive(false);
        Spawns puffs;
        auto& item = object.AddComponent<ShelfEnvironmentItemScale>();
        item.delayToShowUp = 0.5f;
        item.useSpawnFx = true;
        item.spawnFx = std::make_shared<engine::ObjectTemplate>(puffs.Template("Puff"));

        // Times are measured from the Show call, as the clock keeps running across the two passes.
        const double start = engine::Time::timeAsDouble();
        item.Show(false);
        EXPECT_TRUE(object.activeSelf());
        EXPECT_EQ(object.transform().localScale().x, 0);
        bool sawOvershoot = false;
        while (engine::Time::timeAsDouble() - start < 0.9) {
            world.Step();
            const double t = engine::Time::timeAsDouble() - start;
            const float scale = object.transform().localScale().x;
            // The margin of 1e-5 absorbs rounding in the summed frame times, so a frame meant for
            // 0.5 s isn't judged by the rule for the wait before it.
            if (t < 0.5 - 1e-5) EXPECT_EQ(scale, 0) << t;
            else if (t < 0.7 - 1e-5) EXPECT_LT(scale, 1.1f) << t;
            else if (t < 0.8 - 1e-5) {
                EXPECT_GT(scale, 1.0f) << t;
                EXPECT_LE(scale, 1.1f + 1e-4f) << t;
            } else EXPECT_NEAR(scale, 1, 1e-5) << t;
            // True for the first frame at or after 0.7 s only. That frame must show the peak and
            // bring the puff, which the check below forbids on earlier frames.
            if (t >= 0.7 - 1e-5 && !sawOvershoot) {
                sawOvershoot = true;
                EXPECT_NEAR(scale, 1.1f, 1e-4) << "at its peak at " << t;
                EXPECT_EQ(puffs.count, 1);
            }
            if (t < 0.7 - 1e-5) {
                EXPECT_EQ(puffs.count, 0) << t;
            }
        }
        // Still one after the settle, so the effect isn't repeated on the frames after the peak.
        EXPECT_EQ(puffs.count, 1);
        engine::Destroy(object);
        // Lets the destroy complete before the local counter goes out of scope, since the item's
        // effect template points to it.
        world.Step();
    }
}

TEST_F(ShelfTest, AnEnvironmentItemHiddenDuringItsPopStaysHidden) {
    engine::GameObject& object = engine::GameObject::Create("Flower");
    auto& item = object.AddComponent<ShelfEnvironmentItemScale>();
    // With this delay the pop rises from 0.1 to 0.3 s, so hiding at 0.2 s interrupts it halfway.
    item.delayToShowUp = 0.1f;
    item.Show(false);
    world.StepSeconds(0.2);
    item.Hide(false);
    world.StepSeconds(0.25);
    EXPECT_TRUE(object.activeSelf()) << "shrinking over 0.3 s";
    // Brings the time since Hide to 0.35 s, just past the 0.3 s shrink. The object is switched off
    // only at the end of the shrink, not when it starts.
    world.StepSeconds(0.1);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_NEAR(object.transform().localScale().x, 0, 1e-5);
    // Left alone, the pop would have settled at 1 after 0.1 + 0.2 + 0.1 = 0.4 s. Waiting well
    // beyond that shows that the hide cancelled it and didn't merely run alongside.
    world.StepSeconds(0.5);
    EXPECT_NEAR(object.transform().localScale().x, 0, 1e-5) << "the pop's settle never ran";

    // Passing true acts within the call itself, so both states are checked without stepping a
    // frame, and an item hidden in mid-pop can be shown again.
    item.Show(true);
    EXPECT_TRUE(object.activeSelf());
    item.Hide(true);
    EXPECT_FALSE(object.activeSelf());
}

} // namespace
