#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UI {

// The two-position look the settings panel's switches share: a cover image over the switch
// while it is off and a knob that slides between two marks.
class SettingsSwitch : public engine::Behaviour {
public:
    static constexpr float kFirstDrawTime = 0.01f;
    static constexpr float kClickDrawTime = 0.25f;
    static constexpr float kPunch = 0.2f;
    static constexpr float kPunchDuration = 0.2f;
    static constexpr int kPunchVibrato = 10;
    static constexpr float kPunchElasticity = 1;

    // Draws the switch on (true) or off over `time` seconds.
    virtual void SettingsEnabled(bool isSettingsOpened, float time);
    virtual void OnClick() = 0;

    engine::Ref<engine::Image> ImageOff;
    engine::Ref<engine::RectTransform> objectMove;
    engine::Ref<engine::RectTransform> circleOn;
    engine::Ref<engine::RectTransform> circleOff;

protected:
    // On the switch's own scale; back to 1 once it ends.
    void Punch();
    void ListenTo(engine::Button* button);

private:
    // A click during the previous drawing takes over from it: a cover fade left running would
    // switch the cover off under a switch just drawn off.
    void KillDrawing();

    engine::Tween coverFade;
    engine::Tween knobMove;
    engine::Tween punch;
};

} // namespace UI
