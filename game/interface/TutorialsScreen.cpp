#include "game/interface/TutorialsScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

namespace UI {

void TutorialsScreen::InitializeTutorialScreens() {
    if (!tutorialScreens.empty()) return;
    for (ITutorialScreen* screen : GetComponentsInChildren<ITutorialScreen>(true)) tutorialScreens.emplace_back(screen);
}

void TutorialsScreen::Show(bool immediately) {
    tweener.Kill();
    gameObject().SetActive(true);
    if (immediately) {
        group->SetAlpha(1);
        return;
    }
    tweener = engine::UiTweens::Fade(*group, 1, kFadeDuration);
}

void TutorialsScreen::Hide(bool immediately) {
    tweener.Kill();
    if (immediately) {
        FinishHide();
        return;
    }
    HideTutorialScreens(false);
    tweener = engine::UiTweens::Fade(*group, 0, kFadeDuration);
    tweener.OnComplete([self = engine::Ref<TutorialsScreen>(this)] {
        if (self) self->FinishHide();
    });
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
