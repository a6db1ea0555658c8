#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {

// dynamic_cast for lookups that try many components against one type. A cast walks the class's
// bases comparing type names, which a lookup over a whole hierarchy would pay for every
// component. But where a T sits in an object depends only on the object's class, so each class
// met is cast once and its answer kept, in a small table a class shares with few others: not a
// T, or how far from the Component its T is. A class pushed out is cast again when next met.
template <typename T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        if (!component) return nullptr;
        constexpr std::ptrdiff_t kNotT = std::numeric_limits<std::ptrdiff_t>::min();
        struct Answer {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = kNotT;
        };
        thread_local std::array<Answer, 16> answers;
        const std::type_info* type = &typeid(*component);
        Answer& answer = answers[(reinterpret_cast<std::uintptr_t>(type) >> 4) % answers.size()];
        if (answer.type != type) {
            T* match = dynamic_cast<T*>(component);
            answer = {type, match ? reinterpret_cast<char*>(match) - reinterpret_cast<char*>(component) : kNotT};
            return match;
        }
        if (answer.offset == kNotT) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + answer.offset);
    }
}

} // namespace engine
