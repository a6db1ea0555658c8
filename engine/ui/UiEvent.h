#pragma once

#include <functional>

#include "engine/event/Event.h"

namespace engine {

// A widget's event (a button's onClick, a toggle's onValueChanged): listeners run in the
// order they were added, over the list as it stood when the invoke began.
template <typename... Args>
class UiEvent {
public:
    // Keep the token to remove this listener alone; with `owner`, it is skipped once owner is gone.
    EventToken AddListener(std::function<void(Args...)> listener, const Object* owner = nullptr) {
        return event_.Add(std::move(listener), owner);
    }
    template <typename T>
    void AddListener(T* object, void (T::*method)(Args...)) { event_.Add(object, method); }
    void RemoveListener(EventToken token) { event_.Remove(token); }
    template <typename T>
    void RemoveListener(T* object, void (T::*method)(Args...)) { event_.Remove(object, method); }
    void RemoveAllListeners() { event_.Clear(); }
    void Invoke(Args... args) const { event_.Raise(args...); }

private:
    Event<Args...> event_;
};

} // namespace engine
