#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A named object in the scene with a transform and an ordered list of components.
class GameObject final : public Object {
public:
    // A new active object at the root of the current scene.
    static GameObject& Create(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Sets the layer of this object and every descendant.
    void SetLayerRecursively(int layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Pre-order from this object; inactive objects are skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Calls `visit(T*)` on each of those in turn, without building the list, until it returns
    // true; whether one did. The visit must not change the hierarchy.
    template <typename T, typename Visit>
    bool VisitComponentsInChildren(bool includeInactive, Visit&& visit) const {
        return VisitPreOrder<T>(*this, includeInactive, visit);
    }
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added or removed, and no two objects ever share one, so
    // a cache of what an object carries knows when to look again.
    uint64_t componentsVersion() const { return componentsVersion_; }

    // Calls the method registered under `method` on every behaviour of this object that has it.
    // False (and a warning) when none has.
    bool SendMessage(std::string_view method);

private:
    friend class Scene;
    friend class Transform;
    GameObject(Scene& scene, std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    void ComponentsChanged() { componentsVersion_ = ++componentsStamp_; }

    template <typename T, typename Visit>
    static bool VisitPreOrder(const GameObject& object, bool includeInactive, Visit&& visit);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool dying_ = false; // a destroy is tearing it down now
    size_t storeIndex_ = 0;
    uint64_t componentsVersion_ = ++componentsStamp_;
    // The construction close that last listed this object; see Scene::CloseConstruction.
    uint64_t constructionMark_ = 0;
    // The destroy that has torn it down, and the one that destroyed it; see Scene::DestroyObjectNow.
    uint64_t tornDownMark_ = 0;
    uint64_t destroyedMark_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;

    static inline uint64_t componentsStamp_ = 0;
};

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (auto& component : components_)
        if (auto* match = ComponentCast<T>(component.get()); match) return match;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (auto& component : components_)
        if (auto* match = ComponentCast<T>(component.get()); match) found.push_back(match);
    return found;
}

template <typename T, typename Visit>
bool GameObject::VisitPreOrder(const GameObject& object, bool includeInactive, Visit&& visit) {
    if (!includeInactive && !object.activeInHierarchy_) return false;
    for (auto& component : object.components_)
        if (auto* match = ComponentCast<T>(component.get()); match)
            if (visit(match)) return true;
    for (Transform* child : object.transform_->children())
        if (VisitPreOrder<T>(child->gameObject(), includeInactive, visit)) return true;
    return false;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitPreOrder<T>(*this, includeInactive, [&](T* match) {
        found = match;
        return true;
    });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitPreOrder<T>(*this, includeInactive, [&](T* match) {
        found.push_back(match);
        return false;
    });
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* at = transform_; at; at = at->parent()) {
        const GameObject& object = at->gameObject();
        if (!includeInactive && !object.activeInHierarchy_) continue;
        if (T* match = object.GetComponent<T>()) return match;
    }
    return nullptr;
}

template <typename T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

} // namespace engine
