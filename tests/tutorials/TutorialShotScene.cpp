/*
 * Builds a scene of an egg, a scaled canvas and one tutorial overlay, picked by name from a table
 * of calls. The name is looked up before anything is created, so an unknown one returns false and
 * adds nothing to the scene. The chosen call and its host are stored on a component of the canvas,
 * which makes the call from its OnStart rather than during Build.
 */
#include "tests/tutorials/TutorialShotScene.h"

#include <functional>
#include <map>

#include "content/interface/InputHandlerContent.h"
#include "content/interface/TutorialContent.h"
#include "content/scene/SceneLook.h"
#include "content/templates/CollectionArt.h"
#include "content/templates/EggTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/interface/CapsuleTutorialScreen.h"
#include "game/interface/ChoiceTutorialScreen.h"
#include "game/interface/CrashTutorialScreen.h"
#include "game/interface/FoilTutorialScreen.h"
#include "game/interface/LinkTutorialScreen.h"
#include "game/interface/LocationTutorialScreen.h"
#include "game/interface/StickerTutorialScreen.h"
#include "game/interface/TapTutorialScreen.h"
#include "game/interface/UIScreens.h"

namespace {

using ShowCall = std::function<void(UI::TutorialsScreen&)>;

// Hides the overlay's type inside a call, so that overlays of different classes fit in one map.
template <typename T>
ShowCall ShowOf() {
    return [](UI::TutorialsScreen& host) { host.ShowTutorial<T>(false); };
}

// The map is built on the first call and kept, so the results of find and end() taken through
// separate calls belong to the same map and can be compared.
const std::map<std::string, ShowCall>& Shows() {
    static const std::map<std::string, ShowCall> shows = {
        {"ChoiceTutorialScreen", ShowOf<ChoiceTutorialScreen>()},
        {"FoilTutorialScreen", ShowOf<FoilTutorialScreen>()},
        {"CrashTutorialScreen", ShowOf<CrashTutorialScreen>()},
        {"TapTutorialScreen", ShowOf<TapTutorialScreen>()},
        {"CapsuleTutorialScreen", ShowOf<CapsuleTutorialScreen>()},
        {"LinkTutorialScreen", ShowOf<LinkTutorialScreen>()},
        {"StickerTutorialScreen", ShowOf<StickerTutorialScreen>()},
        {"LocationTutorialScreen",
         [](UI::TutorialsScreen& host) {
             // As the room step does: the hand over a spot, in screen pixels.
             host.GetTutorialScreen<LocationTutorialScreen>()->InitializeHandPosition(
                 {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.62f});
             // The hand's position goes in first, so the overlay already has it when it is shown.
             host.ShowTutorial<LocationTutorialScreen>(false);
         }},
    };
    return shows;
}

// Shows the overlay once the scene is set up, as a phase does when it plays.
class ShowOnStart : public engine::Behaviour {
public:
    // Build must set both fields before OnStart runs: an empty call would throw, and the host is
    // dereferenced without a check.
    ShowCall show;
    UI::TutorialsScreen* host = nullptr;

protected:
    void OnStart() override { show(*host); }
};

engine::GameObject& MainCanvas() {
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0.5f);
    canvas.AddComponent<engine::GraphicRaycaster>();
    canvas.AddComponent<UI::UIScreens>();
    return canvas;
}

} // namespace

bool TutorialShotScene::Build(const std::string& overlay) {
    auto show = Shows().find(overlay);
    if (show == Shows().end()) return false;
    SceneLook::AddMainCamera({0, 1.05f, -4.4f}, {0, 0.62f, 0}, 34);
    SceneLook::AddToonLight();
    // The egg is a rigid body of the choice heap; here it stands still behind the screen.
    EggTemplate::Build(CollectionArt::Sets().front()).GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    engine::GameObject& canvas = MainCanvas();
    InputHandlerContent::Build(canvas.transform());
    auto& starter = canvas.AddComponent<ShowOnStart>();
    starter.host = &TutorialContent::Build(canvas.transform());
    // This is a copy of the table's call, so the component owns what it runs.
    starter.show = show->second;
    return true;
}
