#include "game/phases/crash/CrashPhase.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/sequence/Awaitables.h"
#include "game/core/GameStash.h"
#include "game/interface/Moravel.h"

void CrashPhase::Initialize(const LevelPhase& levelPhase) { CreateActivePhase(ChooseRow(), levelPhase); }

engine::Sequence CrashPhase::InitializeAsync(std::shared_ptr<const LevelPhase> levelPhase) {
    // A copy of the row: the registry's list may change during the load.
    std::optional<PhaseTyped<ICrashPhase>> row;
    if (const PhaseTyped<ICrashPhase>* chosen = ChooseRow()) row = *chosen;
    if (row) co_await row->LoadPhase();
    if (levelPhase) CreateActivePhase(row ? &*row : nullptr, *levelPhase);
}

const PhaseTyped<ICrashPhase>* CrashPhase::ChooseRow() const {
    if (!phaseData) {
        engine::Log::Error("CrashPhase: no crash phase registry; the crash step is skipped");
        return nullptr;
    }
    const auto& rows = phaseData->crashPhases;
    if (!GameStash::set) return PhaseTyped<ICrashPhase>::FirstOfType(rows, defaultSetType);
    const ModelSetType chosen = GameStash::set->setType;
    if (const auto* row = PhaseTyped<ICrashPhase>::FirstOfType(rows, chosen)) return row;
    // Asset data that misses a set: the default variant keeps the level playable.
    engine::Log::Error(engine::Format("CrashPhase: no crash phase row for set type {0}; the {1} row serves instead",
                                      ModelSetTypeName(chosen), ModelSetTypeName(defaultSetType)));
    return PhaseTyped<ICrashPhase>::FirstOfType(rows, defaultSetType);
}

void CrashPhase::CreateActivePhase(const PhaseTyped<ICrashPhase>* row, const LevelPhase& levelPhase) {
    std::shared_ptr<engine::ObjectTemplate> variant = row ? row->PhaseObject() : nullptr;
    if (variant && *variant) {
        engine::GameObject& created = engine::Instantiate(*variant, &transform());
        activePhase = created.GetComponent<ICrashPhase>();
        if (!activePhase) {
            engine::Log::Error(engine::Format("CrashPhase: the template '{0}' carries no ICrashPhase", variant->name));
            created.SetActive(false);
            engine::Destroy(created);
        }
    }
    if (!activePhase) {
        engine::Log::Error(engine::Format("CrashPhase: no usable crash phase row for set type {0} nor {1}; the crash step is skipped",
                                          GameStash::set ? ModelSetTypeName(GameStash::set->setType) : "(none chosen)",
                                          ModelSetTypeName(defaultSetType)));
        return;
    }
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
    else StartSequence(CompleteWithoutVariant());
    Moravel::trackChunkStarted(chunkName, chunkNumber);
    engine::Log::Info("chocolate chunk start");
}

// The level goes on as if the step had been played; a frame later, so that the launch has
// subscribed and returned from Play first.
engine::Sequence CrashPhase::CompleteWithoutVariant() {
    co_await engine::NextFrame();
    onComplete.Raise();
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
