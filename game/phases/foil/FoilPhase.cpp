#include "game/phases/foil/FoilPhase.h"

#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "game/core/Runtime.h"
#include "game/interface/Moravel.h"

void FoilPhase::Initialize(const LevelPhase& levelPhase) {
    CreateActivePhase(Host().ChooseRow(Rows()), levelPhase);
    ModelSetSystem::Instance()->PreloadNextEgg();
}

engine::Sequence FoilPhase::InitializeAsync(std::shared_ptr<const LevelPhase> levelPhase) {
    // A copy of the row: the registry's list may change during the load.
    std::optional<PhaseTyped<IFoilPhase>> row;
    if (const PhaseTyped<IFoilPhase>* chosen = Host().ChooseRow(Rows())) row = *chosen;
    if (row) co_await row->LoadPhase();
    if (levelPhase) CreateActivePhase(row ? &*row : nullptr, *levelPhase);
}

void FoilPhase::CreateActivePhase(const PhaseTyped<IFoilPhase>* row, const LevelPhase& levelPhase) {
    activePhase = Host().Host(row, Rows(), transform());
    if (!activePhase) return;
    activePhase->Initialize(levelPhase);
    activePhase->OnComplete().Add(this, &FoilPhase::OnCompleteActivePhase);
}

void FoilPhase::OnCompleteActivePhase() {
    // Unsubscribed before the raise: the level ends this phase inside it, and a variant that
    // keeps raising its completion once complete must advance the level only once.
    if (activePhase) activePhase->OnComplete().Remove(this, &FoilPhase::OnCompleteActivePhase);
    onComplete.Raise();
}

void FoilPhase::Play() {
    if (activePhase) activePhase->Play();
    else StartSequence(VariantHost<IFoilPhase>::CompleteNextFrame(onComplete));
    ReportLevelStarted();
    Moravel::trackChunkStarted(chunkName, chunkNumber);
    engine::Log::Info("foil chunk start");
    Runtime::Instance()->CheckForBanner();
}

// Without a chosen set the default row played, so the level is reported under its type.
void FoilPhase::ReportLevelStarted() const {
    const std::string tag = ModelSetTypeName(GameStash::set ? GameStash::set->setType : defaultSetType);
    const int level = PlayerData::Instance()->globalLevel.Value();
    Moravel::trackLevelStarted(tag, level);
    engine::Log::Info("level started " + tag + ", " + std::to_string(level));
}

void FoilPhase::End() {
    ModelSetSystem::Instance()->LoadStickers();
    Moravel::trackChunkCompleted();
    engine::Log::Info("close chunk");
    if (activePhase) activePhase->End();
}

void FoilPhase::Clear() { engine::Destroy(gameObject()); }

void FoilPhase::HidePhases() {
    if (!phaseData) return;
    for (const auto& row : phaseData->foilPhases) row.HidePhase();
}
