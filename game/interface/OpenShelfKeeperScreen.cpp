/*
 * Runs the screen that presents a newly opened shelf keeper. UpdateInformation fills in the texts
 * and picture, Show resets the parts to invisible and reveals them in stages, and Hide fades the
 * group and switches the object off. tweener holds the group's fade, pops the staged reveals and
 * selectTweener the button's own pops. A press on accept raises OnAcceptButtonClick but does not
 * hide the screen.
 */
#include "game/interface/OpenShelfKeeperScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"
#include "game/interface/ButtonPop.h"
#include "game/interface/ScalePop.h"
#include "game/interface/ScreenFade.h"
#include "game/interface/Sound.h"
#include "game/interface/VibrationInitiator.h"

void OpenShelfKeeperScreen::OnCreate() {
    if (acceptButton) {
        acceptButton->onClick.AddListener(this, &OpenShelfKeeperScreen::OnAccept);
        acceptButtonTransform = &acceptButton->transform();
    }
    if (viewImage) viewImageTransform = &viewImage->transform();
}

void OpenShelfKeeperScreen::Show(bool immediately) {
    // A fade or pop left from an earlier show or hide would go on changing the values set below.
    tweener.Kill();
    KillPops();
    Sound::Instance()->TravelScreen();
    gameObject().SetActive(true);
    isEvaluating = true;
    // Hidden first in both modes, so a part whose delay is still running does not show at full
    // size.
    SetPopScales(0);
    SetTitleAlpha(0);
    if (immediately) {
        group->SetAlpha(1);
        SetPopScales(1);
        SetTitleAlpha(1);
        return;
    }
    tweener = engine::UiTweens::Fade(*group, 1, kFadeDuration);
    if (titleTMP) pops.push_back(engine::UiTweens::FadeGraphic(*titleTMP, 1, kFadeDuration).SetDelay(kTitleDelay));
    if (viewImageTransform) pops.push_back(UI::ScalePop::Play(*viewImageTransform, 0.2f, 1, 0.1f, kViewDelay));
    if (unlockTransform) pops.push_back(UI::ScalePop::Play(unlockTransform->transform(), 0.2f, 1, 0.1f, kBadgeDelay));
    // Last by a wide margin: the title and picture start at 0.25 s, the badge at 0.5 s and this at
    // 1.5 s.
    if (acceptButtonTransform) pops.push_back(UI::ScalePop::Play(*acceptButtonTransform, 0.2f, 1, 0.1f, kButtonDelay));
}

void OpenShelfKeeperScreen::Hide(bool immediately) {
    // Drops reveals that have not started: a hide 1 s after the show would otherwise let the
    // button pop in at 1.5 s.
    KillPops();
    UI::ScreenFade::Out(tweener, *this, *group, immediately, [this] {
        group->SetAlpha(0);
        isEvaluating = false;
        gameObject().SetActive(false);
    });
}

void OpenShelfKeeperScreen::UpdateInformation(const ShelfKeeperView& shelfKeeperView) {
    if (titleTMP) titleTMP->SetText(shelfKeeperView.keeperName + " room");
    if (viewImage) viewSprite.Show(*viewImage, shelfKeeperView.unlockSprite);
    if (localizationTitle) localizationTitle->SetKey(shelfKeeperView.LocalozationKeyUI());
}

void OpenShelfKeeperScreen::ShowButton() {
    if (acceptButton) UI::ButtonPop::In(selectTweener, *acceptButton, acceptButton->transform());
}

void OpenShelfKeeperScreen::HideButton() {
    if (acceptButton) UI::ButtonPop::Out(selectTweener, *acceptButton, acceptButton->transform());
}

void OpenShelfKeeperScreen::OnAccept() {
    VibrationInitiator::Instance()->QuickVibrate();
    Sound::Instance()->NextPhase();
    OnAcceptButtonClick.Raise();
}

void OpenShelfKeeperScreen::SetTitleAlpha(float alpha) {
    if (!titleTMP) return;
    // Only alpha changes, so the text keeps its colour.
    engine::Color color = titleTMP->color();
    color.a = alpha;
    titleTMP->SetColor(color);
}

void OpenShelfKeeperScreen::SetPopScales(float scale) {
    engine::Vector3 size = engine::Vector3::one() * scale;
    if (viewImageTransform) viewImageTransform->SetLocalScale(size);
    if (acceptButtonTransform) acceptButtonTransform->SetLocalScale(size);
    if (unlockTransform) unlockTransform->transform().SetLocalScale(size);
}

void OpenShelfKeeperScreen::KillPops() {
    for (engine::Tween& pop : pops) pop.Kill();
    pops.clear();
}
