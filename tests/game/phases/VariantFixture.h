#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/Haptics.h"
#include "engine/device/RecordingHapticsBackend.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetType.h"
#include "game/interface/InputHandler.h"
#include "game/interface/TutorialsScreen.h"
#include "game/interface/VibrationInitiator.h"
#include "tests/game/interface/ScreenCanvas.h"
#include "tests/game/interface/SoundFixture.h"

namespace phasetest {

// A tutorial overlay counting how often it is asked to show and to hide.
template <typename Overlay>
class CountingTutorial : public Overlay {
public:
    void Show(bool immediately) override {
        ++shows;
        Overlay::Show(immediately);
    }
    void Hide(bool immediately) override {
        ++hides;
        Overlay::Hide(immediately);
    }

    int shows = 0;
    int hides = 0;
};

// A child of `parent` at the local `position`, as a template lays out its parts.
engine::GameObject& Child(const std::string& name, engine::GameObject& parent, engine::Vector3 position = {});
// The process-wide flags a variant reads, back at their start values.
void ResetVariantFlags();
// The main camera rig, with its eye.
engine::Camera& CreateRig();
// The vibration initiator, active, with vibration switched on in the settings.
VibrationInitiator& CreateVibration();

// The tutorial host on `ui` (its screen put in `tutorials`) with the step's overlay named
// `overlayName` and a hand under it.
template <typename Overlay>
Overlay& CreateTutorialHost(gametest::ScreenCanvas& ui, const std::string& overlayName, UI::TutorialsScreen*& tutorials) {
    engine::GameObject& hostObject = ui.Child("Tutorials");
    tutorials = &hostObject.AddComponent<UI::TutorialsScreen>();
    tutorials->group = &hostObject.AddComponent<engine::CanvasGroup>();
    engine::GameObject& overlayObject = ui.Child(overlayName, &hostObject);
    auto& overlay = overlayObject.AddComponent<Overlay>();
    overlay.canvasGroup = &overlayObject.AddComponent<engine::CanvasGroup>();
    engine::GameObject& hand = ui.Child("Hand", &overlayObject);
    hand.AddComponent<engine::RectTransform>();
    overlay.hand = &hand;
    return overlay;
}

// What a variant finds in the main scene: the tutorial host with the step's overlay (named
// `overlayName`, a hand under it), the camera rig, haptics on and the vibration initiator. The
// step's sound service is the derived fixture's to build; Settle then finishes the set-up.
template <typename Overlay>
class VariantFixture : public soundtest::SoundFixture {
protected:
    explicit VariantFixture(const std::string& overlayName) : haptics(engine::Haptics::Reset()) {
        ResetVariantFlags();
        overlay = &CreateTutorialHost<CountingTutorial<Overlay>>(ui, overlayName, tutorials);
        ui.Close();
        rig = &CreateRig();
        vibration = &CreateVibration();
    }
    ~VariantFixture() override {
        ResetVariantFlags();
        engine::Haptics::Reset();
    }

    // One frame for the set-up to run, and a clean log.
    void Settle() {
        world.Step();
        world.ClearLog();
    }

    static void ChooseSet(ModelSetType type) {
        GameStash::set = std::make_shared<ModelSet>();
        GameStash::set->setType = type;
    }
    void Down() {
        pointer.delta = {};
        InputHandler::OnTouchDown.Raise(pointer);
    }
    bool OverlayShown() const { return overlay->gameObject().activeSelf(); }

    engine::RecordingHapticsBackend& haptics;
    gametest::ScreenCanvas ui;
    UI::TutorialsScreen* tutorials = nullptr;
    CountingTutorial<Overlay>* overlay = nullptr;
    engine::Camera* rig = nullptr;
    VibrationInitiator* vibration = nullptr;
    engine::PointerEventData pointer;
    int completions = 0;
};

} // namespace phasetest
