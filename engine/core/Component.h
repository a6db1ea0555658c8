#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

// A part of a GameObject. The scene calls its hooks; see Scene for their order.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const override;
    const std::string& typeName() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, created and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

    // Lookups on this component's object (defined in GameObject.h).
    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // For engine modules that mirror objects elsewhere (physics filtering).
    virtual void OnLayerChanged() {}
    // For engine modules that keep what depends on the parent (UI rectangles).
    virtual void OnParentChanged() {}

private:
    friend class Scene;
    friend class GameObject;
    friend class Behaviour;

    GameObject* gameObject_ = nullptr;
    bool behaviour_ = false;           // a Behaviour, told without a cast on the hot paths
    bool enabled_ = true;
    bool created_ = false;             // OnCreate ran
    bool live_ = false;                // OnEnable ran and OnDisable has not
    bool awaitingConstruction_ = false; // added inside an open construction scope
};

} // namespace engine
