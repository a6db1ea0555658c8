#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace selfplay {

struct LevelLine;

struct SelfPlayOptions {
    int levels = 3;
    std::optional<unsigned> seed;
    // Where the game keeps its progress; made when missing.
    std::string dataDir;
    // The publisher settings file; without one the data folder's "remote-config.json" counts.
    std::string configFile;
    // The set route: a set type name whose set alone is open at level 1. Needs a fresh data
    // folder and no config file: the route writes the data folder's "remote-config.json".
    std::string setType;
    // The game's shipped data; the default one beside the executable when empty.
    std::string contentDir;
    // Where screenshots of the named moments go; none when empty.
    std::string screenshotDir;
    // Told of each level as it is counted, for long runs.
    std::function<void(const LevelLine&)> onLevel;
    // Whether lines() keeps every level's line: a long run told of each by onLevel keeps none,
    // so that its memory figures are the game's alone.
    bool keepLines = true;
    // Told of each frame's wall seconds of logic and physics, less the lockstep's waits for the
    // loader and projection threads, of the main thread's CPU seconds in it (which other work on
    // a busy machine does not inflate) and of the step it ran: for benchmarks. Frames are not
    // drawn but for screenshots.
    std::function<void(double seconds, double cpuSeconds, const std::string& step)> onFrame;
    // Strategies, by name, whose steps are left alone: a stall made on purpose.
    std::set<std::string> idle;
};

} // namespace selfplay
