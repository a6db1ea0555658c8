/*
 * Writes the collected faults on destruction, one line per kind, and looks kinds up by name.
 */
#include "engine/log/RepeatedErrors.h"

#include "engine/log/Format.h"

namespace engine {

RepeatedErrors::~RepeatedErrors() {
    for (const Kind& kind : kinds_)
        Log::Write(level_, kind.more == 0 ? kind.first : Format("{0} (and {1} more like it)", kind.first, kind.more));
}

// The pointer holds only until kinds_ next grows.
RepeatedErrors::Kind* RepeatedErrors::Find(std::string_view kind) {
    for (Kind& each : kinds_)
        if (each.name == kind) return &each;
    return nullptr;
}

} // namespace engine
