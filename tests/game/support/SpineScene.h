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

// Builds them in one construction scope, as a scene builder does: the database holding
// `levels`, the shelves, the canvas with the progress widget, and the command invoker with its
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
    spine.widget = &ChildObject(canvas, "LevelProgressWidget").AddComponent<UI::LevelProgressWidget>();

    auto& invoker = engine::GameObject::Create("CommandInvoker");
    spine.invoker = &invoker.AddComponent<CommandInvoker>();
    spine.start = &ChildObject(invoker, "StartGameCommand").AddComponent<StartGameCommand>();
    spine.launch = &ChildObject(invoker, "LaunchLevelCommand").AddComponent<LaunchLevelCommand>();
    spine.finish = &ChildObject(invoker, "FinishGameCommand").template AddComponent<Finish>();
    spine.finishLinear = &ChildObject(invoker, "FinishGameCommandLinear").AddComponent<FinishGameCommandLinear>();
    return spine;
}

} // namespace gametest
