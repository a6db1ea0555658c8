#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/interface/IScreenElement.h"

namespace UI {

// A screen element that only fades its canvas group in and out: the pattern the others follow.
class TemplateScreen : public engine::Behaviour, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    engine::Ref<engine::CanvasGroup> group;

private:
    engine::Tween tweener;
};

} // namespace UI
