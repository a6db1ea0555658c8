/*
 * Moves the level being played to its next phase on a click, using the launch command looked up
 * once at creation.
 */
#include "game/interface/SkipPhaseButton.h"

#include "engine/core/GameObject.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "game/core/CommandInvoker.h"

void SkipPhaseButton::OnCreate() {
    button = GetComponent<engine::Button>();
    if (button)
        button->onClick.AddListener(this, &SkipPhaseButton::OnClick);
    else
        engine::Log::Error(engine::Format("SkipPhaseButton on '{0}' has no button", gameObject().name()));
    launchLevelCommand = CommandInvoker::Instance()->GetCommand<LaunchLevelCommand>();
}

void SkipPhaseButton::OnClick() {
    // The lookup in OnCreate may have found no command, so it is tested on each click.
    if (!launchLevelCommand) {
        engine::Log::Error("SkipPhaseButton: no level is being played; nothing to skip");
        return;
    }
    // In phase 0 a click does nothing, without a message.
    if (launchLevelCommand->PhaseId() != 0) launchLevelCommand->ToNextPhase();
}
