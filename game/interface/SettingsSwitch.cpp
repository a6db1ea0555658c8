/*
 * Draws a switch by fading its cover and sliding its knob, and gives derived switches a punch
 * effect and click registration. SettingsEnabled replaces the drawing under way, while the punch
 * has its own tween and keeps running through a redraw. ListenTo routes a button's clicks to the
 * derived OnClick.
 */
#include "game/interface/SettingsSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace UI {

void SettingsSwitch::SettingsEnabled(bool isSettingsOpened, float time) {
    if (!ImageOff || !objectMove || !circleOn || !circleOff) {
        engine::Log::Error(engine::Format("{0} on '{1}' lacks its cover, knob or marks; it is not drawn",
                                          engine::TypeNames::FullName(typeid(*this)), gameObject().name()));
        return;
    }
    KillDrawing();
    // The knob goes to the mark's anchored position, so moving a mark in the layout moves the end
    // of the slide.
    engine::RectTransform* target = isSettingsOpened ? circleOn.get() : circleOff.get();
    if (isSettingsOpened) {
        // The cover is deactivated only after it has faded out; the captured reference is tested
        // because it may be destroyed during the fade.
        coverFade = engine::UiTweens::FadeGraphic(*ImageOff, 0, time).OnComplete([cover = ImageOff] {
            if (cover) cover->gameObject().SetActive(false);
        });
    } else {
        // Activated before the fade, since an earlier switch to on may have deactivated it.
        ImageOff->gameObject().SetActive(true);
        coverFade = engine::UiTweens::FadeGraphic(*ImageOff, 1, time);
    }
    knobMove = engine::UiTweens::AnchorPos(*objectMove, target->anchoredPosition(), time);
}

void SettingsSwitch::Punch() {
    punch.Kill();
    // A punch killed midway leaves the scale wherever it was; starting from 1 keeps quick clicks
    // from adding up.
    transform().SetLocalScale(engine::Vector3::one());
    punch = engine::Tweens::PunchScale(transform(), engine::Vector3::one() * kPunch, kPunchDuration, kPunchVibrato,
                                       kPunchElasticity)
                .OnComplete([self = engine::Ref<SettingsSwitch>(this)] {
                    if (self) self->transform().SetLocalScale(engine::Vector3::one());
                });
}

void SettingsSwitch::ListenTo(engine::Button* button) {
    if (!button) {
        engine::Log::Error(engine::Format("{0} on '{1}' has no button to listen to",
                                          engine::TypeNames::FullName(typeid(*this)), gameObject().name()));
        return;
    }
    // Each call adds a listener, so one call per button is enough.
    button->onClick.AddListener(this, &SettingsSwitch::OnClick);
}

void SettingsSwitch::KillDrawing() {
    coverFade.Kill();
    knobMove.Kill();
}

} // namespace UI
