#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/sequence/Sequence.h"
#include "game/core/CrashPhaseLinksData.h"
#include "game/core/ILevelPhase.h"
#include "game/core/ModelSetType.h"
#include "game/core/VariantHost.h"

class LevelPhase;

// The level's crash step: hosts the themed crash variant of the chosen set as its child,
// forwards the level-phase calls to it, relays its completion once and reports the
// "Chocolate" chunk.
class CrashPhase : public engine::Behaviour, public ILevelPhase {
public:
    std::shared_ptr<Code::Data::CrashPhaseLinksData> phaseData;
    ModelSetType defaultSetType = Beach;
    engine::Ref<ICrashPhase> activePhase;

    engine::Transform& Transform() override { return transform(); }
    engine::Event<>& OnComplete() override { return onComplete; }
    void Initialize(const LevelPhase& levelPhase) override;
    void Play() override;
    void End() override;
    void Clear() override;

    int GetResult() const { return 100; }
    // Initialize, after waiting for the row's template to load; holds the record meanwhile.
    engine::Sequence InitializeAsync(std::shared_ptr<const LevelPhase> levelPhase);
    void HidePhases();

    static constexpr const char* chunkName = "Chocolate";
    static constexpr int chunkNumber = 2;

private:
    VariantHost<ICrashPhase> Host() const { return {"CrashPhase", "crash", "ICrashPhase", defaultSetType}; }
    const std::vector<PhaseTyped<ICrashPhase>>* Rows() const { return phaseData ? &phaseData->crashPhases : nullptr; }
    void CreateActivePhase(const PhaseTyped<ICrashPhase>* row, const LevelPhase& levelPhase);
    void OnCompleteActivePhase();

    engine::Event<> onComplete;
};
