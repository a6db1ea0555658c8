/*
 * Turns a time into local-time text through one helper, with one pattern for labels and another
 * for file names. Both give 19 characters for four-digit years, well inside the 64-byte buffer; a
 * time that localtime_r cannot convert gives an empty string.
 */
#include "engine/storage/DateTimeText.h"

namespace engine {
namespace {

std::string FormatLocal(std::time_t time, const char* pattern) {
    std::tm local{};
    if (!::localtime_r(&time, &local)) return {};
    char text[64];
    size_t size = std::strftime(text, sizeof text, pattern, &local);
    return std::string(text, size);
}

} // namespace

std::string DateTimeText::LocalNow() { return Local(std::time(nullptr)); }

std::string DateTimeText::Local(std::time_t time) { return FormatLocal(time, "%Y-%m-%d %H:%M:%S"); }

std::string DateTimeText::LocalNowForFileName() { return LocalForFileName(std::time(nullptr)); }

std::string DateTimeText::LocalForFileName(std::time_t time) { return FormatLocal(time, "%Y-%m-%d_%H-%M-%S"); }

} // namespace engine
