#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/interface/IScreenElement.h"

namespace UI {

// The HUD's gear button and the settings panel it opens. While the panel is open, isActive
// tells the egg chooser to leave the player's presses alone.
class SettingsScreen : public engine::Behaviour, public IScreenElement {
public:
    static inline bool isActive = false;

    // Shows the gear (no fade), unless the debug switch hides the UI; the panel stays as it was.
    void Show(bool immediately) override;
    // Closes an open panel, animated, and deactivates the screen at once.
    void Hide(bool immediately) override;

    bool IsPanelOpen() const { return panelSettings && panelSettings->activeSelf(); }

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::CanvasGroup> groupButton;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> exitSettingsButton;
    engine::Ref<engine::GameObject> panelSettings;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OpenPanel();
    void ClosePanel();

    engine::Tween tweener;
    engine::Tween gearFade;
};

} // namespace UI
