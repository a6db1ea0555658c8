#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"

namespace engine::testing {

// The shipped game run headless on a data folder of its own, removed afterwards.
class HeadlessGame {
public:
    explicit HeadlessGame(std::string binary);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    const std::filesystem::path& dataDir() const { return dataDir_; }

    // One run with its limit ("--frames", "120" or "--seconds", "2") and, unless empty, a
    // scripted input.
    ChildResult Run(std::vector<std::string> limit, const std::string& script = "") const;
    // The saved int of a progress key as the next start reads it; nullopt while never saved.
    std::optional<int> Saved(const std::string& key) const;
    // The saved value of a progress key, whatever its kind ("m_Value" of its wrapper); null
    // while never saved.
    nlohmann::json SavedValue(const std::string& key) const;
    // A plain int of the preference store (no wrapper); nullopt while never set.
    std::optional<int> PreferenceInt(const std::string& key) const;
    // Stores a progress value as the game's own wrapper would.
    void Save(const std::string& key, const nlohmann::json& value) const;

private:
    std::string binary_;
    std::filesystem::path dataDir_;
};

} // namespace engine::testing
