/*
 * Runs a level as a chain of phases, where the completion of one creates the next. Execute loads
 * the phase list and calls InitializeCurrentPhase, which creates the phase at phaseId and
 * subscribes ToNextPhase to it; ToNextPhase ends that phase, raises phaseId and either repeats the
 * step or finishes the level. Ended phases stay in initializedPhases and are cleared together when
 * the level finishes or an epic is discarded. Register must come before Execute, as it fetches the
 * systems and the widget.
 */
#include "game/core/LaunchLevelCommand.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/sequence/Awaitables.h"
#include "game/core/Runtime.h"
#include "game/interface/Moravel.h"
#include "game/interface/UIScreens.h"
#include "game/phases/capsule/CapsulePhase.h"

void LaunchLevelCommand::Register() {
    levelsSystem = LevelsSystem::Instance();
    shelvesContainer = ShelvesContainer::Instance();
    initializedPhases.clear();
    levelProgressWidget = UI::UIScreens::Instance()->GetElement<UI::LevelProgressWidget>();
    // Through the object, so a handler left behind by a reloaded scene is skipped.
    CapsulePhase::OnEpicDiscard.Add(this, &LaunchLevelCommand::OnEpicDiscardHandler);
}

// Resets the state of one run but leaves phaseId alone; ToNextPhase and OnEpicDiscardHandler are
// what set it back to 0.
void LaunchLevelCommand::Execute() {
    gameObject().SetActive(true);
    isCompleted = false;
    isProgressWidgetInitialized = false;
    levelData = levelsSystem ? levelsSystem->CurrentLevelData() : nullptr;
    levelsPhases = levelData ? levelData->LevelPhases() : std::vector<std::shared_ptr<LevelPhase>>();
    widgetPhaseNumber = 0;
    if (Runtime::isFirstLaunch) {
        if (shelvesContainer) shelvesContainer->Hide();
    } else {
        StartSequence(DelayedHideShelves());
    }
    InitializeCurrentPhase();
}

engine::Sequence LaunchLevelCommand::DelayedHideShelves() {
    co_await engine::Wait(1);
    if (shelvesContainer) shelvesContainer->Hide();
}

void LaunchLevelCommand::InitializeCurrentPhase() {
    // An empty definition, or a launch stopped mid-level and executed again with another one.
    if (phaseId >= static_cast<int>(levelsPhases.size())) {
        engine::Log::Error(engine::Format("LaunchLevelCommand: the level definition has no phase {0} to play", phaseId));
        return;
    }
    // The widget is set up at the first phase that counts for it. With records marked no, yes,
    // yes, that happens at phase 1 with a total of 2, and finishing phases 1 and 2 moves it to 1
    // and then 2.
    if (!isProgressWidgetInitialized && RecordIsInWidget(phaseId)) {
        if (levelProgressWidget) levelProgressWidget->InitializeWidget(WidgetRecordCount(), 0);
        isProgressWidgetInitialized = true;
    }
    const std::shared_ptr<LevelPhase>& record = levelsPhases[phaseId];
    if (!record || !record->phase) {
        engine::Log::Error(engine::Format("LaunchLevelCommand: phase {0} of the level has no template; the level stops here", phaseId));
        return;
    }
    engine::GameObject& created = engine::Instantiate(record->phase);
    ILevelPhase* phase = created.GetComponent<ILevelPhase>();
    if (!phase) {
        engine::Log::Error(engine::Format(
            "LaunchLevelCommand: the template '{0}' carries no ILevelPhase; the level stops here", record->phase.name));
        engine::Destroy(created);
        return;
    }
    currentLevelPhase = phase;
    phase->Initialize(*record);
    // Subscribed before Play, so that a phase completing inside its own Play is still heard.
    phase->OnComplete().Add(this, &LaunchLevelCommand::ToNextPhase);
    // Listed before Play: a phase completing inside its own Play ends the level's later phases
    // (or the level itself) before Play returns, and must still be cleared with them, once.
    initializedPhases.emplace_back(phase);
    phase->Play();
    if (!isFirstLaunchDetected) {
        isFirstLaunchDetected = true;
        Moravel::trackAplicationLoaded();
        engine::Log::Info("Aplication loaded");
    }
}

void LaunchLevelCommand::ToNextPhase() {
    // A phase may report completion after the level is over; without this check it would raise
    // phaseId again and disturb the next run.
    if (isCompleted) return;
    if (currentLevelPhase) currentLevelPhase->End();
    phaseId += 1;
    if (phaseId < static_cast<int>(levelsPhases.size())) {
        InitializeCurrentPhase();
        if (RecordIsInWidget(phaseId - 1)) AdvanceWidget();
        return;
    }
    if (RecordIsInWidget(phaseId - 1)) AdvanceWidget();
    // The finish command's Execute runs now, while every phase object of the level exists.
    Runtime::Instance()->FinishGame();
    // Back to the first phase, since Execute does not reset the index.
    phaseId = 0;
    ClearInitializedPhases();
    isCompleted = true;
}

void LaunchLevelCommand::ClearInitializedPhases() {
    // The list is emptied before any Clear runs, so a call that comes back here finds nothing and
    // no phase is cleared twice. References whose object is already gone are skipped.
    std::vector<engine::Ref<ILevelPhase>> phases = std::move(initializedPhases);
    initializedPhases.clear();
    for (const auto& phase : phases)
        if (phase) phase->Clear();
}

// Abandons the level midway: the index and the phases are reset before StartGame, so a level
// launched from it begins at phase 0 with an empty list.
void LaunchLevelCommand::OnEpicDiscardHandler() {
    phaseId = 0;
    ClearInitializedPhases();
    Runtime::Instance()->StartGame();
}

void LaunchLevelCommand::Stop() {
    gameObject().SetActive(false); // also halts a DelayedHideShelves still waiting
}

bool LaunchLevelCommand::RecordIsInWidget(int index) const {
    return index >= 0 && index < static_cast<int>(levelsPhases.size()) && levelsPhases[index] &&
           levelsPhases[index]->isInWidget;
}

int LaunchLevelCommand::WidgetRecordCount() const {
    // Skips null records just as RecordIsInWidget does, so the total agrees with the steps
    // AdvanceWidget is called for.
    return static_cast<int>(std::ranges::count_if(levelsPhases, [](const auto& record) { return record && record->isInWidget; }));
}

void LaunchLevelCommand::AdvanceWidget() {
    widgetPhaseNumber += 1;
    if (levelProgressWidget) levelProgressWidget->UpdateWidget(widgetPhaseNumber);
}
