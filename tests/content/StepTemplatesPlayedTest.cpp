#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scene/MainScene.h"
#include "content/templates/CollectionArt.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/core/GameStash.h"
#include "game/core/LevelPhase.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/ModelSetType.h"
#include "game/interface/LocationPhaseScreen.h"
#include "game/interface/UIScreens.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/assembly/LinkModelPartProjection.h"
#include "game/phases/assembly/LinkPhase.h"
#include "game/phases/location/Location.h"
#include "game/phases/location/LocationModel.h"
#include "game/phases/location/LocationPhase.h"
#include "game/phases/location/LocationSpot.h"
#include "tests/game/support/GameTest.h"
#include "tests/support/ScriptLines.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kScene = 75;

// The levels' row of the room step carries no marker of its own.
class RoomLevelPhase : public LevelPhase {};

// The assembly and room step templates played in the main scene by the mouse, as a player
// plays them: the content's poses, pads, drag plane, room floor and places against the steps'
// own code; at the target frame rate and at a slow device's.
class StepTemplatesPlayedTest : public gametest::GameTest, public ::testing::WithParamInterface<double> {
protected:
    StepTemplatesPlayedTest() {
        world.SetFrameTime(GetParam());
        engine::RegisterEngineAssetLoaders();
        engine::Scene::RegisterScene(kScene, MainScene::Build);
        EXPECT_TRUE(world.scene().LoadSceneNow(kScene));
        engine::Screen::SetSize(540, 960);
        // The loader's screen takes every touch while it shows.
        for (engine::Transform* root : engine::Scene::Current().roots())
            if (engine::Transform* screen = root->FindDeepChild("LoadingScreen")) engine::Destroy(screen->gameObject());
        world.Step();
    }
    ~StepTemplatesPlayedTest() override {
        GameStash::set = nullptr;
        GameStash::linkModel = nullptr;
        GameStash::location = nullptr;
    }

    static std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name) {
        auto objectTemplate =
            engine::Scene::Current().System<engine::AssetSystem>().LoadAsync<engine::ObjectTemplate>(name).WaitForCompletion();
        EXPECT_NE(objectTemplate, nullptr) << name;
        return objectTemplate;
    }

    template <typename Phase>
    Phase& Played(const std::string& name, const LevelPhase& levelPhase) {
        Phase* phase = engine::Instantiate(*Template(name)).GetComponent<Phase>();
        EXPECT_NE(phase, nullptr) << name;
        phase->Initialize(levelPhase);
        phase->OnComplete().Add([this] { ++completions; });
        phase->Play();
        return *phase;
    }

    // Where the main camera shows a point, in script pixels (from the top).
    static engine::Vector2 OnScreen(Vector3 world) {
        const Vector3 point = engine::Camera::main()->WorldToScreenPoint(world);
        return {point.x, static_cast<float>(engine::Screen::height()) - point.y};
    }

    // Pressed at `from`, carried to `to` over 0.5 s, held there a moment and let go.
    void Drag(Vector3 from, Vector3 to) {
        const engine::Vector2 a = OnScreen(from), b = OnScreen(to);
        std::string script;
        engine::testing::AppendPointerLine(script, 0, "down", -1, a.x, a.y);
        for (int step = 1; step <= 15; ++step) {
            const engine::Vector2 at = engine::Vector2::Lerp(a, b, static_cast<float>(step) / 15);
            engine::testing::AppendPointerLine(script, 0.05 + 0.03 * step, "move", -1, at.x, at.y);
        }
        engine::testing::AppendPointerLine(script, 0.8, "up", -1, b.x, b.y);
        auto parsed = engine::InputScript::Parse(script, "drag");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        engine::Scene::Current().System<engine::ScriptedInput>().Play(std::move(parsed.events));
        world.StepSeconds(1.3);
    }

    int completions = 0;
};

// Every shipped toy handed over from the capsule: each part dragged from its pad onto its ghost
// goes in, and the finished toy ends the step once.
TEST_P(StepTemplatesPlayedTest, EveryToyIsAssembledByDraggingEachPartFromItsPadOntoItsGhost) {
    for (const SetArt& set : CollectionArt::Sets())
        for (const ToyArt& art : set.toys) {
            SCOPED_TRACE(art.name);
            completions = 0;
            GameObject& toyObject = engine::Instantiate(*Template(art.name));
            GameStash::linkModel = toyObject.GetComponent<LinkModel>();
            world.Step();
            LinkPhase& phase = Played<LinkPhase>("LinkPhase", LinkLevelPhase());
            world.StepSeconds(1.5);
            for (const auto& part : GameStash::linkModel->UseableParts()) {
                SCOPED_TRACE(part->gameObject().name());
                Drag(part->Renderer()->bounds().center, part->Projection()->Renderer()->bounds().center);
                EXPECT_TRUE(part->IsInAim());
            }
            world.StepSeconds(3);
            EXPECT_EQ(completions, 1);
            phase.End();
            phase.Clear();
            engine::Destroy(toyObject);
            world.Step();
        }
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, ""));
}

// For every shipped set: the finished toy shrinks onto the pedestal, the set's room slides in,
// the toy dragged off the stand lands on each place in turn, and Next ends the step once.
TEST_P(StepTemplatesPlayedTest, TheToyIsCarriedFromThePedestalOntoEveryPlaceOfEverySetsRoom) {
    for (const auto& shipped : ModelSetSystem::Instance()->ModelSetData()->modelSetList) {
        const std::string setName = ModelSetTypeName(shipped->setType);
        SCOPED_TRACE(setName);
        completions = 0;
        GameStash::set = ModelSetSystem::Instance()->GetModelSetByType(shipped->setType, shipped->shelfId);
        ASSERT_NE(GameStash::set, nullptr);
        GameObject& toyObject = engine::Instantiate(*Template(CollectionArt::Sets().front().toys.front().name));
        GameStash::linkModel = toyObject.GetComponent<LinkModel>();
        world.Step();
        GameStash::linkModel->GroupAsCompleted();
        LocationPhase& phase = Played<LocationPhase>("LocationPhase", RoomLevelPhase());
        world.StepSeconds(1.5);
        ASSERT_TRUE(GameStash::location);
        Location& room = *GameStash::location;
        EXPECT_EQ(room.gameObject().name().rfind("Room_" + setName, 0), 0u) << room.gameObject().name();
        auto* placed = toyObject.GetComponent<LocationModel>();
        for (size_t i = 0; i < room.LocationSpots().size(); ++i) {
            LocationSpot& place = *room.LocationSpots()[i];
            SCOPED_TRACE(place.gameObject().name());
            Drag(toyObject.transform().TransformPoint(placed->sphereCollider->center()), place.MagniteCenter().position());
            EXPECT_EQ(toyObject.transform().parent(), &place.transform());
            EXPECT_EQ(placed->SpotNumber(), static_cast<int>(i));
            EXPECT_LT(Vector3::Distance(toyObject.transform().position(), place.LinkPoint().position()), 0.01f);
        }
        auto* screen = UI::UIScreens::Instance()->GetElement<UI::LocationPhaseScreen>();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->IsButtonShow());
        screen->nextButton->onClick.Invoke();
        world.StepSeconds(1.5);
        EXPECT_EQ(completions, 1);
        phase.End();
        phase.Clear();
        engine::Destroy(room.gameObject());
        engine::Destroy(toyObject);
        world.Step();
    }
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, ""));
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, StepTemplatesPlayedTest, ::testing::Values(1.0 / 60, 1.0 / 30));

} // namespace
