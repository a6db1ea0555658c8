#include "game/interface/TemplateScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

namespace UI {

void TemplateScreen::Show(bool immediately) {
    tweener.Kill();
    gameObject().SetActive(true);
    if (immediately) {
        group->SetAlpha(1);
        return;
    }
    tweener = engine::UiTweens::Fade(*group, 1, kFadeDuration);
}

void TemplateScreen::Hide(bool immediately) {
    tweener.Kill();
    if (immediately) {
        group->SetAlpha(0);
        gameObject().SetActive(false);
        return;
    }
    tweener = engine::UiTweens::Fade(*group, 0, kFadeDuration);
    tweener.OnComplete([object = engine::Ref<engine::GameObject>(gameObject())] {
        if (object) object->SetActive(false);
    });
}

} // namespace UI
