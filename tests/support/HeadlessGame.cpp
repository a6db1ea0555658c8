/*
 * Runs the game binary as a child process on a temp folder and reads or edits the prefs.json there
 * between runs. The folder lives as long as the object, so what one run leaves behind is met by
 * the next, and a value saved before a run is there when it starts. Progress values lie under
 * "strings" as JSON text inside the JSON, plain ints directly under "ints".
 */
#include "tests/support/HeadlessGame.h"

#include <stdlib.h>

#include <chrono>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine::testing {

namespace fs = std::filesystem;

HeadlessGame::HeadlessGame(std::string binary) : binary_(std::move(binary)) {
    std::string pattern = (fs::path(::testing::TempDir()) / "toyeggs-game-XXXXXX").string();
    // mkdtemp writes the folder's final name over the X's in place, hence the mutable buffer.
    if (char* made = ::mkdtemp(pattern.data())) dataDir_ = made;
}

HeadlessGame::~HeadlessGame() {
    // With an error code passed, a failed removal cannot throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(dataDir_, ignored);
}

ChildResult HeadlessGame::Run(std::vector<std::string> limit, const std::string& script) const {
    std::vector<std::string> arguments{"--headless", "--data-dir", dataDir_.string()};
    arguments.insert(arguments.end(), limit.begin(), limit.end());
    if (!script.empty()) {
        // The unnamed stream closes at the end of this statement, so the script is on disk before
        // the child starts.
        std::ofstream(dataDir_ / "input.txt") << script;
        arguments.insert(arguments.end(), {"--input", (dataDir_ / "input.txt").string()});
    }
    return RunningChild(binary_, arguments).Finish(std::chrono::seconds(60));
}

std::optional<int> HeadlessGame::Saved(const std::string& key) const {
    nlohmann::json value = SavedValue(key);
    if (value.is_null()) return std::nullopt;
    return value.get<int>();
}

std::optional<int> HeadlessGame::PreferenceInt(const std::string& key) const {
    std::ifstream in(dataDir_ / "prefs.json");
    if (!in) return std::nullopt;
    nlohmann::json ints = nlohmann::json::parse(in).value("ints", nlohmann::json::object());
    if (!ints.contains(key)) return std::nullopt;
    return ints.at(key).get<int>();
}

nlohmann::json HeadlessGame::SavedValue(const std::string& key) const {
    std::ifstream in(dataDir_ / "prefs.json");
    if (!in) return nullptr;
    nlohmann::json strings = nlohmann::json::parse(in).value("strings", nlohmann::json::object());
    if (!strings.contains(key)) return nullptr;
    // The stored string is a JSON document itself, hence the second parse.
    return nlohmann::json::parse(strings.at(key).get<std::string>()).at("m_Value");
}

void HeadlessGame::Save(const std::string& key, const nlohmann::json& value) const {
    // The skeleton serves only the first save; an existing file replaces it whole, so its other
    // keys survive the rewrite.
    nlohmann::json prefs = {{"floats", nlohmann::json::object()}, {"ints", nlohmann::json::object()}};
    if (std::ifstream in(dataDir_ / "prefs.json"); in) prefs = nlohmann::json::parse(in);
    // Saving 3 stores the text {"m_Value":3,"m_Version":"1.0"} under the key, which SavedValue
    // unwraps to 3.
    prefs["strings"][key] = nlohmann::json{{"m_Version", "1.0"}, {"m_Value", value}}.dump();
    std::ofstream(dataDir_ / "prefs.json") << prefs.dump();
}

} // namespace engine::testing
