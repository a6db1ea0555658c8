#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The options every run of the game takes.
struct CommandLine {
    bool headless = false;
    std::optional<double> seconds;
    std::optional<long long> frames;
    std::string inputScript;
    std::string dataDir;
    std::string configFile;
    std::optional<unsigned> seed;
    std::string screenshot;
    bool help = false;

    // Unknown or malformed options give an error text.
    static CommandLine Parse(const std::vector<std::string>& arguments, std::string& error);
    static std::string Usage();
};

} // namespace engine
