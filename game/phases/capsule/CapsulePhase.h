#pragma once

#include "engine/event/Event.h"
#include "game/core/CapsulePhaseLinksData.h"
#include "game/core/ILevelPhase.h"
#include "game/core/StepDispatcher.h"

// The level's capsule step: hosts the themed capsule variant of the chosen set as its child,
// forwards the level-phase calls to it, reports the "Capsule" chunk (closed when the capsule
// has opened) and relays the variant's completion once and its refusal of the epic toy. Not an
// ICapsulePhase, so never picked as a variant itself.
class CapsulePhase : public StepDispatcher<ICapsulePhase, Core::Data::CapsulePhaseLinksData> {
public:
    // Raised whenever a hosted variant's toy is turned down: the level starts again.
    static inline engine::Event<> OnEpicDiscard;

    CapsulePhase()
        : StepDispatcher(Beach, &Core::Data::CapsulePhaseLinksData::capsulePhases, "CapsulePhase", "capsule",
                         "ICapsulePhase") {}

    void Play() override;
    void End() override;

    // Subscribed to the hosted variant.
    void OnEpicDiscardHandler();
    void OnCapsuleOpenedHandler();

    static constexpr const char* chunkName = "Capsule";
    static constexpr int chunkNumber = 3;

protected:
    // All three events, also for a variant built after a load: a refusal nobody relays would
    // leave the level waiting for a completion that never comes.
    void Subscribe(ICapsulePhase& variant) override;
    void Unsubscribe(ICapsulePhase& variant) override;

private:
    void CloseChunk();
};
