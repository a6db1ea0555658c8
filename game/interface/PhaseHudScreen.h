#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/IScreenElement.h"

namespace UI {

// What every phase HUD shares: the screen fades in, then its info panel pops in; the panel
// stays out of sight under the debug "hide UI" switch.
class PhaseHudScreen : public engine::Behaviour, public IScreenElement {
public:
    static constexpr float kPanelPopDelay = 0.3f;
    static constexpr float kPanelGrowDuration = 0.2f;
    static constexpr float kPanelSettleDuration = 0.1f;
    static constexpr float kPanelOvershoot = 1.1f;

    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::RectTransform> infoPanel;

protected:
    // At the end of every Show, at once or animated.
    virtual void OnShown() {}
    // When the screen has gone: at once, or at the end of the fade.
    virtual void OnHidden() {}

private:
    void SetPanelScale(float scale);
    void PopPanel();

    engine::Tween tweener;
};

} // namespace UI
