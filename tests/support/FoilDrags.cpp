#include "tests/support/FoilDrags.h"

#include <cmath>
#include <cstdio>

#include "tests/support/CrashDrags.h"

namespace engine::testing {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kX = 270, kTop = 300;
// Twice the per-event clamp of the peel (0.0032 of 960 pixels), so every move counts in full:
// the front comes off after 54 moves.
constexpr double kStep = 6;
constexpr int kFrontMoves = 66, kBackMoves = 30;
// Over 3 % of the screen's height in one move: the release after it is a big swipe.
constexpr double kFlick = 40;
// The holder turns in 0.4 s once the front is off.
constexpr double kTurnWait = 0.6;
constexpr double kCrashTurn = 2.6;
// Past the capsule's opening threshold (0.3 s of a steady hold), wherever it is pressed.
constexpr double kCapsuleHold = 0.6, kCapsuleY = 520;

void Line(std::string& script, double time, const char* verb, int pointer, double y) {
    char line[96];
    std::snprintf(line, sizeof line, "%.4f %s %d %.1f %.1f\n", time, verb, pointer, kX, y);
    script += line;
}

// A drag down from the top of the egg of `moves` moves, the last one `last` pixels long, and
// when `andBack` as far back up; the time after its release.
double Stroke(std::string& script, double start, int moves, double last, int pointer, bool andBack = false) {
    double y = kTop, time = start;
    Line(script, time, "down", pointer, y);
    for (int move = 1; move <= moves; ++move) {
        y += move == moves ? last : kStep;
        Line(script, time += kFrame, "move", pointer, y);
    }
    for (int move = 1; andBack && move <= moves; ++move) {
        y -= move == 1 ? last : kStep;
        Line(script, time += kFrame, "move", pointer, y);
    }
    Line(script, time += kFrame, "up", pointer, y);
    return time;
}

} // namespace

std::string FoilDrags(double start, int pointer) {
    std::string script;
    double time = Stroke(script, start, kFrontMoves, kStep, pointer);
    Stroke(script, time + kTurnWait, kBackMoves, kFlick, pointer);
    return script;
}

std::string PeelBreakAndOpenDrags(double start, double crashSeconds, int pointer) {
    std::string script = FoilDrags(start, pointer) + CrashDrags(start + kFoilStepSeconds, crashSeconds, pointer);
    const double hold = start + kFoilStepSeconds + crashSeconds + 0.2;
    Line(script, hold, "down", pointer, kCapsuleY);
    Line(script, hold + kCapsuleHold, "up", pointer, kCapsuleY);
    return script;
}

std::string LevelDrags(double start, double seconds, int pointer) {
    std::string script;
    const double end = start + seconds;
    double swept = 0;
    for (double time = start; time < end;) {
        // Down and back up: a pack comes off on the way down and ignores the way back, while the
        // mallet ends where it began.
        time = Stroke(script, time, kFrontMoves, kStep, pointer, true) + 0.1;
        const double sweeps = std::fmin(kCrashTurn, end - time);
        if (sweeps > 0) script += CrashDrags(time, sweeps, pointer, swept);
        swept += sweeps;
        time += kCrashTurn + 0.1;
    }
    return script;
}

} // namespace engine::testing
