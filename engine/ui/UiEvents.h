#pragma once

#include <exception>

#include "engine/core/GameObject.h"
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

    // Calls the method on every handler component the object had when the call began; a
    // handler that throws is logged and the others still run. False when the object has none.
    template <typename Handler>
    static bool Execute(GameObject* object, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
        if (!object) return false;
        // By index, up to the count at the start: components a handler adds wait for the next
        // event, and destroys wait for the end of the frame, so none leaves meanwhile.
        const auto& components = object->components();
        bool handled = false;
        for (size_t i = 0, count = components.size(); i < count && i < components.size(); ++i) {
            Component& target = *components[i];
            auto* handler = dynamic_cast<Handler*>(&target);
            if (!handler || !target.isActiveAndEnabled()) continue;
            handled = true;
            try {
                (handler->*method)(data);
            } catch (const std::exception& e) {
                Log::Error("Exception in a pointer handler of " + target.typeName() + " on '" + target.name() +
                           "': " + e.what());
            } catch (...) {
                Log::Error("Exception in a pointer handler of " + target.typeName() + " on '" + target.name() + "'");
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
