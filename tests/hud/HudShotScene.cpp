/*
 * Builds a still scene around one HUD screen and then plays a short script on it. Build looks the
 * name up in a fixed table, sets up camera, light, egg, canvas and HUD, and hands the table entry
 * with the built HUD to a PlayShot behaviour on the canvas. Once started, that behaviour goes to
 * the entry's screen, waits 0.6 s and runs the entry's own follow-up action.
 */
#include "tests/hud/HudShotScene.h"

#include <functional>
#include <map>

#include "content/interface/HudContent.h"
#include "content/interface/InputHandlerContent.h"
#include "content/interface/ScreenCompositions.h"
#include "content/scene/SceneLook.h"
#include "content/templates/CollectionArt.h"
#include "content/templates/EggTemplate.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sequence/Awaitables.h"
#include "game/core/DataAssetLoaders.h"
#include "game/interface/ChoicePhaseScreen.h"
#include "game/interface/LocationPhaseScreen.h"
#include "game/interface/Moravel.h"
#include "game/interface/StickerPhaseScreen.h"
#include "game/interface/UIScreens.h"
#include "game/phases/assembly/StickerSetData.h"

namespace {

struct Shot {
    TypeScreen screen;
    // What the player's progress brings about 0.6 s in.
    std::function<void(HudContent::Built&)> later;
};

// The first sticker set of the catalogue in the tray, its epic sticker behind the offer.
void FillTray(HudContent::Built& hud) {
    // The loaders are registered before the sticker set is requested, and the wait below blocks
    // until it is loaded, so the tray is filled within this one call.
    DataAssetLoaders::Register();
    auto set = engine::Scene::Current().System<engine::AssetSystem>().LoadAsync<StickerSetData>("StickerSet_Blocks");
    hud.stickerTray->InitializeUIStickers(set.WaitForCompletion()->stickerInfos);
}

// Walks all phase screens and shows the button on those that are a T; the cast gives null for the
// others, which are left alone.
template <typename T>
void PopButton(HudContent::Built& hud) {
    for (auto [type, screen] : hud.phaseScreens)
        if (auto* withButton = dynamic_cast<T*>(screen)) withButton->ShowButton();
}

const std::map<std::string, Shot>& Shots() {
    // Several names can share a screen and differ only in the later step: StickerPhaseScreen pops
    // its button while StickerTray fills the tray on the same screen.
    static const std::map<std::string, Shot> shots = {
        {"CrashPhaseScreen", {TypeScreen::CRASH_PHASE_SCREEN, [](HudContent::Built&) {}}},
        {"ChoicePhaseScreen", {TypeScreen::CHOICE_PHASE_SCREEN, PopButton<UI::ChoicePhaseScreen>}},
        {"StickerPhaseScreen", {TypeScreen::STICKER_PHASE_SCREEN, PopButton<UI::StickerPhaseScreen>}},
        {"StickerTray", {TypeScreen::STICKER_PHASE_SCREEN, FillTray}},
        {"LocationPhaseScreen", {TypeScreen::LOCATION_LINK_SCREEN, PopButton<UI::LocationPhaseScreen>}},
        {"PopupMessage",
         {TypeScreen::CRASH_PHASE_SCREEN,
          [](HudContent::Built& hud) { hud.popup->Show("no_internet_connection_message"); }}},
    };
    return shots;
}

// Plays the shot once the scene is set up, as the level road would.
class PlayShot : public engine::Behaviour {
public:
    Shot shot;
    HudContent::Built hud;

protected:
    void OnStart() override { StartSequence(Play()); }

private:
    engine::Sequence Play() {
        Moravel::init(MoravelConfig());
        // The card starts at 1 of 5 and goes to 2 after the wait, so a picture taken before 0.6 s
        // shows the earlier state.
        hud.progressWidget->InitializeWidget(5, 1);
        UI::UIScreens::Instance()->GoToScreen(shot.screen, false);
        co_await engine::Wait(0.6);
        hud.progressWidget->UpdateWidget(2);
        shot.later(hud);
    }
};

} // namespace

bool HudShotScene::Build(const std::string& screen) {
    auto shot = Shots().find(screen);
    // An unknown name returns before anything is created, so the scene stays untouched.
    if (shot == Shots().end()) return false;
    SceneLook::AddMainCamera({0, 1.05f, -4.4f}, {0, 0.62f, 0}, 34);
    SceneLook::AddToonLight();
    // The egg is a rigid body of the choice heap; here it stands still behind the screen.
    EggTemplate::Build(CollectionArt::Sets().front()).GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    engine::GameObject& canvas = SceneLook::AddCanvas();
    auto& screens = canvas.AddComponent<UI::UIScreens>();
    InputHandlerContent::Build(canvas.transform());
    HudContent::Built hud = HudContent::Build(canvas.transform());
    ScreenCompositions::Elements elements;
    hud.AddTo(elements);
    // The built HUD first adds its parts to the elements, and the compositions are then made from
    // them, so this has to follow HudContent::Build.
    ScreenCompositions::Build(screens, elements);
    // The shot and the HUD are assigned after the component is added; both must be in place before
    // OnStart, which reads them through Play.
    auto& player = canvas.AddComponent<PlayShot>();
    player.shot = shot->second;
    player.hud = hud;
    return true;
}
