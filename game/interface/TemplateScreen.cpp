/*
 * Fades the canvas group in and out on one shared tween.
 */
#include "game/interface/TemplateScreen.h"

#include "engine/core/GameObject.h"
#include "game/interface/ScreenFade.h"

namespace UI {

void TemplateScreen::Show(bool immediately) { ScreenFade::In(tweener, *this, *group, immediately); }

void TemplateScreen::Hide(bool immediately) {
    ScreenFade::Out(tweener, *this, *group, immediately, [this] {
        // Run as the fade-out's callback, because switching the object off straight away would cut
        // the fade short.
        group->SetAlpha(0);
        gameObject().SetActive(false);
    });
}

} // namespace UI
