/*
 * Turns the program's arguments into a CommandLine and checks the files it names. Parse works on
 * text alone and stops at the first mistake, which it reports through `error`. PrepareFiles
 * touches the disk and is called later, at the start of App::Run. Both report a problem as text,
 * with an empty string meaning success.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <set>

#include "engine/storage/Files.h"

namespace engine {
namespace {

// The whole text has to be a number: "12x" stops at the x and fails, as do an empty text, a
// leading space or plus sign, and a value too large for T.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// from_chars also reads "inf" and "nan" as doubles, so a successful parse is not enough. Both ends
// of the range are allowed.
bool ParseSeconds(const std::string& text, double& seconds) {
    return ParseNumber(text, seconds) && std::isfinite(seconds) && seconds >= 0 && seconds <= CommandLine::kMaxSeconds;
}

// An empty path means the option was not given, which counts as no problem.
std::string NotReadable(const char* option, const std::string& path) {
    std::string why;
    if (path.empty() || Files::CheckReadable(path, why)) return "";
    return std::string(option) + ": cannot read " + path + ": " + why;
}

} // namespace

// Also printed by App::Run after a parsing error, so it ends with a line break.
std::string CommandLine::Usage() {
    return "usage: toyeggs [--headless] [--seconds S | --frames N] [--input SCRIPT] [--data-dir DIR]\n"
           "               [--config FILE] [--seed N] [--screenshot FILE] [--offline]\n";
}

// Limits and defaults are written out by hand here, and the seconds limit again in Parse's error
// text. A change to kMaxSeconds or to a default has to be repeated in them.
std::string CommandLine::Help() {
    return Usage() +
           "\n"
           "Opens the game in a 540x960 window; the mouse acts as a finger.\n"
           "\n"
           "  --headless         run without a window, at a fixed 1/60 s a frame, with silent audio\n"
           "                     (default: a window on the display, on the wall clock)\n"
           "  --frames N         end the run after N frames (default: no limit)\n"
           "  --seconds S        end the run at the first frame whose clock reaches S seconds, from 0\n"
           "                     to 1000000000; not with --frames (default: no limit)\n"
           "  --input SCRIPT     play the timed presses, moves and releases in SCRIPT\n"
           "                     (default: none; a window takes the mouse and touches)\n"
           "  --data-dir DIR     keep saved progress and analytics in DIR, made if missing\n"
           "                     (default: $XDG_DATA_HOME/toyeggs, else ~/.local/share/toyeggs)\n"
           "  --config FILE      read the game's settings from FILE, which must exist\n"
           "                     (default: the game's own file in the data folder, if there)\n"
           "  --seed N           seed the random numbers with N\n"
           "                     (default: 1 headless, so runs repeat; the clock in a window)\n"
           "  --screenshot FILE  write the run's last frame as a PNG to FILE, a new or regular file in\n"
           "                     an existing folder; headless, the frames are then drawn offscreen\n"
           "                     (default: none)\n"
           "  --offline          run as a device without a network connection\n"
           "                     (default: reachable over a local network)\n"
           "  -h, --help         print this help and exit\n"
           "\n"
           "SIGINT or SIGTERM ends the run after the frame in progress.\n"
           "Exit codes: 0 done, 1 the scene or the screenshot failed, 2 bad options or files,\n"
           "3 nothing to draw on (no display, or no OpenGL 3.3), 128+N ended by signal N.\n";
}

// On an error the returned line holds only what was read up to that point, so callers must look at
// `error` before using it.
CommandLine CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine line;
    error.clear();
    std::set<std::string> given;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Takes the next argument and moves `i` past it, so the loop does not read it as an
        // option. A following "--" word is refused: "--input --headless" reports a missing value
        // instead of using "--headless" as the path. A single dash passes, so "--frames -5" gets
        // the message about frames.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty() || arguments[i + 1].starts_with("--")) {
                error = option + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        // Both spellings of help are stored as one, so "-h --help" counts as a repeat. Words
        // without a dash are not recorded and fall through to the last branch.
        if (option.starts_with("-") && !given.insert(option == "-h" ? "--help" : option).second) {
            error = option + " is given twice";
            break;
        }
        std::string text;
        if (option == "--headless") {
            line.headless = true;
        } else if (option == "--offline") {
            line.offline = true;
        } else if (option == "--help" || option == "-h") {
            line.help = true;
        } else if (option == "--seconds") {
            double seconds = 0;
            // `value` has already set the error, so leaving the loop is enough.
            if (!value(text)) break;
            if (!ParseSeconds(text, seconds)) error = "--seconds takes a number of seconds from 0 to 1000000000, not '" + text + "'";
            else line.seconds = seconds;
        } else if (option == "--frames") {
            long long frames = 0;
            if (!value(text)) break;
            // A signed parse accepts a minus, hence the separate test. Zero is valid and ends the
            // run before its first frame.
            if (!ParseNumber(text, frames) || frames < 0) error = "--frames takes a count of frames, not '" + text + "'";
            else line.frames = frames;
        } else if (option == "--seed") {
            unsigned seed = 0;
            if (!value(text)) break;
            // Parsing into an unsigned type refuses a minus sign by itself.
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
        } else if (option.starts_with("-")) {
            error = "unknown option '" + option + "'";
        } else {
            error = "unexpected argument '" + option + "'";
        }
        if (!error.empty()) break;
    }
    // Tests whether each was given, not its value, so "--frames 0 --seconds 5" is refused too. An
    // earlier error is kept.
    if (error.empty() && line.frames && line.seconds) error = "--frames and --seconds both say when the run ends; give one of them";
    return line;
}

// Returns the first problem found. The data folder comes first because it is made if missing, so a
// screenshot path directly inside it finds its folder there.
std::string CommandLine::PrepareFiles() const {
    std::string why;
    if (!dataDir.empty() && !Files::TryEnsureDirectory(dataDir, why)) return "--data-dir: " + why;
    if (std::string problem = NotReadable("--config", configFile); !problem.empty()) return problem;
    if (std::string problem = NotReadable("--input", inputScript); !problem.empty()) return problem;
    if (!screenshot.empty() && !Files::CheckWritable(screenshot, why)) return "--screenshot: " + why;
    return "";
}

} // namespace engine
