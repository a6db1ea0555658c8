#include "engine/app/CommandLine.h"

#include <charconv>

namespace engine {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

std::string CommandLine::Usage() {
    return "usage: toyeggs [--headless] [--seconds N | --frames N] [--input SCRIPT] [--data-dir DIR]\n"
           "               [--config FILE] [--seed N] [--screenshot FILE]\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine line;
    error.clear();
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                error = option + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (option == "--headless") {
            line.headless = true;
        } else if (option == "--help" || option == "-h") {
            line.help = true;
        } else if (option == "--seconds") {
            double seconds = 0;
            if (!value(text)) break;
            if (!ParseNumber(text, seconds) || seconds < 0) error = "--seconds takes a number of seconds, not '" + text + "'";
            else line.seconds = seconds;
        } else if (option == "--frames") {
            long long frames = 0;
            if (!value(text)) break;
            if (!ParseNumber(text, frames) || frames < 0) error = "--frames takes a count of frames, not '" + text + "'";
            else line.frames = frames;
        } else if (option == "--seed") {
            unsigned seed = 0;
            if (!value(text)) break;
            if (!ParseNumber(text, seed)) error = "--seed takes a whole number, not '" + text + "'";
            else line.seed = seed;
        } else if (option == "--input") {
            if (!value(line.inputScript)) break;
        } else if (option == "--data-dir") {
            if (!value(line.dataDir)) break;
        } else if (option == "--config") {
            if (!value(line.configFile)) break;
        } else if (option == "--screenshot") {
            if (!value(line.screenshot)) break;
        } else {
            error = "unknown option '" + option + "'";
        }
        if (!error.empty()) break;
    }
    return line;
}

} // namespace engine
