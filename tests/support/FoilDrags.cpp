#include "tests/support/FoilDrags.h"

#include "tests/support/ScriptLines.h"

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

void Line(std::string& script, double time, const char* verb, int pointer, double y) {
    AppendPointerLine(script, time, verb, pointer, kX, y);
}

// A drag down from the top of the egg of `moves` moves, the last one `last` pixels long; the
// time after its release.
double Stroke(std::string& script, double start, int moves, double last, int pointer) {
    double y = kTop, time = start;
    Line(script, time, "down", pointer, y);
    for (int move = 1; move <= moves; ++move) {
        y += move == moves ? last : kStep;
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

} // namespace engine::testing
