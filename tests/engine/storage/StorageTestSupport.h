/*
 * Gives storage tests a throwaway folder, a recorder for log lines and small helpers that read,
 * write, list and probe files. The two classes do their set-up in the constructor and their
 * clean-up in the destructor, so a test declares them as locals and scope does the rest. The free
 * functions keep no state between calls.
 */
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace engine::testing {

// A fresh folder under the test temp dir, removed with everything in it (read-only parts too).
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "storage-XXXXXX").string();
        // mkdtemp fills in the X's inside the buffer of pattern and returns null on failure, which
        // leaves path_ empty.
        if (char* made = ::mkdtemp(pattern.data())) path_ = made;
        EXPECT_FALSE(path_.empty()) << "mkdtemp failed for " << pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // The iterator enters a subfolder on the next increment, so setting 0700 first is what
        // lets it list that folder.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            ::chmod(it->path().c_str(), 0700);
        ::chmod(path_.c_str(), 0700);
        std::filesystem::remove_all(path_, ec);
    }
    // A copy's destructor would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Collects the log lines written while it lives.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture() {
        // The text arrives as a view, so it is copied into a string that outlives the call.
        token_ = Log::AddSink([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
    }
    ~LogCapture() { Log::RemoveSink(token_); }
    // The sink holds this object's address, so the object must stay where it was built.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Texts(LogLevel level) const {
        std::vector<std::string> texts;
        // Levels must be equal: asking for one level leaves out more severe lines too.
        for (const Line& line : lines_)
            if (line.level == level) texts.push_back(line.text);
        return texts;
    }
    size_t Count(LogLevel level) const { return Texts(level).size(); }
    void Clear() { lines_.clear(); }

private:
    int token_ = 0;
    std::vector<Line> lines_;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Names in `folder` that contain `part`.
inline std::vector<std::string> NamesContaining(const std::filesystem::path& folder, std::string_view part) {
    std::vector<std::string> names;
    // The order of the names is unspecified, and a missing folder throws.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.find(part) != std::string::npos) names.push_back(name);
    }
    return names;
}

// Whether `text` has the shape of `mask`: 'd' a digit, 'h' a lowercase hex digit, any other
// character itself.
inline bool MatchesMask(std::string_view text, std::string_view mask) {
    // Equal lengths keep mask[i] in range and make the match cover the whole text: "a3" fits "hd",
    // "a3f" does not.
    if (text.size() != mask.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool digit = c >= '0' && c <= '9';
        bool ok = mask[i] == 'd' ? digit : mask[i] == 'h' ? digit || (c >= 'a' && c <= 'f') : c == mask[i];
        if (!ok) return false;
    }
    return true;
}

// Root ignores permission bits, so a chmod cannot make a folder read-only for it.
inline bool CanWriteInto(const std::filesystem::path& folder) {
    // An existing file called probe would be truncated and removed.
    std::filesystem::path probe = folder / "probe";
    std::ofstream out(probe);
    bool wrote = static_cast<bool>(out);
    out.close();
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return wrote;
}

} // namespace engine::testing
