#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/interface/IScreenElement.h"

// The one failure banner: it fades in above its siblings, stays 2 s of real time and fades out.
// The fades run on game time, the wait on real time, so it also goes while the game is paused.
class PopupMessage : public engine::Behaviour, public UI::IScreenElement {
public:
    static constexpr float kFadeInDuration = 0.2f;
    static constexpr float kFadeOutDuration = 0.3f;
    static constexpr float kShownSeconds = 2;

    // The banner's own text shows, whatever `message` says.
    void Show(const std::string& message);
    // A literal would otherwise pick Show(bool).
    void Show(const char* message) { Show(std::string(message)); }
    // At once, either kills a running fade: one left to run would undo the switch.
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    engine::Ref<engine::CanvasGroup> group;

private:
    engine::Sequence HideAfterDelay();

    engine::Tween tweener;
    engine::SequenceHandle routine;
};
