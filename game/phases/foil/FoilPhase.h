#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/sequence/Sequence.h"
#include "game/core/FoilPhaseLinksData.h"
#include "game/core/ILevelPhase.h"
#include "game/core/ModelSetType.h"
#include "game/core/VariantHost.h"

class LevelPhase;

// The level's foil step, its first: hosts the themed foil variant of the chosen set as its
// child, forwards the level-phase calls to it and relays its completion once. It reports the
// level start and the "Foil" chunk, preloads the next egg and starts the level's sticker loads.
// Not an IFoilPhase, so never picked as a variant itself.
class FoilPhase : public engine::Behaviour, public ILevelPhase {
public:
    std::shared_ptr<Code::Data::FoilPhaseLinksData> phaseData;
    ModelSetType defaultSetType = Ghosts;
    engine::Ref<IFoilPhase> activePhase;

    engine::Transform& Transform() override { return transform(); }
    engine::Event<>& OnComplete() override { return onComplete; }
    void Initialize(const LevelPhase& levelPhase) override;
    void Play() override;
    void End() override;
    void Clear() override;

    int GetResult() const { return 100; }
    // Initialize without the next egg's preload, after waiting for the row's template to load;
    // holds the record meanwhile.
    engine::Sequence InitializeAsync(std::shared_ptr<const LevelPhase> levelPhase);
    void HidePhases();

    static constexpr const char* chunkName = "Foil";
    static constexpr int chunkNumber = 1;

private:
    VariantHost<IFoilPhase> Host() const { return {"FoilPhase", "foil", "IFoilPhase", defaultSetType}; }
    const std::vector<PhaseTyped<IFoilPhase>>* Rows() const { return phaseData ? &phaseData->foilPhases : nullptr; }
    void CreateActivePhase(const PhaseTyped<IFoilPhase>* row, const LevelPhase& levelPhase);
    void OnCompleteActivePhase();
    void ReportLevelStarted() const;

    engine::Event<> onComplete;
};
