/*
 * Fades the host's own canvas group and passes a hide on to the overlays gathered so far, which
 * are none until one of the header's templated calls has filled the list.
 */
#include "game/interface/TutorialsScreen.h"

#include "engine/core/GameObject.h"
#include "game/interface/ScreenFade.h"

namespace UI {

void TutorialsScreen::InitializeTutorialScreens() {
    if (!tutorialScreens.empty()) return;
    for (ITutorialScreen* screen : GetComponentsInChildren<ITutorialScreen>(true)) tutorialScreens.emplace_back(screen);
}

void TutorialsScreen::Show(bool immediately) { ScreenFade::In(tweener, *this, *group, immediately); }

void TutorialsScreen::Hide(bool immediately) {
    // In a fade the overlays start leaving together with the host; FinishHide then hides them at
    // once, before the object is switched off.
    if (!immediately) HideTutorialScreens(false);
    ScreenFade::Out(tweener, *this, *group, immediately, [this] { FinishHide(); });
}

void TutorialsScreen::FinishHide() {
    group->SetAlpha(0);
    HideTutorialScreens(true);
    gameObject().SetActive(false);
}

void TutorialsScreen::HideTutorialScreens(bool immediately) const {
    for (const auto& screen : tutorialScreens)
        if (screen) screen->Hide(immediately);
}

} // namespace UI
