/*
 * Forwards an object's changes to its scene, which runs the hooks that follow from them, while the
 * object itself keeps the component list and layer.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

GameObject& GameObject::Create(std::string name) { return Scene::Current().CreateGameObject(std::move(name)); }

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    components_.push_back(std::move(component));
    // The component is listed and the version raised before the scene runs hooks, so OnCreate
    // already finds it with GetComponent.
    ComponentsChanged();
    scene_->Attach(*this, added);
    return added;
}

void GameObject::SetActive(bool active) { scene_->SetActive(*this, active); }

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31 || layer == layer_) return;
    layer_ = layer;
    scene_->NotifyLayerChanged(*this);
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* child : transform_->children()) child->gameObject().SetLayerRecursively(layer);
}

bool GameObject::SendMessage(std::string_view method) {
    bool received = false;
    // A called method may add or remove components, so the loop walks handles taken beforehand;
    // one destroyed meanwhile reads as null and is skipped.
    std::vector<Ref<Component>> targets;
    for (auto& component : components_) targets.emplace_back(component.get());
    for (auto& target : targets)
        if (target && Messages::Invoke(*target, method)) received = true;
    if (!received) Log::Warning("SendMessage " + std::string(method) + " has no receiver on '" + name_ + "'");
    return received;
}

} // namespace engine
