#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// A small debug button that loads the running scene again; the debug switches stay as they are.
class RestartButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;

protected:
    void OnCreate() override;

private:
    void OnClick();
};
