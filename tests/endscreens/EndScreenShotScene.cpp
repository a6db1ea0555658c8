/*
 * Builds the game's canvas with its services around one end-of-level screen and brings that screen
 * up by name. Build looks the name up in the Shows table, sets the scene up and hands the matching
 * function, with the built screens, to a ShowOnStart component. When that component starts, it
 * initialises the collection and runs the function as a sequence. The functions reach UIScreens,
 * PlayerData and ModelSetSystem through their shared instances, so those must exist before the
 * sequence runs.
 */
#include "tests/endscreens/EndScreenShotScene.h"

#include <functional>
#include <map>

#include "content/interface/AdsCanvasContent.h"
#include "content/interface/EndScreensContent.h"
#include "content/interface/HudContent.h"
#include "content/interface/InputHandlerContent.h"
#include "content/interface/ScreenCompositions.h"
#include "content/scene/SceneLook.h"
#include "content/scene/SoundContent.h"
#include "content/scene/StartupContent.h"
#include "content/scene/VibrationContent.h"
#include "content/templates/ContentTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/sequence/Awaitables.h"
#include "game/core/DataAssetLoaders.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "game/interface/Moravel.h"
#include "game/interface/UIScreens.h"

namespace {

using Show = std::function<engine::Sequence(const EndScreensContent::Built&)>;

engine::Sequence GoTo(TypeScreen type) {
    UI::UIScreens::Instance()->GoToScreen(type, false);
    co_return;
}

// The level is set before the screen opens and UpdateProgress runs, so both already find the
// wanted level.
engine::Sequence CollectionAt(const EndScreensContent::Built& screens, int level) {
    PlayerData::Instance()->level.SetValue(level);
    UI::UIScreens::Instance()->GoToScreen(TypeScreen::COLLECTION_PROGRESS_SCREEN, false);
    screens.collectionProgress->UpdateProgress();
    co_return;
}

// As the capsule step offers the epic toy; `takeIt` takes the offer once it is up.
engine::Sequence EpicOffer(const EndScreensContent::Built& screens, bool takeIt) {
    // The sequence keeps using this reference after its waits, so the `screens` passed in must
    // outlive it; ShowOnStart passes its own member for that reason.
    EpicToyScreen& epic = *screens.epicToy;
    epic.InitializeSet(Heroes);
    UI::UIScreens::Instance()->GoToScreen(TypeScreen::EPIC_SCREEN, false);
    epic.AdsMediator()->Disable();
    // The offer comes up after a wait of 1.5 and is taken 0.3 later, so a screenshot before 1.8 in
    // total cannot show it taken.
    co_await engine::Wait(1.5);
    epic.AdsMediator()->ShowOffer("ad_rewarded_epic_toy");
    if (!takeIt) co_return;
    co_await engine::Wait(0.3);
    epic.AdsMediator()->TakeOffer();
}

engine::Sequence Keeper(const EndScreensContent::Built& screens) {
    UI::UIScreens::Instance()->GoToScreen(TypeScreen::OPEN_SHELFKEEPER_SCREEN, false);
    const auto& views = ModelSetSystem::Instance()->ModelSetData()->shelfKeeperViews;
    // With no shelf keeper views the screen still opens, but its information is not filled in;
    // front() on an empty list would be undefined.
    if (!views.empty()) screens.openShelfKeeper->UpdateInformation(views.front());
    co_return;
}

// The table is made on the first call and lives until the program ends, so Build can hold an
// iterator into it.
const std::map<std::string, Show>& Shows() {
    static const std::map<std::string, Show> shows = {
        {"finish", [](const auto&) { return GoTo(TypeScreen::FINISH_SCREEN); }},
        {"shelves", [](const auto&) { return GoTo(TypeScreen::SHELVES_SCREEN); }},
        {"collection_filling", [](const auto& screens) { return CollectionAt(screens, 6); }},
        {"collection_unlocked", [](const auto& screens) { return CollectionAt(screens, 4); }},
        {"epic", [](const auto& screens) { return EpicOffer(screens, false); }},
        {"fake_ad", [](const auto& screens) { return EpicOffer(screens, true); }},
        {"epic_taken", [](const auto& screens) { return EpicOffer(screens, true); }},
        {"keeper", [](const auto& screens) { return Keeper(screens); }},
    };
    return shows;
}

// Orders the collection as the start-up does, then brings the screen up.
class ShowOnStart : public engine::Behaviour {
public:
    Show show;
    EndScreensContent::Built screens;

protected:
    void OnStart() override {
        Moravel::init(MoravelConfig());
        // The model sets must be ready before the sequence starts, because Keeper reads their data
        // at once.
        ModelSetSystem::Instance()->Initialize();
        StartSequence(show(screens));
    }
};

} // namespace

bool EndScreenShotScene::Build(const std::string& screen) {
    auto show = Shows().find(screen);
    // An unknown name returns here, before anything is registered or added to the scene.
    if (show == Shows().end()) return false;
    ContentTemplates::Register();
    DataAssetLoaders::Register();
    engine::ConstructionScope scope;
    SceneLook::AddMainCamera({0, 1.7f, -5.2f}, {0, 0.75f, 0}, 40);
    SceneLook::AddToonLight();
    StartupContent::AddCollectionServices();
    SoundContent::BuildSound();
    VibrationContent::BuildVibrationInitiator();
    engine::GameObject& canvas = SceneLook::AddCanvas();
    auto& manager = canvas.AddComponent<UI::UIScreens>();
    InputHandlerContent::Build(canvas.transform());
    HudContent::Build(canvas.transform());
    EndScreensContent::Built screens = EndScreensContent::Build(canvas.transform());
    ScreenCompositions::Elements elements;
    elements.endScreens = screens.Compositions();
    ScreenCompositions::Build(manager, elements);
    AdsCanvasContent::Build();
    auto& starter = canvas.AddComponent<ShowOnStart>();
    // Both fields must be set before OnStart runs: calling an empty std::function throws.
    starter.show = show->second;
    starter.screens = screens;
    return true;
}
