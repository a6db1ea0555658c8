#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/log/LoggedCall.h"

namespace engine {

// Identifies a lambda handler for Remove.
struct EventToken {
    unsigned long long id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const EventToken&) const = default;
};

// A multicast event. Handlers run in subscription order over the list as it stood when the
// raise began, so they may add, remove, destroy and raise, nested to any depth. Member
// handlers are matched by object and method; handlers of destroyed objects are skipped. A
// handler that throws is logged with its object, and the raise goes on.
template <typename... Args>
class Event {
public:
    template <typename T>
    void Add(T* object, void (T::*method)(Args...)) {
        Handler handler;
        handler.object = object;
        handler.method = MethodKey(method);
        handler.owner = AsObject(object);
        handler.lifetime = handler.owner ? handler.owner->lifetime() : nullptr;
        handler.type = &typeid(T);
        handler.call = [object, method](Args... args) { (object->*method)(args...); };
        Push(std::move(handler));
    }

    template <typename T>
    void Remove(T* object, void (T::*method)(Args...)) {
        auto key = MethodKey(method);
        Erase([&](const Handler& h) { return h.object == object && h.method == key; });
    }

    void Add(void (*function)(Args...)) {
        Handler handler;
        handler.function = function;
        handler.call = function;
        Push(std::move(handler));
    }

    void Remove(void (*function)(Args...)) {
        Erase([&](const Handler& h) { return h.function == function; });
    }

    // A lambda or any other callable; keep the token to remove it. With `owner`, it is skipped
    // once owner is gone.
    template <typename Callback>
        requires std::invocable<Callback&, Args...>
    EventToken Add(Callback&& callback, const Object* owner = nullptr) {
        Handler handler;
        handler.token = EventToken{++nextToken()};
        handler.call = std::forward<Callback>(callback);
        handler.owner = owner;
        if (owner) handler.lifetime = owner->lifetime();
        EventToken token = handler.token;
        Push(std::move(handler));
        return token;
    }

    void Remove(EventToken token) {
        if (token) Erase([&](const Handler& h) { return h.token == token; });
    }

    void Raise(Args... args) const {
        // The snapshot is shared, not copied: changes during the raise build a new list.
        std::shared_ptr<const List> snapshot = handlers_;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (handler.lifetime && !handler.lifetime->alive) continue;
            CallLogged([&] { return Culprit(handler); }, [&] { handler.call(args...); });
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    void Clear() {
        handlers_.reset();
        swept_ = 0;
    }
    size_t count() const { return handlers_ ? handlers_->size() : 0; }
    bool empty() const { return count() == 0; }

private:
    // A member pointer is at most two words here; compared as bytes, it needs no allocation.
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Handler {
        const void* object = nullptr;
        MethodBytes method{};
        void (*function)(Args...) = nullptr;
        EventToken token;
        // Who the handler runs for, to name in a report: a scene object, else a member
        // handler's class.
        const Object* owner = nullptr;
        const std::type_info* type = nullptr;
        std::shared_ptr<ObjectLifetime> lifetime;
        std::function<void(Args...)> call;
    };
    using List = std::vector<Handler>;

    template <typename M>
    static MethodBytes MethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(MethodBytes));
        MethodBytes bytes{};
        std::memcpy(bytes.data(), &method, sizeof(M));
        return bytes;
    }

    template <typename T>
    static const Object* AsObject(T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return object;
        } else if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const Object*>(object);
        } else {
            return nullptr;
        }
    }

    static std::string Culprit(const Handler& handler) {
        // A handler may destroy its own object at once (a scene teardown), so ask it only alive.
        if (handler.owner && handler.lifetime->alive)
            return "an event handler of " + TypeNames::FullName(typeid(*handler.owner)) + " on '" +
                   handler.owner->name() + "'";
        if (handler.type) return "an event handler of " + TypeNames::FullName(*handler.type);
        return "an event handler";
    }

    static unsigned long long& nextToken() {
        static unsigned long long counter = 0;
        return counter;
    }

    // The list to change: copied only while a raise holds it, so that a screen subscribing
    // hundreds of handlers does not copy the list at each one.
    List& Editable() {
        if (!handlers_) handlers_ = std::make_shared<List>();
        else if (handlers_.use_count() > 1) handlers_ = std::make_shared<List>(*handlers_);
        return *handlers_;
    }

    void Push(Handler handler) {
        List& list = Editable();
        // Handlers of destroyed objects are dropped each time the list has doubled since.
        if (list.size() >= 2 * swept_) {
            std::erase_if(list, [](const Handler& h) { return h.lifetime && !h.lifetime->alive; });
            swept_ = list.size() + 1;
        }
        list.push_back(std::move(handler));
    }

    template <typename Match>
    void Erase(Match&& match) {
        if (!handlers_) return;
        List* next = &Editable();
        // Like a delegate, removes the last matching subscription only.
        for (auto it = next->rbegin(); it != next->rend(); ++it) {
            if (match(*it)) {
                next->erase(std::next(it).base());
                break;
            }
        }
    }

    std::shared_ptr<List> handlers_;
    size_t swept_ = 0;
};

} // namespace engine
