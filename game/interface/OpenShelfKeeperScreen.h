#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ShelfKeeperView.h"
#include "game/interface/IScreenElement.h"
#include "game/interface/LoadedSprite.h"
#include "game/localization/LocalizationText.h"

// A new shelf keeper opened: its picture and name, and an accept button. The finish waits on
// IsEvaluating, true from the show until the hide has ended.
class OpenShelfKeeperScreen : public engine::Behaviour, public UI::IScreenElement {
public:
    static constexpr float kTitleDelay = 0.25f;
    static constexpr float kViewDelay = 0.25f;
    static constexpr float kBadgeDelay = 0.5f;
    static constexpr float kButtonDelay = 1.5f;

    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    void UpdateInformation(const ShelfKeeperView& shelfKeeperView);
    void ShowButton();
    void HideButton();
    bool IsEvaluating() const { return isEvaluating; }

    engine::Event<> OnAcceptButtonClick;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Text> titleTMP;
    engine::Ref<engine::RectTransform> unlockTransform;
    engine::Ref<engine::Image> viewImage;
    engine::Ref<Localization::LocalizationText> localizationTitle;

protected:
    void OnCreate() override;

private:
    void OnAccept();
    void SetTitleAlpha(float alpha);
    void SetPopScales(float scale);
    void KillPops();

    engine::Ref<engine::Transform> acceptButtonTransform;
    engine::Ref<engine::Transform> viewImageTransform;
    engine::Tween tweener;
    engine::Tween selectTweener;
    // The delayed pops of the last show; the next show or hide drops them.
    std::vector<engine::Tween> pops;
    LoadedSprite viewSprite;
    bool isEvaluating = false;
};
