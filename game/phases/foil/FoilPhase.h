#pragma once

#include "game/core/FoilPhaseLinksData.h"
#include "game/core/ILevelPhase.h"
#include "game/core/StepDispatcher.h"

// The level's foil step, its first: hosts the themed foil variant of the chosen set as its
// child, forwards the level-phase calls to it and relays its completion once. It reports the
// level start and the "Foil" chunk, preloads the next egg and starts the level's sticker loads.
// Not an IFoilPhase, so never picked as a variant itself. Its InitializeAsync does not preload.
class FoilPhase : public StepDispatcher<IFoilPhase, Code::Data::FoilPhaseLinksData> {
public:
    FoilPhase() : StepDispatcher(Ghosts, &Code::Data::FoilPhaseLinksData::foilPhases, "FoilPhase", "foil", "IFoilPhase") {}

    void Initialize(const LevelPhase& levelPhase) override;
    void Play() override;
    void End() override;

    static constexpr const char* chunkName = "Foil";
    static constexpr int chunkNumber = 1;

private:
    void ReportLevelStarted() const;
};
