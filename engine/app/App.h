#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

namespace engine {

// The game process: reads the command line and checks the files it names, runs the start-up
// hooks, builds scene 0 and runs frames until the frame or time budget is spent, the game asks
// to quit, or SIGINT or SIGTERM arrives. Without --headless it draws in a window on the wall
// clock; headless runs take fixed frame times and draw nothing, unless --screenshot asks for
// the last frame, drawn offscreen. Exit codes: 0 done, 1 the scene or the screenshot failed,
// 2 bad options, files or input, 3 nothing to draw on (no display, or no OpenGL 3.3), 128 + N
// ended by signal N.
class App {
public:
    // `configure` sees the parsed command line before anything starts.
    static int Run(int argc, char** argv, const std::function<void(const CommandLine&)>& configure = {});
    static int Run(const CommandLine& commandLine);

    static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
};

} // namespace engine
