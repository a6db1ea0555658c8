// The shipped main scene with a probe that reports, as log lines, what a player cannot read
// off a screenshot exactly: the music group's level right after set-up, how each settings
// switch is drawn once the panel has shown it, and the info panel of the level's first HUD (the
// choice step's) a second after the HUD came up (once per scene build, so a reload reports again):
//   settings_probe_runner --headless --data-dir DIR --input SCRIPT --frames N
// With --keeper (this runner's own option) the scene is the save keeper instead, shown with
// three saves, for a look at it: settings_probe_runner --keeper --headless --frames 5
// --screenshot keeper.png
#include <cstring>
#include <string>
#include <vector>

#include "content/scene/MainScene.h"
#include "content/scene/SoundContent.h"
#include "content/templates/ContentTemplates.h"
#include "engine/app/App.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/storage/DataPaths.h"
#include "engine/time/Time.h"
#include "game/interface/ChoicePhaseScreen.h"
#include "game/interface/MoravelApp.h"
#include "game/interface/MusicBottonSettings.h"
#include "game/interface/Sound.h"
#include "game/interface/SoundBottonSettings.h"
#include "game/interface/VibrationBottonSettings.h"
#include "game/savekeeper/SaveKeeper.h"
#include "game/savekeeper/SaveSelectionScreen.h"

namespace {

// Long enough for the 0.01 s first drawing, short of a player's next tap.
constexpr float kSettleSeconds = 0.1f;
constexpr float kHudLookSeconds = 1.0f;

class SettingsProbe : public engine::Behaviour {
protected:
    void OnStart() override {
        float decibels = 1;
        Sound* sound = Sound::Instance();
        if (sound->settings.mix && sound->settings.mix->GetFloat(SoundContent::kMusicParameter, decibels))
            engine::Log::Info(engine::Format("Probe: music group at {0} dB", decibels));
        else
            engine::Log::Info("Probe: no music group");
    }

    void OnUpdate() override {
        ReportSwitch<UI::SoundBottonSettings>("sound", soundReported);
        ReportSwitch<UI::MusicBottonSettings>("music", musicReported);
        ReportSwitch<UI::VibrationBottonSettings>("vibration", vibrationReported);
        ReportInfoPanel();
    }

private:
    template <typename Switch>
    static Switch* Find() {
        for (engine::Transform* root : engine::Scene::Current().roots())
            if (Switch* found = root->gameObject().GetComponentInChildren<Switch>(true)) return found;
        return nullptr;
    }

    template <typename Switch>
    void ReportSwitch(const char* name, float& shownFor) {
        Switch* control = Find<Switch>();
        if (shownFor < 0 || !control || !control->gameObject().activeInHierarchy()) return;
        shownFor += engine::Time::deltaTime();
        if (shownFor < kSettleSeconds) return;
        bool coverShown = control->ImageOff->gameObject().activeSelf() && control->ImageOff->color().a == 1;
        engine::Vector2 knob = control->objectMove->anchoredPosition();
        const char* drawn = !coverShown && knob == control->circleOn->anchoredPosition()   ? "on"
                            : coverShown && knob == control->circleOff->anchoredPosition() ? "off"
                                                                                           : "neither on nor off";
        engine::Log::Info(engine::Format("Probe: {0} switch drawn {1}", name, drawn));
        shownFor = -1;
    }

    void ReportInfoPanel() {
        UI::ChoicePhaseScreen* hud = Find<UI::ChoicePhaseScreen>();
        if (hudShownFor < 0 || !hud || !hud->gameObject().activeInHierarchy()) return;
        hudShownFor += engine::Time::deltaTime();
        if (hudShownFor < kHudLookSeconds) return;
        engine::Transform& panel = hud->infoPanel->transform();
        engine::Log::Info(engine::Format("Probe: info panel at scale {0}, active {1}", panel.localScale().x,
                                         panel.gameObject().activeInHierarchy() ? "yes" : "no"));
        hudShownFor = -1;
    }

    float soundReported = 0, musicReported = 0, vibrationReported = 0, hudShownFor = 0;
};

void BuildProbedScene() {
    MainScene::Build();
    engine::GameObject::Create("SettingsProbe").AddComponent<SettingsProbe>();
}

Dorvik::SaveKeeper::SaveContainer Kept(const char* label, const char* description, const char* date) {
    return {"", "Linux x86_64", "0.1.0", label, description, date, {}};
}

void BuildKeeperScene() {
    ContentTemplates::Register();
    auto& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().SetBackgroundColor({0.99f, 0.88f, 0.93f, 1});
    Dorvik::SaveKeeper::SaveKeeper* keeper = Dorvik::SaveKeeper::SaveKeeper::Instance();
    if (!keeper) return;
    keeper->gameObject().SetActive(true);
    keeper->GetComponentInChildren<Dorvik::SaveKeeper::SaveSelectionScreen>()->Recreate(
        {Kept("Before the boss", "three sets open", "2026-12-24 18:30"),
         Kept("Fresh start", "level 1, nothing saved", "2026-12-25 09:12"),
         Kept("Halloween", "the cauldron level", "2026-12-28 21:04")});
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments;
    bool keeper = false;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--keeper") == 0)
            keeper = true;
        else
            arguments.push_back(argv[i]);
    }
    engine::Scene::RegisterScene(0, keeper ? BuildKeeperScene : BuildProbedScene);
    return engine::App::Run(static_cast<int>(arguments.size()), arguments.data(),
                            [](const engine::CommandLine& commandLine) {
                                engine::DataPaths::SetReadOnlyDataPath(TOYEGGS_CONTENT_DATA);
                                if (!commandLine.configFile.empty()) MoravelApp::SetConfigFile(commandLine.configFile);
                            });
}
