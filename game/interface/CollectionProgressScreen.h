#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetData.h"
#include "game/interface/AdsMediator.h"
#include "game/interface/IScreenElement.h"
#include "game/interface/LoadedSprite.h"
#include "game/interface/PointerDetecter.h"

// After the shelves: the picture of the next set fills from the progress it had before this
// level to the progress it has now. A full picture unlocks the set, to be claimed (through a
// rewarded ad when the remote configuration asks); otherwise a tap goes on.
class CollectionProgressScreen : public engine::Behaviour, public UI::IScreenElement {
public:
    static constexpr float kBeforeFill = 0.5f;
    static constexpr float kFillDuration = 0.5f;
    static constexpr const char* kNewCollectionPlacement = "ad_rewarded_new_collection";

    struct Periods {
        float from = 0;
        float to = 0;
        // None when the collection has fewer than two sets or none is unlocked yet.
        std::shared_ptr<ModelSet> target;
    };

    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    // Starts the progress animation, in place of one running.
    void UpdateProgress();
    // The progress toward the set after the highest one unlocked before level `level`, before
    // and after it; logs from + " -> " + to.
    Periods CalculatePeriods(int level) const;

    engine::Event<> OnOkButtonClick;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Button> okButton;
    engine::Ref<AdsMediator> adsMediator;
    engine::Ref<engine::Image> closedImage;
    engine::Ref<engine::Image> openedImage;
    engine::Ref<engine::RectTransform> ingredientInfoRT;
    engine::Ref<engine::RectTransform> ingredientProgressRT;
    engine::Ref<engine::Text> openProgressTMP;
    engine::Ref<engine::Image> shine;
    engine::Ref<PointerDetecter> pointerDetecter;
    engine::Ref<engine::Text> tapToContinueTMP;
    float delayAfterFill = 1;
    int secondCollectionLevel = 0;
    int lastCollectionLevel = 100;
    std::shared_ptr<ModelSetData> modelSetData;

protected:
    void OnCreate() override;
    // A screen put away during its fill takes its haptic loop with it: the loop is no one
    // else's to stop.
    void OnDisable() override;

private:
    engine::Sequence ProgressSequence();
    void DisplayFill(float value);
    void SetTapToContinue(bool on);
    void ShowPictures(const ModelSet& target);
    void PlayUnlockEffect();
    void ShowClaimButton();
    void OfferClaim();
    void OnOfferResult(AdsMediator::ResultMediator result);
    void OnClaim();
    static void SetShown(engine::Component* component, bool shown);

    void StartFillHaptics();
    void StopFillHaptics();

    engine::Tween tweener;
    engine::SequenceHandle progressSequence;
    LoadedSprite closedSprite;
    LoadedSprite openedSprite;
    bool fillHapticsOn = false;
};
