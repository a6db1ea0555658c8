#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/interface/DebugScreen.h"

// A small button that opens the debug panel, or closes it when hideButton is set.
class DebugCallButton : public engine::Behaviour {
public:
    engine::Ref<DebugScreen> debugScreen;
    bool hideButton = false;
    engine::Ref<engine::Button> button;

protected:
    void OnCreate() override;

private:
    void OnClick();
};
