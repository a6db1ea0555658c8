#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/device/Haptics.h"
#include "engine/device/RecordingHapticsBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/interface/AdsScreen.h"
#include "game/interface/UIScreens.h"
#include "game/interface/VibrationInitiator.h"
#include "tests/game/interface/SoundFixture.h"

namespace endscreens {

// A press and release on the button, which it takes only while shown and interactable.
inline void Click(engine::Button& button) {
    engine::PointerEventData click;
    button.OnPointerClick(click);
}

// The services the end screens call, ready to be heard and felt: sound with a clip for each
// screen sound, haptics switched on with a CollectionProgress palette, and a canvas with the
// screen manager and its raycaster. Screens are built inside `Build`'s construction scope.
class EndScreenFixture : public soundtest::SoundFixture {
protected:
    EndScreenFixture();
    ~EndScreenFixture() override;

    engine::GameObject& Child(const std::string& name, engine::GameObject* parent = nullptr);
    // Runs `build` in one construction scope, so the screens are created together, as the
    // scene builds them.
    void Build(const std::function<void()>& build);

    // The fake ad on a canvas of its own; call inside `Build`.
    AdsScreen& FakeAd();
    // Whether the screen sound of that name ("nextPhase", "nextEgg", "epicScreen",
    // "travelScreen") is playing now.
    bool Playing(const std::string& sound) const;
    int Haptics() const { return static_cast<int>(haptics.played().size()); }
    // Steps whole frames until `seconds` of real time have passed since the fixture was made,
    // so checks at points in time do not drift by a frame each.
    void StepTo(double seconds);
    bool HapticLoopRuns() const { return vibration->CurrentVibrationPallete() != nullptr; }

    double clockStart = 0;
    engine::RecordingHapticsBackend& haptics;
    VibrationInitiator* vibration = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GraphicRaycaster* raycaster = nullptr;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
};

} // namespace endscreens
