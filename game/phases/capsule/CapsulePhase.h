#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/sequence/Sequence.h"
#include "game/core/CapsulePhaseLinksData.h"
#include "game/core/ILevelPhase.h"
#include "game/core/ModelSetType.h"
#include "game/core/VariantHost.h"

class LevelPhase;

// The level's capsule step: hosts the themed capsule variant of the chosen set as its child,
// forwards the level-phase calls to it, reports the "Capsule" chunk (closed when the capsule
// has opened) and relays the variant's completion once and its refusal of the epic toy. Not an
// ICapsulePhase, so never picked as a variant itself.
class CapsulePhase : public engine::Behaviour, public ILevelPhase {
public:
    // Raised whenever a hosted variant's toy is turned down: the level starts again.
    static inline engine::Event<> OnEpicDiscard;

    std::shared_ptr<Core::Data::CapsulePhaseLinksData> phaseData;
    ModelSetType defaultSetType = Beach;
    engine::Ref<ICapsulePhase> activePhase;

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

    // Subscribed to the hosted variant.
    void OnEpicDiscardHandler();
    void OnCompleteActivePhase();
    void OnCapsuleOpenedHandler();

    static constexpr const char* chunkName = "Capsule";
    static constexpr int chunkNumber = 3;

private:
    VariantHost<ICapsulePhase> Host() const { return {"CapsulePhase", "capsule", "ICapsulePhase", defaultSetType}; }
    const std::vector<PhaseTyped<ICapsulePhase>>* Rows() const {
        return phaseData ? &phaseData->capsulePhases : nullptr;
    }
    void CreateActivePhase(const PhaseTyped<ICapsulePhase>* row, const LevelPhase& levelPhase);
    void CloseChunk();

    engine::Event<> onComplete;
};
