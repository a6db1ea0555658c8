/*
 * Starts and ends the foil step of a level, passing the calls on to the active variant and
 * surrounding them with asset loads, log lines and tracking events. Play reports the level before
 * the chunk, and End closes the chunk before the variant is told to end.
 */
#include "game/phases/foil/FoilPhase.h"

#include <string>

#include "engine/log/Log.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "game/core/Runtime.h"
#include "game/interface/Moravel.h"

void FoilPhase::Initialize(const LevelPhase& levelPhase) {
    StepDispatcher::Initialize(levelPhase);
    ModelSetSystem::Instance()->PreloadNextEgg();
}

void FoilPhase::Play() {
    PlayActivePhase();
    ReportLevelStarted();
    Moravel::trackChunkStarted(chunkName, chunkNumber);
    engine::Log::Info("foil chunk start");
    Runtime::Instance()->CheckForBanner();
}

// Without a chosen set the default row played, so the level is reported under its type.
void FoilPhase::ReportLevelStarted() const {
    const std::string tag = ModelSetTypeName(GameStash::set ? GameStash::set->setType : defaultSetType);
    const int level = PlayerData::Instance()->globalLevel.Value();
    Moravel::trackLevelStarted(tag, level);
    engine::Log::Info("level started " + tag + ", " + std::to_string(level));
}

void FoilPhase::End() {
    ModelSetSystem::Instance()->LoadStickers();
    Moravel::trackChunkCompleted();
    engine::Log::Info("close chunk");
    // There may be no active variant here; the sticker load and the chunk report happen
    // regardless.
    if (activePhase) activePhase->End();
}
