/*
 * Gives each test a fresh start and reads back what the game left behind. The constructor points
 * process-wide state (current preferences, data paths, first-launch flags, stash) at this test's
 * own folder and start values; the destructor lets go of the paths and the observer. The analytics
 * readers all go through AnalyticsLines, which flushes the shared writer and parses the file anew
 * on each call.
 */
#include "tests/game/support/GameTest.h"

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/FileWriter.h"
#include "game/core/CapsulePhaseLinksData.h"
#include "game/core/CrashPhaseLinksData.h"
#include "game/core/FoilPhaseLinksData.h"
#include "game/core/ModelSetData.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/StickersCollectionData.h"
#include "game/core/LaunchLevelCommand.h"
#include "game/core/Runtime.h"
#include "game/core/GameStash.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/QvManager.h"
#include "tests/game/support/TestPhase.h"

namespace gametest {

// The store can use the folder's path here because data is declared, and so built, before it.
GameTest::GameTest() : store(std::make_unique<engine::PreferenceStore>(data.path() / "prefs.json")) {
    engine::PreferenceStore::SetCurrent(store.get());
    engine::DataPaths::SetPersistentDataPath(data.path());
    engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA);
    Runtime::isFirstLaunch = true;
    LaunchLevelCommand::isFirstLaunchDetected = false;
    MoravelInternal::QvManager::Instance().Configure(PublisherSettings());
    TestPhase::Journal().clear();
    TestPhase::Observer() = nullptr;
    // What one test's level handed on must not reach the next test's.
    GameStash::set = nullptr;
    GameStash::newSet = nullptr;
    GameStash::newSetType = Unknown;
}

// This body runs before the members go; they are then destroyed in reverse order: world, store,
// and the folder last.
GameTest::~GameTest() {
    TestPhase::Observer() = nullptr;
    // The analytics lines still on their way land before their folder goes.
    engine::FileWriter::Shared().Flush();
    engine::DataPaths::SetPersistentDataPath({});
    engine::DataPaths::SetReadOnlyDataPath({});
}

// Asks the current store, not the member, so it sees what the game itself would read.
std::string GameTest::Stored(const std::string& key) const { return engine::PreferenceStore::Current().GetString(key); }

std::vector<nlohmann::json> GameTest::AnalyticsLines() const {
    // Lines still queued in the writer would otherwise be missing from the file.
    engine::FileWriter::Shared().Flush();
    std::vector<nlohmann::json> lines;
    std::ifstream in(data.path() / "analytics.jsonl");
    // A file that was never written gives an empty result, while a line that is not valid JSON
    // throws and so fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::vector<nlohmann::json> GameTest::Events(const std::string& event) const {
    std::vector<nlohmann::json> found;
    for (const auto& line : AnalyticsLines())
        if (line.value("event", "") == event) found.push_back(line["args"]);
    return found;
}

std::string GameTest::Errors() const {
    std::string errors;
    for (const engine::testing::LogLine& line : world.log())
        if (line.level == engine::LogLevel::Error) errors += line.text + "\n";
    return errors;
}

std::vector<nlohmann::json> GameTest::ChunkReports() const {
    std::vector<nlohmann::json> reports;
    for (const auto& line : AnalyticsLines()) {
        const std::string event = line["event"].get<std::string>();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (event.rfind("trackChunk", 0) == 0) reports.push_back(line);
    }
    return reports;
}

int GameTest::CountAnalytics(const std::string& event) const {
    int count = 0;
    for (const auto& line : AnalyticsLines())
        if (line.value("event", "") == event) ++count;
    return count;
}

// Each call makes new tables, so what one test fills in does not show up in another's system.
ModelSetSystem& CreateModelSetSystem() {
    auto& system = engine::GameObject::Create("ModelSetSystem").AddComponent<ModelSetSystem>();
    system.modelSetData = std::make_shared<ModelSetData>();
    system.stickersCollection = std::make_shared<StickersCollectionData>();
    system.foilPhaseData = std::make_shared<Code::Data::FoilPhaseLinksData>();
    system.crashPhaseData = std::make_shared<Code::Data::CrashPhaseLinksData>();
    system.capsulePhase = std::make_shared<Core::Data::CapsulePhaseLinksData>();
    return system;
}

} // namespace gametest
