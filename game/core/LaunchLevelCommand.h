#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "game/collection/ShelvesContainer.h"
#include "game/core/ICommand.h"
#include "game/core/ILevelPhase.h"
#include "game/core/LevelData.h"
#include "game/core/LevelsSystem.h"
#include "game/interface/LevelProgressWidget.h"

// Plays one level: creates each phase of the saved level's definition in turn, drives it
// through ILevelPhase, keeps the progress widget in step and hands over to the finish.
class LaunchLevelCommand : public engine::Behaviour, public ICommand {
public:
    // Set once the first phase of the process has been created.
    static inline bool isFirstLaunchDetected = false;

    void Register() override;
    void Execute() override;
    void UpdateState() override {}
    void Stop() override;

    // Ends the current phase and goes on; every created phase's OnComplete calls it.
    void ToNextPhase();
    int PhaseId() const { return phaseId; }

private:
    void OnEpicDiscardHandler();
    void InitializeCurrentPhase();
    void ClearInitializedPhases();
    engine::Sequence DelayedHideShelves();
    bool RecordIsInWidget(int index) const;
    int WidgetRecordCount() const;
    void AdvanceWidget();

    std::shared_ptr<LevelData> levelData;
    engine::Ref<ILevelPhase> currentLevelPhase;
    engine::Ref<LevelsSystem> levelsSystem;
    std::vector<std::shared_ptr<LevelPhase>> levelsPhases;
    engine::Ref<ShelvesContainer> shelvesContainer;
    engine::Ref<UI::LevelProgressWidget> levelProgressWidget;
    int phaseId = 0;
    std::vector<engine::Ref<ILevelPhase>> initializedPhases;
    bool isProgressWidgetInitialized = false;
    int widgetPhaseNumber = 0;
    bool isCompleted = false;
};
