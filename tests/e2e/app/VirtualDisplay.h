#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <unistd.h>

#include "tests/support/ChildProcess.h"

namespace engine::testing {

// An Xvfb server for window runs on a machine without a display. `display()` is empty when
// Xvfb is not installed or does not come up.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (::access(kServer, X_OK) != 0) return;
        // -displayfd picks a free display and prints its number on a line of its own.
        server_ = std::make_unique<RunningChild>(
            kServer, std::vector<std::string>{"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x1024x24"});
        std::string number;
        server_->WaitFor([&number](const std::string& output) { return NumberLine(output, number); }, std::chrono::seconds(20));
        if (!number.empty()) display_ = ":" + number;
    }

    const std::string& display() const { return display_; }
    // The environment of a window run on this display.
    std::vector<std::string> Environment() const {
        return {"DISPLAY=" + display_, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "ALSOFT_DRIVERS=null"};
    }

private:
    static constexpr const char* kServer = "/usr/bin/Xvfb";

    static bool NumberLine(const std::string& output, std::string& number) {
        size_t start = 0;
        for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
            std::string line = output.substr(start, end - start);
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
                number = line;
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<RunningChild> server_;
    std::string display_;
};

} // namespace engine::testing
