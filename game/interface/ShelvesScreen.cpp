/*
 * Shows and hides the shelves screen through the shared fade and turns its three buttons into
 * events for its listeners. Each arrow has its own tween, so the two scale independently of each
 * other and of the screen's fade.
 */
#include "game/interface/ShelvesScreen.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/interface/ScreenFade.h"
#include "game/interface/Sound.h"
#include "game/interface/VibrationInitiator.h"

void ShelvesScreen::OnCreate() {
    // A button that is not set is skipped quietly; the others still work.
    if (acceptButton) acceptButton->onClick.AddListener(this, &ShelvesScreen::OnAccept);
    if (rightButton) rightButton->onClick.AddListener(this, &ShelvesScreen::OnRight);
    if (leftButton) leftButton->onClick.AddListener(this, &ShelvesScreen::OnLeft);
}

// The group has to be set before Show or Hide, as both dereference it unchecked.
void ShelvesScreen::Show(bool immediately) { UI::ScreenFade::In(tweener, *this, *group, immediately); }

void ShelvesScreen::Hide(bool immediately) {
    // Capturing this is fine for the animated path, because ScreenFade runs the call only while
    // this component exists.
    UI::ScreenFade::Out(tweener, *this, *group, immediately, [this] {
        // Needed when hiding immediately, where no fade has brought the alpha down; the next
        // animated Show then starts from 0.
        group->SetAlpha(0);
        gameObject().SetActive(false);
    });
}

void ShelvesScreen::ShowLeftButton(bool immediate) { ScaleArrow(leftButton, leftTweener, 1, immediate); }
void ShelvesScreen::HideLeftButton(bool immediate) { ScaleArrow(leftButton, leftTweener, 0, immediate); }
void ShelvesScreen::ShowRightButton(bool immediate) { ScaleArrow(rightButton, rightTweener, 1, immediate); }
void ShelvesScreen::HideRightButton(bool immediate) { ScaleArrow(rightButton, rightTweener, 0, immediate); }

void ShelvesScreen::ScaleArrow(const engine::Ref<engine::Button>& arrow, engine::Tween& running, float scale,
                               bool immediate) {
    // Killed before either branch, as a running tween would overwrite a scale set immediately.
    running.Kill();
    if (!arrow) return;
    // Scale 1 gives (1, 1, 1), the full arrow; 0 shrinks it to nothing.
    if (immediate) arrow->transform().SetLocalScale(engine::Vector3::one() * scale);
    else running = engine::Tweens::Scale(arrow->transform(), scale, kArrowScaleDuration);
}

// Vibration and sound come before the event, so they are started whatever the listeners do.
void ShelvesScreen::OnAccept() {
    VibrationInitiator::Instance()->QuickVibrate();
    Sound::Instance()->NextPhase();
    OnAcceptButtonClick.Raise();
}

void ShelvesScreen::OnLeft() {
    VibrationInitiator::Instance()->QuickVibrate();
    OnLeftButtonClick.Raise();
}

void ShelvesScreen::OnRight() {
    VibrationInitiator::Instance()->QuickVibrate();
    OnRightButtonClick.Raise();
}
