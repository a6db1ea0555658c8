#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/interface/IScreenElement.h"

// Over the collection: accept goes on to the collection progress, the arrows move between
// shelf keepers. The arrows show and hide by scale alone; their objects stay active.
class ShelvesScreen : public engine::Behaviour, public UI::IScreenElement {
public:
    static constexpr float kArrowScaleDuration = 0.3f;

    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    void ShowLeftButton(bool immediate);
    void HideLeftButton(bool immediate);
    void ShowRightButton(bool immediate);
    void HideRightButton(bool immediate);

    engine::Event<> OnAcceptButtonClick;
    engine::Event<> OnLeftButtonClick;
    engine::Event<> OnRightButtonClick;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> rightButton;
    engine::Ref<engine::Button> leftButton;

protected:
    void OnCreate() override;

private:
    void OnAccept();
    void OnLeft();
    void OnRight();
    // A new scale replaces the arrow's running one.
    static void ScaleArrow(const engine::Ref<engine::Button>& arrow, engine::Tween& running, float scale, bool immediate);

    engine::Tween tweener;
    engine::Tween leftTweener;
    engine::Tween rightTweener;
};
