/*
 * Prepares sound, haptics and a canvas for the end screen tests and gives them helpers to build
 * screens, move time and hear sounds. The constructor sets up the services, then a test calls
 * Build, which makes the canvas before running the given callback, so objects made there with
 * Child hang under it by default.
 */
#include "tests/game/interface/EndScreenFixture.h"

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "game/core/PlayerData.h"

namespace endscreens {

EndScreenFixture::EndScreenFixture() : haptics(engine::Haptics::Reset()) {
    for (const char* name : {"nextPhase", "nextEgg", "epicScreen", "travelScreen"}) clips[name] = Clip(name, 0.2f);
    BuildSound(8, [this](Sound& sound) {
        sound.uISounds.nextPhase = Group("nextPhase", {clips["nextPhase"]});
        sound.uISounds.nextEgg = Group("nextEgg", {clips["nextEgg"]});
        sound.uISounds.epicScreen = Group("epicScreen", {clips["epicScreen"]});
        sound.uISounds.travelScreen = Group("travelScreen", {clips["travelScreen"]});
    });
    {
        engine::ConstructionScope scope;
        vibration = &engine::GameObject::Create("Vibration").AddComponent<VibrationInitiator>();
        vibration->isActive = true;
        VibrationInitiator::VibrationPallete pallete;
        pallete.vibrationPalleteType = VibrationInitiator::VibrationPalleteType::CollectionProgress;
        vibration->vibrationPalletes.push_back(pallete);
    }
    PlayerData::Instance()->settings.EditValue().isVibrationEnable = true;
    // Taken last, so StepTo counts from the end of the setup.
    clockStart = engine::Time::unscaledTimeAsDouble();
}

// The small tolerance stops rounding in the summed frame times from costing an extra frame. A
// moment already passed takes no step.
void EndScreenFixture::StepTo(double seconds) {
    while (engine::Time::unscaledTimeAsDouble() - clockStart < seconds - 1e-9) world.Step();
}

// The haptics backend is global, so it is reset again for whichever test comes next.
EndScreenFixture::~EndScreenFixture() { engine::Haptics::Reset(); }

// Without a parent the object goes under the canvas, and before Build has made one it stays a
// root.
engine::GameObject& EndScreenFixture::Child(const std::string& name, engine::GameObject* parent) {
    engine::GameObject& object = engine::GameObject::Create(name);
    engine::GameObject* under = parent ? parent : canvas;
    if (under) object.transform().SetParent(&under->transform(), false);
    return object;
}

void EndScreenFixture::Build(const std::function<void()>& build) {
    engine::ConstructionScope scope;
    canvas = &engine::GameObject::Create("Canvas");
    canvas->AddComponent<UI::UIScreens>();
    raycaster = &canvas->AddComponent<engine::GraphicRaycaster>();
    build();
}

AdsScreen& EndScreenFixture::FakeAd() {
    // A separate root with its own raycaster, so switching off the main canvas's raycaster does
    // not block the ad.
    engine::GameObject& adCanvas = engine::GameObject::Create("AdsCanvas");
    adCanvas.AddComponent<engine::GraphicRaycaster>();
    engine::GameObject& object = Child("AdsScreen", &adCanvas);
    auto& ad = object.AddComponent<AdsScreen>();
    ad.group = &object.AddComponent<engine::CanvasGroup>();
    ad.close = &Child("Close", &object).AddComponent<engine::Button>();
    ad.process = &Child("Process", &object);
    return ad;
}

// An unknown name throws from at() instead of passing as silence.
bool EndScreenFixture::Playing(const std::string& sound) const { return VoicesOf(clips.at(sound)) > 0; }

} // namespace endscreens
