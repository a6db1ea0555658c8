#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"

// The fake rewarded ad: it comes in after a second with the placement as its title, offers a
// close button for a while and reports the reward unless closed first. Its waits are in game
// time. It sits on a canvas of its own, whose raycaster stays on while the main one is off.
class AdsScreen : public Singleton<AdsScreen> {
public:
    static constexpr float kComeInDelay = 1;
    static constexpr float kBeforeClose = 3;
    static constexpr float kCloseShown = 3;
    static constexpr float kFade = 0.3f;
    static constexpr float kAfterHide = 0.5f;

    // `resultCallback` gets true when the ad was watched to its end.
    void Show(const std::string& place, std::function<void(bool)> resultCallback);
    void Close();

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Button> close;
    engine::Ref<engine::GameObject> process;
    engine::Ref<engine::Text> title;

protected:
    void Setup() override;

private:
    engine::Sequence ShowSequence(std::string place);
    engine::Sequence HideSequence(bool result);
    void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);

    std::function<void(bool)> resultCallback;
    engine::SequenceHandle showSequence;
    engine::SequenceHandle hideSequence;
};
