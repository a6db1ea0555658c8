/*
 * Animates a reward banner in and out and picks which set's banner object is active. Show and Hide
 * first stop whatever the previous call started, then either apply the end look at once or start
 * new tweens. InitializeSet touches only the banner objects, so it is called separately from Show.
 */
#include "game/interface/EpicToyScreen.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/interface/ScalePop.h"
#include "game/interface/Sound.h"

void EpicToyScreen::EpicToySet::Show() const {
    if (setObject) setObject->SetActive(true);
}

void EpicToyScreen::EpicToySet::Hide() const {
    if (setObject) setObject->SetActive(false);
}

void EpicToyScreen::OnCreate() {
    if (okButton) okButton->onClick.AddListener([this] { OnOkButtonClick.Raise(); }, this);
}

void EpicToyScreen::InitializeSet(ModelSetType setType) {
    // Hiding them all first leaves at most one banner on, whichever was shown before.
    for (const EpicToySet& set : toySets) set.Hide();
    if (const EpicToySet* shown = FindSet(setType)) shown->Show();
    else if (const EpicToySet* fallback = FindSet(Monsters)) fallback->Show();
    else engine::Log::Error("EpicToyScreen: no banner for set type " + ModelSetTypeName(setType) + " nor for Monsters");
}

const EpicToyScreen::EpicToySet* EpicToyScreen::FindSet(ModelSetType setType) const {
    for (const EpicToySet& set : toySets)
        if (set.setType == setType) return &set;
    return nullptr;
}

void EpicToyScreen::Show(bool immediately) {
    Sound::Instance()->EpicScreen();
    KillRunning();
    gameObject().SetActive(true);
    // A hide cut short may leave partial alphas and scale, so each show starts again from the
    // invisible look.
    ResetLook();
    if (immediately) {
        for (const auto& canvasGroup : group)
            if (canvasGroup) canvasGroup->SetAlpha(1);
        if (topPanelImage) topPanelImage->SetColor(engine::Color::white());
        if (topPanelInfo) topPanelInfo->transform().SetLocalScale(engine::Vector3::one());
        return;
    }
    if (topPanelImage) Keep(engine::UiTweens::FadeGraphic(*topPanelImage, 1, kFade));
    if (topPanelInfo) {
        Keep(UI::ScalePop::Play(topPanelInfo->transform(), 0.2f, 1, 0.1f));
    }
    // The second group, for example, starts at 1.4 s and is fully visible at 1.7 s.
    for (size_t i = 0; i < group.size() && i < kGroupDelays.size(); ++i)
        if (group[i]) Keep(engine::UiTweens::Fade(*group[i], 1, kFade).SetDelay(kGroupDelays[i]));
}

void EpicToyScreen::Hide(bool immediately) {
    KillRunning();
    if (immediately) {
        ResetLook();
        gameObject().SetActive(false);
        return;
    }
    if (topPanelImage) Keep(engine::UiTweens::FadeGraphic(*topPanelImage, 0, kFade));
    for (const auto& canvasGroup : group)
        if (canvasGroup) Keep(engine::UiTweens::Fade(*canvasGroup, 0, kFade));
    // The panel's 0.31 s outlasts the 0.3 s fades, so the object is switched off after they end.
    // Without a panel, an empty call of the same length keeps that timing.
    tweener = topPanelInfo ? engine::Tweens::Scale(topPanelInfo->transform(), 0, kPanelHide)
                           : engine::Tweens::DelayedCall(*this, kPanelHide, [] {});
    tweener.OnComplete([self = engine::Ref<EpicToyScreen>(this)] {
        if (self) self->gameObject().SetActive(false);
    });
}

void EpicToyScreen::ResetLook() {
    if (topPanelImage) topPanelImage->SetColor({1, 1, 1, 0});
    if (topPanelInfo) topPanelInfo->transform().SetLocalScale(engine::Vector3::zero());
    for (const auto& canvasGroup : group)
        if (canvasGroup) canvasGroup->SetAlpha(0);
}

void EpicToyScreen::KillRunning() {
    // This one matters most: its completion deactivates the object, so left running it would
    // switch off a screen shown again within 0.31 s.
    tweener.Kill();
    for (engine::Tween& tween : running) tween.Kill();
    running.clear();
}
