#include "engine/log/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct SinkEntry {
    int token;
    Log::Sink sink;
};

// Loads finish on a worker thread, so lines may come from there too.
struct LogState {
    std::recursive_mutex mutex;
    // Replaced, never changed: a line being written keeps the list it started with.
    std::shared_ptr<const std::vector<SinkEntry>> sinks = std::make_shared<const std::vector<SinkEntry>>();
    int nextToken = 1;
    bool toStderr = true;
};

LogState& State() {
    static LogState state;
    return state;
}

// The length of the well-formed UTF-8 sequence of two or more bytes at `at`, or 0.
size_t Utf8SequenceLength(std::string_view text, size_t at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    if (length == 0 || at + length > text.size()) return 0;
    // The second byte's range also rules out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = at + 2; i < at + length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

struct Character {
    size_t length;
    bool escaped;
};

// Control characters (C0, DEL and C1) and bytes that are not UTF-8 are escaped; the rest of
// UTF-8 text is not.
Character ClassifyAt(std::string_view text, size_t at) {
    unsigned char c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) return {1, c < 0x20 || c == 0x7F};
    size_t length = Utf8SequenceLength(text, at);
    if (length == 0) return {1, true};
    bool c1 = c == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0;
    return {length, c1};
}

void AppendEscape(std::string& out, std::string_view text, size_t at, size_t length) {
    static constexpr char kHex[] = "0123456789abcdef";
    unsigned char c = static_cast<unsigned char>(text[at]);
    if (length == 2) {
        unsigned char point = static_cast<unsigned char>(text[at + 1]);  // U+0080 to U+009F
        out += {'\\', 'u', '0', '0', kHex[point >> 4], kHex[point & 0xF]};
        return;
    }
    switch (c) {
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default: out += {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]}; break;
    }
}

// Text from outside (keys, names, bytes quoted by a parser) must neither start a line of its
// own nor reach a terminal as an escape: the escaped form of `text` goes into `out`, and
// false (nothing written) when it needs none.
bool EscapeControls(std::string_view text, std::string& out) {
    bool any = false;
    for (size_t at = 0; at < text.size();) {
        Character character = ClassifyAt(text, at);
        if (character.escaped && !any) {
            out.assign(text.substr(0, at));
            any = true;
        }
        if (character.escaped) AppendEscape(out, text, at, character.length);
        else if (any) out.append(text.substr(at, character.length));
        at += character.length;
    }
    return any;
}

} // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    }
    return "Info";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    std::string escaped;
    if (EscapeControls(message, escaped)) message = escaped;
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.toStderr) {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level).data(), static_cast<int>(message.size()),
                     message.data());
    }
    // A sink may add or remove sinks; it sees the list as it stood.
    const std::shared_ptr<const std::vector<SinkEntry>> sinks = state.sinks;
    for (const auto& entry : *sinks) entry.sink(level, message);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    int token = state.nextToken++;
    auto sinks = std::make_shared<std::vector<SinkEntry>>(*state.sinks);
    sinks->push_back({token, std::move(sink)});
    state.sinks = std::move(sinks);
    return token;
}

void Log::RemoveSink(int token) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    auto sinks = std::make_shared<std::vector<SinkEntry>>(*state.sinks);
    std::erase_if(*sinks, [token](const SinkEntry& e) { return e.token == token; });
    state.sinks = std::move(sinks);
}

void Log::SetStderrEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.toStderr = enabled;
}

} // namespace engine
