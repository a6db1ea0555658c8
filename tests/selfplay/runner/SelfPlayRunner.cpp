// Plays the shipped game headless as a player would and prints a line per level:
//   selfplay_runner [--levels N] [--seed N] [--data-dir DIR] [--config FILE] [--set-type NAME]
//                   [--screenshots DIR] [--content-dir DIR]
// --content-dir plays another copy of the shipped data, such as levels not shipped yet.
// Exit codes: 0 every level played with no error logged, 1 the run failed (the game log on stderr
// shows its errors), 2 bad options.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tests/selfplay/SelfPlay.h"

namespace {

// The options into `options`; an error text for a bad one, else empty.
std::string Parse(const std::vector<std::string>& arguments, selfplay::SelfPlayOptions& options) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (i + 1 >= arguments.size()) return option + " needs a value";
        const std::string& value = arguments[++i];
        try {
            if (option == "--levels") options.levels = std::stoi(value);
            else if (option == "--seed") options.seed = static_cast<unsigned>(std::stoul(value));
            else if (option == "--data-dir") options.dataDir = value;
            else if (option == "--config") options.configFile = value;
            else if (option == "--set-type") options.setType = value;
            else if (option == "--screenshots") options.screenshotDir = value;
            else if (option == "--content-dir") options.contentDir = value;
            else return "unknown option " + option;
        } catch (const std::exception&) {
            return option + " takes a number, not " + value;
        }
    }
    return options.levels > 0 ? "" : "--levels takes a positive number";
}

} // namespace

int main(int argc, char** argv) {
    selfplay::SelfPlayOptions options;
    options.contentDir = TOYEGGS_CONTENT_DATA;
    if (std::string error = Parse({argv + 1, argv + argc}, options); !error.empty()) {
        std::fprintf(stderr, "selfplay_runner: %s\n", error.c_str());
        return 2;
    }
    options.onLevel = [](const selfplay::LevelLine& line) {
        std::printf("%s\n", line.Text().c_str());
        std::fflush(stdout);
    };
    selfplay::SelfPlay play(options);
    const bool played = play.Run();
    if (!played) std::fprintf(stderr, "selfplay_runner: %s\n", play.failure().c_str());
    return played ? 0 : 1;
}
