#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The options every run of the game takes.
struct CommandLine {
    // Past this a run's frame count would not fit a counter; nobody waits that long anyway.
    static constexpr double kMaxSeconds = 1e9;

    bool headless = false;
    std::optional<double> seconds;
    std::optional<long long> frames;
    std::string inputScript;
    std::string dataDir;
    std::string configFile;
    std::optional<unsigned> seed;
    std::string screenshot;
    // The device reaches no network, for the game's offline paths.
    bool offline = false;
    bool help = false;

    // Unknown, malformed, repeated or conflicting options give an error text.
    static CommandLine Parse(const std::vector<std::string>& arguments, std::string& error);
    // What is wrong with the files and folders the options name, or empty: the data folder is
    // made when missing; the configuration and input script must be readable regular files; the
    // screenshot must go to a new or regular file in an existing folder.
    std::string PrepareFiles() const;

    // The synopsis, and the synopsis with what each option does and its default.
    static std::string Usage();
    static std::string Help();
};

} // namespace engine
