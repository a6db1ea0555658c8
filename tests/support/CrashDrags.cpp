#include "tests/support/CrashDrags.h"

#include <cmath>

#include "tests/support/ScriptLines.h"

namespace engine::testing {

namespace {

// About the egg on a 540x960 screen, in script pixels (from the top-left).
constexpr double kCentreX = 270, kCentreY = 560;
// Side to side a little past the hammer's reach (a pixel moves it 0.003 at 60 Hz), and up and
// down exactly over it, so that its place never drifts from the pointer's.
constexpr double kSweepX = 170, kSweepY = 200;
constexpr double kAcross = 1.2, kDownAndUp = 8;
constexpr double kStroke = 3.0, kPause = 0.1;
constexpr double kFrame = 1.0 / 60;

// -1 to 1 and back over a period, starting at 0 and rising.
double Triangle(double t, double period) {
    double phase = std::fmod(t / period + 0.25, 1.0);
    return 4 * std::fabs(phase - 0.5) - 1;
}

void Line(std::string& script, double time, const char* verb, int pointer, double held) {
    const double x = kCentreX - kSweepX * Triangle(held, kAcross);
    const double y = kCentreY - kSweepY * Triangle(held, kDownAndUp);
    AppendPointerLine(script, time, verb, pointer, x, y);
}

} // namespace

std::string CrashDrags(double start, double seconds, int pointer, double into) {
    std::string script;
    const double end = start + seconds;
    // The path advances only while the pointer is down: each stroke starts where the last ended.
    double held = into;
    for (double stroke = start; stroke < end; stroke += kStroke + kPause) {
        const double strokeEnd = std::fmin(stroke + kStroke, end);
        Line(script, stroke, "down", pointer, held);
        for (double time = stroke + kFrame; time < strokeEnd; time += kFrame)
            Line(script, time, "move", pointer, held + time - stroke);
        held += strokeEnd - stroke;
        Line(script, strokeEnd, "up", pointer, held);
    }
    return script;
}

} // namespace engine::testing
