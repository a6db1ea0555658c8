#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

// The engine log. Every line goes to each sink in the order they were added; stderr is the
// default sink until one is added. A message is one line of text: its control characters and
// any bytes that are not UTF-8 reach every sink escaped, as \n, \r, \t, \xHH (C0, DEL and
// stray bytes) or \u00HH (C1); a backslash is written as it is.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Returns a token for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    // Whether lines also go to stderr (on by default).
    static void SetStderrEnabled(bool enabled);
};

} // namespace engine
