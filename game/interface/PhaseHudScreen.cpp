/*
 * Fades a phase screen in and out and scales its info panel separately, with OnShown and OnHidden
 * as the points where a subclass adds its part.
 */
#include "game/interface/PhaseHudScreen.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameStash.h"
#include "game/interface/ScreenFade.h"

namespace UI {

void PhaseHudScreen::Show(bool immediately) {
    ScreenFade::In(tweener, *this, *group, immediately);
    // Starts from nothing and stays there under disableUI, while the screen still fades in and
    // OnShown still runs.
    SetPanelScale(0);
    if (!GameStash::disableUI) {
        if (immediately) SetPanelScale(1);
        else PopPanel();
    }
    OnShown();
}

// Not remembered: a later show or hide lets it run on.
void PhaseHudScreen::PopPanel() {
    if (!infoPanel) return;
    engine::Transform& panel = infoPanel->transform();
    // After 0.3 s it grows to 1.1 in 0.2 s, then settles to 1 in 0.1 s: 0.6 s in all.
    engine::Tweens::Scale(panel, kPanelOvershoot, kPanelGrowDuration)
        .SetDelay(kPanelPopDelay)
        .OnComplete([&panel] { engine::Tweens::Scale(panel, 1, kPanelSettleDuration); });
}

void PhaseHudScreen::Hide(bool immediately) {
    if (immediately) SetPanelScale(0);
    else if (infoPanel) engine::Tweens::Scale(infoPanel->transform(), 0, kFadeDuration);
    ScreenFade::Out(tweener, *this, *group, immediately, [this] {
        group->SetAlpha(0);
        gameObject().SetActive(false);
        // Runs last, once the object is inactive.
        OnHidden();
    });
}

void PhaseHudScreen::SetPanelScale(float scale) {
    if (infoPanel) infoPanel->transform().SetLocalScale(engine::Vector3::one() * scale);
}

} // namespace UI
