/*
 * Fades a room title's two texts through their alpha and sets the name, its colour and the second
 * line's key. Show starts the fade before it recolours the name, so the colour change has to carry
 * over the alpha of that moment.
 */
#include "game/collection/ShelfKeeperTitle.h"

#include "engine/tween/Tweens.h"

namespace {

void SetAlpha(engine::TextMesh& text, float alpha) {
    engine::Color color = text.color();
    color.a = alpha;
    text.SetColor(color);
}

// A fade started while another runs takes over from it, so a quick show after a hide ends shown.
void FadeText(engine::TextMesh* text, float alpha, float duration) {
    if (!text) return;
    // Killed before the duration is tested, so an instant change is not overwritten by a fade
    // still running.
    engine::Tweens::Kill(*text);
    if (duration <= 0) {
        SetAlpha(*text, alpha);
        return;
    }
    engine::Tweens::To<float>(
        *text, [text] { return text->color().a; }, [text](float a) { SetAlpha(*text, a); }, alpha, duration);
}

} // namespace

void ShelfKeeperTitle::Show(const ShelfKeeperView& keeperView, bool isOpen) {
    FadeTexts(1, kFadeDuration);
    if (engine::TextMesh* name = nameTMP.get()) {
        name->SetText(keeperView.keeperName);
        engine::Color color = isOpen ? openColor : closeColor;
        color.a = name->color().a; // the fade owns the alpha
        name->SetColor(color);
    }
    if (Localization::LocalizationText* title = localizationTitle.get()) title->SetKey(keeperView.LocalozationKeyKeeper());
}

// A duration of 0 makes FadeText set the alpha on the spot without a tween.
void ShelfKeeperTitle::Hide(bool immediate) { FadeTexts(0, immediate ? 0 : kFadeDuration); }

void ShelfKeeperTitle::FadeTexts(float alpha, float duration) {
    FadeText(nameTMP.get(), alpha, duration);
    FadeText(secondNameTMP.get(), alpha, duration);
}
