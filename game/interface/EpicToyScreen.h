#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ModelSetType.h"
#include "game/interface/AdsMediator.h"
#include "game/interface/EpicSetView.h"
#include "game/interface/IScreenElement.h"

// The capsule held an epic toy: the set's banner, and the offer to watch an ad to keep it.
class EpicToyScreen : public engine::Behaviour, public UI::IScreenElement {
public:
    // One banner per set type.
    struct EpicToySet {
        ModelSetType setType = Monsters;
        engine::Ref<engine::GameObject> setObject;
        engine::Ref<EpicSetView> setView;

        void Show() const;
        void Hide() const;
    };

    // When the animated groups begin to fade in after a Show; the rest stay as they are.
    static constexpr std::array<float, 3> kGroupDelays{1.2f, 1.4f, 1.7f};
    static constexpr float kFade = 0.3f;
    static constexpr float kPanelHide = 0.31f;

    // Shows the banner of that set type, else the Monsters one, else none.
    void InitializeSet(ModelSetType setType);
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    ::AdsMediator* AdsMediator() const { return adsMediator.get(); }

    engine::Event<> OnOkButtonClick;
    std::vector<EpicToySet> toySets;
    std::vector<engine::Ref<engine::CanvasGroup>> group;
    engine::Ref<engine::Button> okButton;
    engine::Ref<::AdsMediator> adsMediator;
    engine::Ref<engine::Image> topPanelImage;
    engine::Ref<engine::RectTransform> topPanelInfo;

protected:
    void OnCreate() override;

private:
    const EpicToySet* FindSet(ModelSetType setType) const;
    void ResetLook();
    // Every tween a show or hide started; the next one kills them, so no late fade of an
    // earlier show lands on a later one.
    void KillRunning();
    void Keep(engine::Tween tween) { running.push_back(std::move(tween)); }

    engine::Tween tweener;
    std::vector<engine::Tween> running;
};
