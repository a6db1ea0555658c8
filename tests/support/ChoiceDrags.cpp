#include "tests/support/ChoiceDrags.h"

#include "tests/support/ScriptLines.h"

namespace engine::testing {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kCarryMoves = 18;
// Held over the pedestal while the zone draws the egg to its centre.
constexpr double kOverZone = 0.25, kBetween = 0.1;
struct ScreenPoint {
    double x, y;
};
constexpr ScreenPoint kZone{265, 600};
constexpr ScreenPoint kAccept{270, 736};
// The bowl's floor above the pedestal, where the heap lies.
constexpr double kColumns[] = {150, 220, 290, 360};
constexpr double kRows[] = {270, 340, 410, 480};

constexpr ScreenPoint kMiddle{270, 480};
constexpr ScreenPoint kShelvesAccept{270, 865};
constexpr ScreenPoint kClaim{270, 870};
// The finish screen has settled, the toy has landed and the accept is up, the progress has filled.
constexpr double kFinishSettled = 1.85, kShelvesUp = 2.4, kProgressUp = 2.3, kToClaim = 0.3;
constexpr double kTap = 0.08;

void Tap(std::string& script, double time, ScreenPoint at, int pointer) {
    AppendPointerLine(script, time, "down", pointer, at.x, at.y);
    AppendPointerLine(script, time + kTap, "up", pointer, at.x, at.y);
}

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
    Tap(script, time, kAccept, pointer);
    return time;
}

double FinishTaps(std::string& script, double next, int pointer) {
    const double tap = next + kFinishSettled;
    Tap(script, tap, kMiddle, pointer);
    const double accept = tap + kShelvesUp;
    Tap(script, accept, kShelvesAccept, pointer);
    const double progress = accept + kProgressUp;
    Tap(script, progress, kMiddle, pointer);
    Tap(script, progress + kToClaim, kClaim, pointer);
    return progress + kToClaim + kTap;
}

} // namespace engine::testing
