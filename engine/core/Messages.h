#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Component;

// Methods callable by name on an object's components (animation events, relays).
class Messages {
public:
    using Invoker = std::function<bool(Component&)>;

    static void Register(std::string method, Invoker invoker);
    // Calls every registered method of that name that applies to this component's type.
    static bool Invoke(Component& component, std::string_view method);

    template <typename T>
    static void Register(std::string method, void (T::*member)()) {
        Register(std::move(method), [member](Component& component) {
            auto* target = dynamic_cast<T*>(&component);
            if (!target) return false;
            (target->*member)();
            return true;
        });
    }
};

} // namespace engine

// Registers Type::Method as callable by the name "Method"; place it once in the type's .cpp.
#define ENGINE_MESSAGE(Type, Method)                                                         \
    namespace {                                                                              \
    [[maybe_unused]] const bool engineMessage_##Type##_##Method =                            \
        (::engine::Messages::Register<Type>(#Method, &Type::Method), true);                  \
    }
