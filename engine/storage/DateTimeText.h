#pragma once

#include <ctime>
#include <string>

namespace engine {

// The local date and time as text, for save labels and file names.
class DateTimeText {
public:
    // "2026-12-26 10:28:09"
    static std::string LocalNow();
    static std::string Local(std::time_t time);
    // "2026-12-26_10-28-09": no spaces or colons, sorts by time.
    static std::string LocalNowForFileName();
    static std::string LocalForFileName(std::time_t time);
};

} // namespace engine
