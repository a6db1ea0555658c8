#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/LaunchLevelCommand.h"

// A small debug button that ends the current level phase and goes on to the next one, or to
// the finish after the last. It does nothing at the level's first phase.
class SkipPhaseButton : public engine::Behaviour {
public:
    engine::Ref<LaunchLevelCommand> launchLevelCommand;
    engine::Ref<engine::Button> button;

protected:
    void OnCreate() override;

private:
    void OnClick();
};
