/*
 * Checks that SetRoomCreator makes one room as its own child for the saved keeper, with the saved
 * number wrapped over the keeper views, and logs an error when there are no views. The fixture
 * preloads two room templates and fills the view list before it adds the creator; each test then
 * calls Initialize itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/collection/SetRoomCreator.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/GameTest.h"

using engine::LogLevel;
using gametest::FakeAssets;

namespace {

// A collection of two keeper views, whose rooms "RoomA" and "RoomB" are preloaded.
class SetRoomCreatorTest : public gametest::GameTest {
protected:
    SetRoomCreatorTest() {
        engine::ConstructionScope scope;
        auto& system = gametest::CreateModelSetSystem();
        for (const char* room : {"RoomA", "RoomB"}) {
            fakes.Add(room, FakeAssets::Mode::Finishes, FakeAssets::Kind::Template);
            ShelfKeeperView view;
            view.keeperName = room;
            view.setRoomPrefab = fakes.TemplateReference(room);
            system.modelSetData->shelfKeeperViews.push_back(view);
        }
        // Points at the system's own list, so clearing it in a test changes the data that the
        // creator reads.
        views = &system.modelSetData->shelfKeeperViews;
        creator = &engine::GameObject::Create("SetRoomCreator").AddComponent<SetRoomCreator>();
    }

    std::string RoomMade() const {
        // Gives an empty string for no room and also for several, so a room left over from an
        // earlier row fails the comparison.
        return creator->transform().childCount() == 1 ? creator->transform().GetChild(0)->gameObject().name() : "";
    }

    FakeAssets fakes{world};
    std::vector<ShelfKeeperView>* views = nullptr;
    SetRoomCreator* creator = nullptr;
};

TEST_F(SetRoomCreatorTest, TheRoomOfTheKeeperShownLastIsMadeAsItsChildWrappingPastTheLastView) {
    struct Case {
        int saved;
        const char* room;
    };
    // With two views, 4 leaves remainder 0 and gives "RoomA", while 7 leaves 1 and gives "RoomB".
    for (Case c : {Case{0, "RoomA"}, Case{1, "RoomB"}, Case{4, "RoomA"}, Case{7, "RoomB"}}) {
        PlayerData::Instance()->savedActiveSetRoom.SetValue(c.saved);
        for (engine::Transform* room : std::vector<engine::Transform*>(creator->transform().children()))
            engine::Destroy(room->gameObject());
        // The old room leaves the child list only with this step, and RoomMade needs the new one
        // to be the sole child.
        world.Step();
        creator->Initialize();
        EXPECT_EQ(RoomMade(), c.room) << c.saved;
    }
}

TEST_F(SetRoomCreatorTest, WithoutKeeperViewsNoRoomIsMadeAndTheDataIsBlamed) {
    views->clear();
    creator->Initialize();
    EXPECT_EQ(creator->transform().childCount(), 0);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "SetRoomCreator: the collection has no shelf keeper views"));
}

} // namespace
