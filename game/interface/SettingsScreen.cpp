/*
 * Swaps between a gear button and a settings panel by fading their canvas groups. OnStart puts the
 * panel in its closed state and connects the buttons to OpenPanel and ClosePanel, which share one
 * tween for the panel, so the latest press wins.
 */
#include "game/interface/SettingsScreen.h"

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameStash.h"
#include "game/interface/VibrationInitiator.h"

namespace UI {

void SettingsScreen::OnStart() {
    // OpenPanel and ClosePanel use these members unchecked; the listeners are added only once all
    // of them are known to be set.
    if (!group || !groupButton || !settingsButton || !exitSettingsButton || !panelSettings) {
        engine::Log::Error(engine::Format("UI.SettingsScreen on '{0}' lacks its panel or buttons; it opens nothing",
                                          gameObject().name()));
        return;
    }
    isActive = false;
    group->SetAlpha(0);
    panelSettings->SetActive(false);
    settingsButton->onClick.AddListener(this, &SettingsScreen::OpenPanel);
    exitSettingsButton->onClick.AddListener(this, &SettingsScreen::ClosePanel);
}

// No panel is open once the screen is gone (a scene reload).
void SettingsScreen::OnDestroy() { isActive = false; }

void SettingsScreen::Show(bool immediately) {
    if (!GameStash::disableUI) gameObject().SetActive(true);
}

void SettingsScreen::Hide(bool immediately) {
    // Runs before the deactivation; it also clears isActive, which would otherwise stay true
    // behind a hidden screen.
    if (IsPanelOpen()) ClosePanel();
    gameObject().SetActive(false);
}

void SettingsScreen::OpenPanel() {
    // Also drops the completion of a closing fade, which would deactivate the panel just opened.
    tweener.Kill();
    isActive = true;
    settingsButton->gameObject().SetActive(false);
    panelSettings->SetActive(true);
    tweener = engine::UiTweens::Fade(*group, 1, kFadeDuration);
    VibrationInitiator::Instance()->QuickVibrate();
}

void SettingsScreen::ClosePanel() {
    tweener.Kill();
    // Cleared as the fade starts, while IsPanelOpen stays true until the fade ends and the panel
    // is deactivated.
    isActive = false;
    // Captures the two references, not this, and tests each, since either object may be gone by
    // then.
    tweener = engine::UiTweens::Fade(*group, 0, kFadeDuration).OnComplete([panel = panelSettings, group = group] {
        if (group) group->SetAlpha(0);
        if (panel) panel->SetActive(false);
    });
    settingsButton->gameObject().SetActive(true);
    gearFade.Kill();
    // The gear starts from transparent, so it fades in while the panel fades out.
    groupButton->SetAlpha(0);
    gearFade = engine::UiTweens::Fade(*groupButton, 1, kFadeDuration);
    VibrationInitiator::Instance()->QuickVibrate();
}

} // namespace UI
