#include "engine/app/AppServices.h"

#include <malloc.h>

#include <chrono>

#include "engine/device/Network.h"
#include "engine/math/Random.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {
namespace {

// Without fast bins a free goes straight back to the bins. With them, a step's teardown leaves
// thousands of small chunks that the next large request consolidates at once, in whatever frame
// makes it: a step change paid a third of its time that way.
void FreeStraightBack() { mallopt(M_MXFAST, 0); }

} // namespace

AppServices::AppServices(const CommandLine& commandLine) {
    FreeStraightBack();
    if (!commandLine.dataDir.empty()) DataPaths::SetPersistentDataPath(commandLine.dataDir);
    preferences_ = std::make_unique<PreferenceStore>(DataPaths::persistentDataPath() / "prefs.json");
    // Saves land on the writer's thread: a frame never waits for the disk.
    preferences_->WriteBehind(&FileWriter::Shared());
    PreferenceStore::SetCurrent(preferences_.get());
    // Headless runs are reproducible: without a seed they still draw the same numbers.
    unsigned seed = commandLine.seed.value_or(
        commandLine.headless ? 1u : static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::InitState(seed);
    if (commandLine.offline) Network::SetReachability(NetworkReachability::NotReachable);
}

AppServices::~AppServices() {
    PreferenceStore::SetCurrent(nullptr);
    // Whatever else the game saved through the writer lands before the app is gone.
    FileWriter::Shared().Flush();
}

} // namespace engine
