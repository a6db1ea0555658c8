#pragma once

#include <string>
#include <vector>

#include "tests/support/ScriptLines.h"

namespace engine::testing {

// One part carried from where it lies on its pad to the middle of its ghost slot.
struct PartDrag {
    ScreenPoint pad, slot;
};

// The assembly step of the shipped levels' toys, measured on screenshots of its view: level n
// (from 1) hands out the toy of the nth capsule, and the levels loop. A part whose slot hangs
// on another's comes after it.
const std::vector<PartDrag>& LevelToyParts(int level);

// The room step's pedestal, where the toy stands, and a free place of the default room.
inline constexpr ScreenPoint kToyOnPedestal{276, 592}, kRoomPlace{315, 459};

// The room step's Next button.
extern const ScreenPoint kNextButton;

// The sticker step: the first `count` images of the tray, each carried onto the toy and let go
// there, then Next pressed. The time after the press.
double StickerDrags(std::string& script, double start, int count = 3, int pointer = -1);

// Every part of `parts` dragged from its pad onto its slot from `start`: a press, a glide of
// 0.4 s, a rest in the slot while the part slides in, a release, a pause. The time after the last.
double AssemblyDrags(std::string& script, double start, const std::vector<PartDrag>& parts, int pointer = -1);

// The toy carried from the pedestal onto the room's place and, once it has landed, Next pressed.
// The time after the press.
double RoomDrags(std::string& script, double start, int pointer = -1);

} // namespace engine::testing
