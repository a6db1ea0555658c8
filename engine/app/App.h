#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

namespace engine {

// The game process: reads the command line, runs the start-up hooks, builds scene 0 and runs
// frames until asked to quit or, headless, until the frame or time budget is spent. Without
// --headless it draws in a window on the wall clock; headless runs take fixed frame times and
// draw nothing, unless --screenshot asks for the last frame, drawn offscreen. Exit codes: 0
// done, 1 the scene or the screenshot failed, 2 bad options or input, 3 no OpenGL 3.3.
class App {
public:
    // `configure` sees the parsed command line before anything starts.
    static int Run(int argc, char** argv, const std::function<void(const CommandLine&)>& configure = {});
    static int Run(const CommandLine& commandLine);

    static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
};

} // namespace engine
