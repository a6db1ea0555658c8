#include "game/phases/capsule/CapsulePhase.h"

#include <optional>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/interface/Moravel.h"

void CapsulePhase::Initialize(const LevelPhase& levelPhase) {
    CreateActivePhase(Host().ChooseRow(Rows()), levelPhase);
}

engine::Sequence CapsulePhase::InitializeAsync(std::shared_ptr<const LevelPhase> levelPhase) {
    // A copy of the row: the registry's list may change during the load.
    std::optional<PhaseTyped<ICapsulePhase>> row;
    if (const PhaseTyped<ICapsulePhase>* chosen = Host().ChooseRow(Rows())) row = *chosen;
    if (row) co_await row->LoadPhase();
    if (levelPhase) CreateActivePhase(row ? &*row : nullptr, *levelPhase);
}

// All three subscriptions, also when built after a load: a refusal nobody relays would leave
// the level waiting for a completion that never comes.
void CapsulePhase::CreateActivePhase(const PhaseTyped<ICapsulePhase>* row, const LevelPhase& levelPhase) {
    activePhase = Host().Host(row, Rows(), transform());
    if (!activePhase) return;
    activePhase->Initialize(levelPhase);
    activePhase->OnEpicDiscard().Add(this, &CapsulePhase::OnEpicDiscardHandler);
    activePhase->OnComplete().Add(this, &CapsulePhase::OnCompleteActivePhase);
    activePhase->OnCapsuleOpened().Add(this, &CapsulePhase::OnCapsuleOpenedHandler);
}

void CapsulePhase::Play() {
    if (activePhase) activePhase->Play();
    else StartSequence(VariantHost<ICapsulePhase>::CompleteNextFrame(onComplete));
    Moravel::trackChunkStarted(chunkName, chunkNumber);
    engine::Log::Info("capsule chunk start");
}

void CapsulePhase::OnCapsuleOpenedHandler() { CloseChunk(); }

void CapsulePhase::CloseChunk() {
    Moravel::trackChunkCompleted();
    engine::Log::Info("chunk close");
}

void CapsulePhase::OnEpicDiscardHandler() { OnEpicDiscard.Raise(); }

void CapsulePhase::OnCompleteActivePhase() {
    // Unsubscribed before the raise: the level ends this step inside it, and a variant that
    // completes again from its End must not advance the level twice.
    if (activePhase) {
        activePhase->OnEpicDiscard().Remove(this, &CapsulePhase::OnEpicDiscardHandler);
        activePhase->OnComplete().Remove(this, &CapsulePhase::OnCompleteActivePhase);
        activePhase->OnCapsuleOpened().Remove(this, &CapsulePhase::OnCapsuleOpenedHandler);
    }
    onComplete.Raise();
}

void CapsulePhase::End() {
    if (activePhase) activePhase->End();
    // A skipped step never opened a capsule: its chunk closes as it ends.
    else CloseChunk();
}

void CapsulePhase::Clear() { engine::Destroy(gameObject()); }

void CapsulePhase::HidePhases() {
    if (!phaseData) return;
    for (const auto& row : phaseData->capsulePhases) row.HidePhase();
}
