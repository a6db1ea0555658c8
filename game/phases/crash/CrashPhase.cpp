#include "game/phases/crash/CrashPhase.h"

#include <optional>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/interface/Moravel.h"

void CrashPhase::Initialize(const LevelPhase& levelPhase) { CreateActivePhase(Host().ChooseRow(Rows()), levelPhase); }

engine::Sequence CrashPhase::InitializeAsync(std::shared_ptr<const LevelPhase> levelPhase) {
    // A copy of the row: the registry's list may change during the load.
    std::optional<PhaseTyped<ICrashPhase>> row;
    if (const PhaseTyped<ICrashPhase>* chosen = Host().ChooseRow(Rows())) row = *chosen;
    if (row) co_await row->LoadPhase();
    if (levelPhase) CreateActivePhase(row ? &*row : nullptr, *levelPhase);
}

void CrashPhase::CreateActivePhase(const PhaseTyped<ICrashPhase>* row, const LevelPhase& levelPhase) {
    activePhase = Host().Host(row, Rows(), transform());
    if (!activePhase) return;
    activePhase->Initialize(levelPhase);
    activePhase->OnComplete().Add(this, &CrashPhase::OnCompleteActivePhase);
}

void CrashPhase::OnCompleteActivePhase() {
    // Unsubscribed before the raise: the level ends this phase inside it, and a variant that
    // completes again from its End must not end the step twice.
    if (activePhase) activePhase->OnComplete().Remove(this, &CrashPhase::OnCompleteActivePhase);
    onComplete.Raise();
}

void CrashPhase::Play() {
    if (activePhase) activePhase->Play();
    else StartSequence(VariantHost<ICrashPhase>::CompleteNextFrame(onComplete));
    Moravel::trackChunkStarted(chunkName, chunkNumber);
    engine::Log::Info("chocolate chunk start");
}

void CrashPhase::End() {
    Moravel::trackChunkCompleted();
    engine::Log::Info("close chunk");
    if (activePhase) activePhase->End();
}

void CrashPhase::Clear() { engine::Destroy(gameObject()); }

void CrashPhase::HidePhases() {
    if (!phaseData) return;
    for (const auto& row : phaseData->crashPhases) row.HidePhase();
}
