/*
 * Logs the exception being handled as a single error line.
 */
#include "engine/log/LoggedCall.h"

#include <exception>

#include "engine/log/Log.h"

namespace engine {

void LogCurrentException(std::string_view where) {
    std::string line = "Exception in " + std::string(where);
    try {
        // Rethrown to recover its type; with none being handled, this would terminate the program.
        throw;
    } catch (const std::exception& e) {
        line += ": ";
        line += e.what();
    } catch (...) {
    }
    Log::Error(line);
}

} // namespace engine
