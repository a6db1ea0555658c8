#pragma once

#include <string>

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/ModelSetType.h"

// A level step's dispatcher: its registry of variants by set type (the asset the model-set
// system preloads from) and the type whose row serves when no set is chosen.
class DispatcherTemplate {
public:
    template <typename Dispatcher, typename Registry>
    static engine::GameObject& Build(const std::string& name, const char* registry, ModelSetType defaultSetType) {
        engine::GameObject& root = engine::GameObject::Create(name);
        auto& dispatcher = root.AddComponent<Dispatcher>();
        dispatcher.phaseData =
            engine::Scene::Current().System<engine::AssetSystem>().LoadAsync<Registry>(registry).WaitForCompletion();
        dispatcher.defaultSetType = defaultSetType;
        return root;
    }
};
