#include "game/core/Runtime.h"

#include "engine/core/Application.h"
#include "engine/render/Shader.h"
#include "game/collection/FinishGameCommand.h"
#include "game/collection/FinishGameCommandLinear.h"
#include "game/core/CommandInvoker.h"
#include "game/core/GameStash.h"
#include "game/core/LaunchLevelCommand.h"
#include "game/core/PlayerData.h"
#include "game/core/StartGameCommand.h"
#include "game/interface/Moravel.h"

void Runtime::Setup() {
    engine::Application::SetTargetFrameRate(60);
    // The debug switch reaches the shaders here, so a change shows from the next scene load.
    engine::Shader::SetGlobalFloat("_UseGreen", GameStash::useGreen ? 1.0f : 0.0f);
}

void Runtime::StartGame() { CommandInvoker::Instance()->ExecuteCommand<StartGameCommand>(true); }

void Runtime::LaunchLevel() {
    CommandInvoker::Instance()->ExecuteCommand<LaunchLevelCommand>(true);
    // Only now: the first phase is set up and played while it still reads true.
    isFirstLaunch = false;
}

void Runtime::FinishGame() {
    if (Moravel::gameConfig().completeFullKeeper == 1)
        CommandInvoker::Instance()->ExecuteCommand<FinishGameCommandLinear>(true);
    else
        CommandInvoker::Instance()->ExecuteCommand<FinishGameCommand>(true);
}

void Runtime::CheckForBanner() {
    if (PlayerData::Instance()->globalLevel.Value() > 2 && Moravel::gameConfig().bannerActive == 1)
        Moravel::showBanner();
}
