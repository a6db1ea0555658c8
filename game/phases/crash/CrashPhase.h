#pragma once

#include "game/core/CrashPhaseLinksData.h"
#include "game/core/ILevelPhase.h"
#include "game/core/StepDispatcher.h"

// The level's crash step: hosts the themed crash variant of the chosen set as its child,
// forwards the level-phase calls to it, relays its completion once and reports the
// "Chocolate" chunk.
class CrashPhase : public StepDispatcher<ICrashPhase, Code::Data::CrashPhaseLinksData> {
public:
    CrashPhase() : StepDispatcher(Beach, &Code::Data::CrashPhaseLinksData::crashPhases, "CrashPhase", "crash", "ICrashPhase") {}

    void Play() override;
    void End() override;

    static constexpr const char* chunkName = "Chocolate";
    static constexpr int chunkNumber = 2;
};
