#include "tests/support/ChoiceDrags.h"

#include "tests/support/ScriptLines.h"

namespace engine::testing {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kCarryMoves = 18;
// Held over the pedestal while the zone draws the egg to its centre.
constexpr double kOverZone = 0.25, kBetween = 0.1;
constexpr ScreenPoint kZone{265, 600};
constexpr ScreenPoint kAccept{270, 736};
// The bowl's floor above the pedestal, where the heap lies.
constexpr double kColumns[] = {150, 220, 290, 360};
constexpr double kRows[] = {270, 340, 410, 480};

// The collection screen's claim button, pressed a moment after its tap to continue: one of the
// two is up.
constexpr ScreenPoint kClaim{270, 870};
constexpr double kToClaim = 0.3;

} // namespace

double ChoiceDrags(std::string& script, double start, int pointer) {
    double time = start;
    for (double y : kRows)
        for (double x : kColumns) {
            AppendPointerLine(script, time, "down", pointer, x, y);
            for (int move = 1; move <= kCarryMoves; ++move) {
                const double t = static_cast<double>(move) / kCarryMoves;
                AppendPointerLine(script, time += kFrame, "move", pointer, x + (kZone.x - x) * t, y + (kZone.y - y) * t);
            }
            AppendPointerLine(script, time += kOverZone, "up", pointer, kZone.x, kZone.y);
            time += kBetween;
        }
    // The bubble and the button pop up once the last egg has settled in the zone.
    time += 0.8;
    AppendTap(script, time, kAccept, pointer);
    return time;
}

double FinishTaps(std::string& script, double next, int pointer) {
    const double tap = next + kFinishSettled;
    AppendTap(script, tap, kFinishTap, pointer);
    const double accept = tap + kShelvesUp;
    AppendTap(script, accept, kShelvesAccept, pointer);
    const double progress = accept + kProgressUp;
    AppendTap(script, progress, kFinishTap, pointer);
    return AppendTap(script, progress + kToClaim, kClaim, pointer);
}

} // namespace engine::testing
