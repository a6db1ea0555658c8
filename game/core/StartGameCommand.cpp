/*
 * Launches a level through a one-frame sequence on the command's own object, which Execute
 * switches on and Stop switches off.
 */
#include "game/core/StartGameCommand.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/sequence/Awaitables.h"
#include "game/core/Database.h"
#include "game/core/PlayerData.h"
#include "game/core/Runtime.h"
#include "game/interface/Moravel.h"

void StartGameCommand::Register() {
    levelsSystem = LevelsSystem::Instance();
    // Without a collection, levelsDatabase keeps the value it had.
    if (const auto& collection = Database::Instance()->DatabaseCollection()) levelsDatabase = collection->levelDatabase;
}

void StartGameCommand::Execute() {
    // The object must be active before the sequence starts, since switching it off is what halts
    // the sequence.
    gameObject().SetActive(true);
    StartSequence(DelayedLaunchLevel());
}

engine::Sequence StartGameCommand::DelayedLaunchLevel() {
    co_await engine::NextFrame();
    Runtime::Instance()->LaunchLevel();
}

void StartGameCommand::Stop() {
    gameObject().SetActive(false); // also halts a DelayedLaunchLevel still waiting
}

void StartGameCommand::TrackEventLevelStart() {
    int level = PlayerData::Instance()->level.Value();
    engine::Log::Info("level_started " + std::to_string(level));
    Moravel::trackLevelStarted(level);
}
