#pragma once

#include "content/templates/RoomTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

class SetRoomCreator;
class ShelvesContainer;

// The collection as it stands in the main scene: the keepers hang on the back wall of the set
// room, high above where the level plays on the floor, so the shelves view sees the keeper and
// its room and nothing the level leaves behind.
class CollectionContent {
public:
    static constexpr const char* kPlaceItemFx = "PlaceItemFx";
    static constexpr const char* kShelfKeeper = "ShelfKeeper";
    // The middle keeper's base: it hangs just off the back wall, its lowest shelf above
    // anything the level leaves on the floor.
    static constexpr engine::Vector3 kKeeperSpot{0, 2.4f, RoomTemplate::kBackWall - 0.4f};
    // The shelves view: far enough back for the six rows and the title above them in a
    // portrait screen, looking straight at the wall.
    static constexpr engine::Vector3 kViewTarget{0, kKeeperSpot.y + 4.35f, kKeeperSpot.z};
    static constexpr engine::Vector3 kViewAt{0, kViewTarget.y, kKeeperSpot.z - 14.2f};
    static constexpr float kViewFieldOfView = 40;

    // The keepers' row, with its view camera, spots, place effect and the pre-placed keeper;
    // hidden until a finish shows it.
    static ShelvesContainer& AddShelvesContainer();
    // At the origin: the room's floor is the ground the level's eggs stand on.
    static SetRoomCreator& AddSetRoomCreator();
    // A short burst of stars and glints where a toy lands on its shelf.
    static engine::GameObject& BuildPlaceItemFx();
};
