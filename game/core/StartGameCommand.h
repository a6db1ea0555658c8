/*
 * Declares a behaviour driven through ICommand: Register looks up what it refers to, then Execute
 * and Stop begin and halt the launch.
 */
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "game/core/ICommand.h"
#include "game/core/LevelsDatabase.h"
#include "game/core/LevelsSystem.h"

// Waits one frame, then asks Runtime to launch the level.
class StartGameCommand : public engine::Behaviour, public ICommand {
public:
    void Register() override;
    void Execute() override;
    void UpdateState() override {}
    void Stop() override;

    void TrackEventLevelStart();

private:
    engine::Sequence DelayedLaunchLevel();

    // Null until Register has found a database collection.
    std::shared_ptr<LevelsDatabase> levelsDatabase;
    engine::Ref<LevelsSystem> levelsSystem;
};
