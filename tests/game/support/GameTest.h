#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/storage/PreferenceStore.h"
#include "tests/game/support/TempFolder.h"
#include "tests/support/World.h"

class ModelSetSystem;

namespace gametest {

// A headless world with its own data folder and preference store (current while the test
// runs), the shipped content data as the read-only folder, and the process-wide flags of the
// level road back at their start values.
class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    std::filesystem::path prefsFile() const { return data.path() / "prefs.json"; }
    std::string Stored(const std::string& key) const;
    // The lines of analytics.jsonl, parsed.
    std::vector<nlohmann::json> AnalyticsLines() const;
    // The arguments of each analytics line of `event`, in order.
    std::vector<nlohmann::json> Events(const std::string& event) const;
    int CountAnalytics(const std::string& event) const;
    // The analytics lines of the level chunks opened and closed.
    std::vector<nlohmann::json> ChunkReports() const;
    // The error lines logged, one a line; empty when none.
    std::string Errors() const;

    TempFolder data;
    std::unique_ptr<engine::PreferenceStore> store;
    engine::testing::World world;
};

// A model-set system with empty data and link tables, for the test to fill; made inside the
// caller's construction scope.
ModelSetSystem& CreateModelSetSystem();

} // namespace gametest
