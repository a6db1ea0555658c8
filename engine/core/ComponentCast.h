#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_set>

#include "engine/core/Component.h"

namespace engine {

// dynamic_cast for lookups that try many components against one type. Most of them are not a T,
// and a failed cast walks the class's bases comparing type names, so the classes found not to be
// a T are remembered and only a class not met before pays for it. A final T is told by its exact
// type alone, which is cheaper than the memo.
template <typename T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        if (!component) return nullptr;
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            thread_local std::unordered_set<const std::type_info*> notT;
            const std::type_info* type = &typeid(*component);
            if (notT.contains(type)) return nullptr;
            T* match = dynamic_cast<T*>(component);
            if (!match) notT.insert(type);
            return match;
        }
    }
}

} // namespace engine
