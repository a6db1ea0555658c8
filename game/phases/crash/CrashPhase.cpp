/*
 * Starts and ends the hosted crash variant and reports both to chunk tracking, closing the chunk
 * before the variant ends.
 */
#include "game/phases/crash/CrashPhase.h"

#include "engine/log/Log.h"
#include "game/interface/Moravel.h"

void CrashPhase::Play() {
    PlayActivePhase();
    Moravel::trackChunkStarted(chunkName, chunkNumber);
    engine::Log::Info("chocolate chunk start");
}

void CrashPhase::End() {
    Moravel::trackChunkCompleted();
    engine::Log::Info("close chunk");
    if (activePhase) activePhase->End();
}
