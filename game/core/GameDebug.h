#pragma once

#include "engine/core/Behaviour.h"

// Opens and closes the in-game log console: key C, or more than two fingers held (at most one
// toggle a second).
class GameDebug : public engine::Behaviour {
public:
    void Switch();

    // Follows the console while enabled.
    bool isShow = false;
    float lastTap = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnConsoleVisibilityChanged(bool visible);
};
