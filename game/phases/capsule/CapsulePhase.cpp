/*
 * Connects the hosted capsule variant to the level: it subscribes to the variant's events, starts
 * and ends it and reports the chunk around it. With a variant hosted, the chunk closes through its
 * opened event.
 */
#include "game/phases/capsule/CapsulePhase.h"

#include "engine/log/Log.h"
#include "game/interface/Moravel.h"

void CapsulePhase::Subscribe(ICapsulePhase& variant) {
    variant.OnEpicDiscard().Add(this, &CapsulePhase::OnEpicDiscardHandler);
    StepDispatcher::Subscribe(variant);
    variant.OnCapsuleOpened().Add(this, &CapsulePhase::OnCapsuleOpenedHandler);
}

// Must mirror Subscribe handler for handler, or a replaced variant would still reach this step.
void CapsulePhase::Unsubscribe(ICapsulePhase& variant) {
    variant.OnEpicDiscard().Remove(this, &CapsulePhase::OnEpicDiscardHandler);
    StepDispatcher::Unsubscribe(variant);
    variant.OnCapsuleOpened().Remove(this, &CapsulePhase::OnCapsuleOpenedHandler);
}

void CapsulePhase::Play() {
    PlayActivePhase();
    Moravel::trackChunkStarted(chunkName, chunkNumber);
    engine::Log::Info("capsule chunk start");
}

void CapsulePhase::OnCapsuleOpenedHandler() { CloseChunk(); }

void CapsulePhase::CloseChunk() {
    Moravel::trackChunkCompleted();
    engine::Log::Info("chunk close");
}

void CapsulePhase::OnEpicDiscardHandler() { OnEpicDiscard.Raise(); }

void CapsulePhase::End() {
    // The chunk is not closed here for a hosted variant, since its opened event does that; closing
    // twice would report it twice.
    if (activePhase) activePhase->End();
    // A skipped step never opened a capsule: its chunk closes as it ends.
    else CloseChunk();
}
