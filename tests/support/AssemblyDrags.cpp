#include "tests/support/AssemblyDrags.h"

#include "tests/support/ScriptLines.h"

namespace engine::testing {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kGlideMoves = 24;
// The part slides into its slot over 0.2 s once aimed; the release must find it there.
constexpr double kRestInSlot = 0.35, kPause = 0.2;
constexpr double kHover = 0.25, kLanding = 0.6;

// The first capsule's toy, then the second's, and so on.
const std::vector<std::vector<PartDrag>> kLevelToys{
    {{{82, 579}, {270, 375}}, {{173, 597}, {209, 408}}, {{270, 603}, {331, 408}}, {{367, 597}, {270, 277}}},
    {{{82, 579}, {331, 408}}, {{173, 597}, {340, 365}}, {{270, 603}, {270, 256}}, {{367, 596}, {270, 236}},
     {{458, 579}, {270, 363}}},
    {{{82, 579}, {270, 254}}, {{173, 597}, {273, 233}}, {{270, 603}, {270, 296}}, {{367, 597}, {270, 309}}},
    {{{82, 579}, {270, 337}}, {{173, 597}, {286, 334}}, {{270, 603}, {242, 406}}, {{367, 597}, {298, 406}},
     {{458, 579}, {270, 434}}},
};

// The tray's slots and, for each, where the finger lets go so that the picture, held 150 pixels above
// it, covers the first level's toy as the sticker step frames it: the head, the body, a hand.
const std::vector<PartDrag> kStickerDrags{
    {{65, 755}, {230, 385}}, {{147, 755}, {270, 565}}, {{229, 755}, {160, 605}},
    {{311, 755}, {330, 565}}, {{393, 755}, {300, 390}},
};
// The sticker step's Next button, clear of the tray.
constexpr ScreenPoint kStickerNextButton{455, 290};
// The sticker pops on and its image leaves the slot; the next grip waits for the tray to settle.
constexpr double kOnToy = 0.15, kStickerPause = 0.4;

// Pressed at `from`, carried to `to` a move a frame, held there `rest` and let go; the release time.
double Carry(std::string& script, double time, ScreenPoint from, ScreenPoint to, double rest, int pointer) {
    AppendPointerLine(script, time, "down", pointer, from.x, from.y);
    for (int move = 1; move <= kGlideMoves; ++move) {
        const double t = static_cast<double>(move) / kGlideMoves;
        AppendPointerLine(script, time += kFrame, "move", pointer, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
    AppendPointerLine(script, time += rest, "up", pointer, to.x, to.y);
    return time;
}

} // namespace

const ScreenPoint kNextButton{270, 800};

const std::vector<PartDrag>& LevelToyParts(int level) {
    return kLevelToys[static_cast<size_t>(level - 1) % kLevelToys.size()];
}

double AssemblyDrags(std::string& script, double start, const std::vector<PartDrag>& parts, int pointer) {
    double time = start;
    for (const PartDrag& part : parts) time = Carry(script, time, part.pad, part.slot, kRestInSlot, pointer) + kPause;
    return time;
}

double StickerDrags(std::string& script, double start, int count, int pointer) {
    double time = start;
    for (int sticker = 0; sticker < count; ++sticker) {
        const PartDrag& drag = kStickerDrags[static_cast<size_t>(sticker) % kStickerDrags.size()];
        time = Carry(script, time, drag.pad, drag.slot, kOnToy, pointer) + kStickerPause;
    }
    return AppendTap(script, time, kStickerNextButton, pointer);
}

double RoomDrags(std::string& script, double start, int pointer) {
    const double landed = Carry(script, start, kToyOnPedestal, kRoomPlace, kHover, pointer) + kLanding;
    return AppendTap(script, landed, kNextButton, pointer);
}

} // namespace engine::testing
