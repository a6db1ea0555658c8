#pragma once

#include <exception>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEventData.h"
#include "engine/log/Log.h"

namespace engine {

// Sending pointer events to the handler components of objects.
class UiEvents {
public:
    // Whether the object has an active and enabled component implementing Handler.
    template <typename Handler>
    static bool Handles(const GameObject& object) {
        for (const auto& component : object.components())
            if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled()) return true;
        return false;
    }

    // The first object from `start` up through its parents that handles the event, or null.
    template <typename Handler>
    static GameObject* FindHandler(GameObject* start) {
        for (GameObject* at = start; at; at = at->transform().parent() ? &at->transform().parent()->gameObject() : nullptr)
            if (Handles<Handler>(*at)) return at;
        return nullptr;
    }

    // Calls the method on every handler component of the object; a handler that throws is
    // logged and the others still run. False when the object has none.
    template <typename Handler>
    static bool Execute(GameObject* object, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
        if (!object) return false;
        std::vector<Ref<Component>> targets;
        for (const auto& component : object->components())
            if (dynamic_cast<Handler*>(component.get())) targets.emplace_back(component.get());
        bool handled = false;
        for (const Ref<Component>& target : targets) {
            if (!target || !target->isActiveAndEnabled()) continue;
            handled = true;
            try {
                (dynamic_cast<Handler*>(target.get())->*method)(data);
            } catch (const std::exception& e) {
                Log::Error("Exception in a pointer handler of " + target->typeName() + " on '" + target->name() +
                           "': " + e.what());
            } catch (...) {
                Log::Error("Exception in a pointer handler of " + target->typeName() + " on '" + target->name() + "'");
            }
        }
        return handled;
    }

    // Execute on the first object from `start` up that handles the event; that object, or null.
    template <typename Handler>
    static GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data,
                                        void (Handler::*method)(PointerEventData&)) {
        GameObject* target = FindHandler<Handler>(start);
        if (target) Execute<Handler>(target, data, method);
        return target;
    }
};

} // namespace engine
