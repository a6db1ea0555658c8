#include "tests/support/LevelDrags.h"

#include "tests/support/AssemblyDrags.h"
#include "tests/support/ChoiceDrags.h"
#include "tests/support/CrashDrags.h"
#include "tests/support/FoilDrags.h"
#include "tests/support/ScriptLines.h"

namespace engine::testing {

namespace {

// Past the capsule's opening threshold (0.3 s of a steady hold), wherever it is pressed.
constexpr double kCapsuleHold = 0.6;
constexpr ScreenPoint kCapsule{270, 520};
// The capsule opens, turns and hands out the toy; the assembly view's camera and lay-out take 1 s.
constexpr double kUntilAssembly = 2.8;
// The assembly completes 2.5 s after the last part; the sticker view's camera and tray take 0.8 s.
constexpr double kUntilStickers = 3.8;
// The sticker step completes 2.5 s after Next; the room view's camera and slide take 0.6 s.
constexpr double kUntilRoom = 3.8;
// When the loader starts the first level.
constexpr double kGameStart = 1.1;

// Level `level` played from `start`; the time of its Next press.
double LevelDrags(std::string& script, double start, int level, double crashSeconds, int pointer) {
    script += FoilDrags(start, pointer);
    const double crash = start + kFoilStepSeconds;
    script += CrashDrags(crash, crashSeconds, pointer);
    return ToyDrags(script, crash + crashSeconds + 0.2, level, pointer);
}

} // namespace

double ToyDrags(std::string& script, double hold, int level, int pointer) {
    AppendPointerLine(script, hold, "down", pointer, kCapsule.x, kCapsule.y);
    AppendPointerLine(script, hold + kCapsuleHold, "up", pointer, kCapsule.x, kCapsule.y);
    const double assembled = AssemblyDrags(script, hold + kCapsuleHold + kUntilAssembly, LevelToyParts(level), pointer);
    const double stickered = StickerDrags(script, assembled + kUntilStickers, 3, pointer);
    return RoomDrags(script, stickered + kUntilRoom, pointer);
}

PlayScript LevelsDrags(double start, int levels, double crashSeconds, int pointer) {
    PlayScript play;
    // `start` is the first peel's time were the foil step the first to begin, at the game's start.
    const double peelDelay = start - kGameStart;
    double up = kGameStart;
    for (int level = 1; level <= levels; ++level) {
        const double accept = ChoiceDrags(play.script, up + (level == 1 ? kFirstHeapSettled : kHeapSettled), pointer);
        const double next = LevelDrags(play.script, accept + kFoilAfterAccept + peelDelay, level, crashSeconds, pointer);
        up = FinishTaps(play.script, next, pointer);
    }
    play.end = up;
    return play;
}

} // namespace engine::testing
