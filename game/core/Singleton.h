#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/log/Format.h"

// The rule every scene-wide service is reached by: the registered instance while its object
// lives, else the first active one in the scene (registered now), else a new object "[<type>]"
// carrying a new one. `registerComponent` registers and sets up.
template <typename T, typename Register>
T* FindOrCreateInstance(const engine::Ref<T>& instance, Register&& registerComponent) {
    if (T* registered = instance.get()) return registered;
    if (T* found = engine::FindObjectOfType<T>()) {
        registerComponent(*found);
        return found;
    }
    auto& object = engine::GameObject::Create(engine::Format("[{0}]", engine::TypeNames::FullName<T>()));
    T& created = object.template AddComponent<T>();
    // Inside a construction scope the component's own registration waits for the scope to
    // close; the caller needs it set up now.
    if (!instance) registerComponent(created);
    return &created;
}

// Base of the scene-wide services: one registered instance per type, found in the scene or
// created on demand, and set up exactly once. A later component of the same type stays
// unregistered and is left alone.
template <typename T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() { return FindOrCreateInstance(instance, &Register); }

protected:
    virtual void Setup() = 0;

    void OnCreate() final {
        if (!instance) Register(static_cast<T&>(*this));
    }

private:
    static void Register(T& component) {
        instance = &component;
        static_cast<Singleton&>(component).Setup();
    }

    static inline engine::Ref<T> instance;
};
