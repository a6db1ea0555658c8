#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/collection/FinishGameCommand.h"
#include "game/collection/FinishGameCommandLinear.h"
#include "game/collection/ShelvesContainer.h"
#include "game/core/CommandInvoker.h"
#include "game/core/Database.h"
#include "game/core/LaunchLevelCommand.h"
#include "game/core/LevelData.h"
#include "game/core/StartGameCommand.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/LevelProgressWidget.h"
#include "game/interface/UIScreens.h"

namespace gametest {

// The objects of the level road, as the main scene holds them.
template <typename Finish = FinishGameCommand>
struct SpineScene {
    Database* database = nullptr;
    ShelvesContainer* shelves = nullptr;
    UI::UIScreens* screens = nullptr;
    UI::LevelProgressWidget* widget = nullptr;
    CommandInvoker* invoker = nullptr;
    StartGameCommand* start = nullptr;
    LaunchLevelCommand* launch = nullptr;
    Finish* finish = nullptr;
    FinishGameCommandLinear* finishLinear = nullptr;
};

inline engine::GameObject& ChildObject(engine::GameObject& parent, const char* name) {
    auto& object = engine::GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    return object;
}

// A dot of the progress row with its fill and ring, and its lines.
inline engine::ObjectTemplate WidgetStepTemplate() {
    return {"Step", []() -> engine::GameObject& {
        auto& object = engine::GameObject::Create("Step");
        auto& step = object.AddComponent<LevelWidgetStep>();
        step.leftLine = &ChildObject(object, "Left").AddComponent<engine::RectTransform>();
        step.rightLine = &ChildObject(object, "Right").AddComponent<engine::RectTransform>();
        step.outCircleImage = &ChildObject(object, "Out").AddComponent<engine::Image>();
        step.inCircleImage = &ChildObject(object, "In").AddComponent<engine::Image>();
        return object;
    }};
}

// The states of the widget's dots, in row order.
inline std::vector<LevelWidgetStep::StepState> StepStates(const UI::LevelProgressWidget& widget) {
    std::vector<LevelWidgetStep::StepState> states;
    for (const auto& step : widget.Steps()) states.push_back(step->CurrentState());
    return states;
}

// Builds them in one construction scope, as a scene builder does: the database holding
// `levels`, the shelves, the canvas with the progress widget and its dot template, and the command invoker with its
// four commands. `Finish` takes the place of FinishGameCommand.
template <typename Finish = FinishGameCommand>
SpineScene<Finish> BuildSpineScene(std::vector<std::shared_ptr<LevelData>> levels) {
    SpineScene<Finish> spine;
    engine::ConstructionScope scope;

    spine.database = &engine::GameObject::Create("Database").AddComponent<Database>();
    spine.database->databaseCollection = std::make_shared<DatabaseCollection>();
    spine.database->databaseCollection->levelDatabase = std::make_shared<LevelsDatabase>();
    spine.database->databaseCollection->levelDatabase->datas = std::move(levels);

    spine.shelves = &engine::GameObject::Create("Shelves").AddComponent<ShelvesContainer>();

    auto& canvas = engine::GameObject::Create("Canvas");
    spine.screens = &canvas.AddComponent<UI::UIScreens>();
    auto& widgetObject = ChildObject(canvas, "LevelProgressWidget");
    spine.widget = &widgetObject.AddComponent<UI::LevelProgressWidget>();
    spine.widget->group = &widgetObject.AddComponent<engine::CanvasGroup>();
    spine.widget->stepsContainer = &ChildObject(widgetObject, "Steps").AddComponent<engine::RectTransform>();
    spine.widget->stepTemplate = WidgetStepTemplate();

    auto& invoker = engine::GameObject::Create("CommandInvoker");
    spine.invoker = &invoker.AddComponent<CommandInvoker>();
    spine.start = &ChildObject(invoker, "StartGameCommand").AddComponent<StartGameCommand>();
    spine.launch = &ChildObject(invoker, "LaunchLevelCommand").AddComponent<LaunchLevelCommand>();
    spine.finish = &ChildObject(invoker, "FinishGameCommand").template AddComponent<Finish>();
    spine.finishLinear = &ChildObject(invoker, "FinishGameCommandLinear").AddComponent<FinishGameCommandLinear>();
    return spine;
}

} // namespace gametest
