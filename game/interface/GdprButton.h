#pragma once

#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "game/interface/SettingsSwitch.h"

// The consent switch of the settings panel: a tap revokes the consent given to the
// publisher's services. It is there only where the publisher says consent applies.
class GdprButton : public UI::SettingsSwitch {
public:
    static constexpr float kClickGuard = 0.4f;
    // The facade tells nothing of the consent itself, so the switch always shows it given.
    static constexpr bool kDisplayState = true;

    // Hides the button, and draws nothing, unless consent applies to the player.
    void SettingsEnabled(bool isSettingsOpened, float time) override;
    void OnClick() override;

    engine::Ref<engine::Button> thisButton;
    bool isClicked = false;

protected:
    void OnStart() override;
    // The guard's wait stops with the panel; it must not keep the switch locked once reopened.
    void OnDisable() override;

private:
    engine::Sequence ClickGuard();
};
