#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/RawInputEvent.h"
#include "engine/math/Vector2.h"

namespace engine {

class Scene;

// Input scripts drive a headless run with timed pointer and key events, one per line:
//
//   <time> <verb> <arguments...>
//
//   down <id> <x> <y>    press pointer <id> at (x, y)
//   move <id> <x> <y>    move it (the mouse may also move unpressed, hovering)
//   up <id> <x> <y>      release it
//   drag <id> <x0> <y0> <x1> <y1> <seconds> <steps>
//                        press at (x0, y0), move in <steps> even steps to (x1, y1) over
//                        <seconds>, release there
//   key <name>           press a key: a-z, 0-9, space, escape, return, backspace, up, down,
//                        left, right, f1-f12, backquote
//   keyup <name>         release it
//
// <time> is in seconds since the script's first frame (headless frames are 1/60 s apart); an
// event is applied in the first frame whose real time has reached it. <id> is -1 for the
// mouse or a finger 0-9. x and y are screen pixels from the TOP-left, as measured on a
// screenshot; the engine flips them to its bottom-left origin. '#' starts a comment; blank
// lines are skipped. Events are sorted by time (equal times keep their line order), so two
// fingers' drags written one after the other interleave.
//
//   # the mouse taps the middle of a 540x960 screen, then two fingers spread apart
//   0.50 down -1 270 480
//   0.60 up -1 270 480
//   1.00 drag 0 250 480 100 480 0.5 10
//   1.00 drag 1 290 480 440 480 0.5 10
//   2.00 key space
//   2.10 keyup space
//
// A script is checked whole before anything of it runs: a bad line (unknown verb, missing or
// extra field, a number that is not one or out of range, a pointer pressed twice or moved or
// released while up, a key released while up) gives "<file>:<line>: <what is wrong>" and no
// events at all.
struct ScriptedEvent {
    double time = 0;
    int line = 0;
    RawInputType type = RawInputType::PointerMove;
    int pointerId = -1;
    Vector2 topLeft;  // as written: pixels from the top-left
    KeyCode key = KeyCode::None;

    // The event for the input system, in the current screen's bottom-left pixels.
    RawInputEvent ToRawEvent() const;
};

class InputScript {
public:
    static constexpr size_t kMaxBytes = 4 << 20;
    static constexpr size_t kMaxEvents = 100000;
    static constexpr double kMaxSeconds = 86400;
    static constexpr double kMaxCoordinate = 100000;
    static constexpr int kMaxDragSteps = 1000;

    // Either events (possibly none, for an empty script) or an error, never both.
    struct Result {
        std::vector<ScriptedEvent> events;
        std::string error;
        bool ok() const { return error.empty(); }
    };

    // `name` is what error messages call the script.
    static Result Parse(std::string_view text, std::string_view name);
    static Result Load(const std::filesystem::path& path);
    // Loads the script and plays it on the scene from its next frame. A bad script logs its
    // error and returns false, and nothing is played.
    static bool Install(Scene& scene, const std::string& path);
};

} // namespace engine
