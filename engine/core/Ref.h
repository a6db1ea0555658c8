#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
template <typename T>
const std::shared_ptr<ObjectLifetime>* LifetimeOf(T* pointer) {
    if (!pointer) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
        return &static_cast<const Object*>(pointer)->lifetime();
    } else {
        // Interfaces reach their object through the dynamic type.
        auto* object = dynamic_cast<const Object*>(pointer);
        return object ? &object->lifetime() : nullptr;
    }
}
} // namespace detail

// A handle to an object, component or interface of one, that reads as null once it is destroyed.
// Hold these across frames; raw pointers only for the duration of a call.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : pointer_(pointer) {
        if (auto* lifetime = detail::LifetimeOf(pointer)) lifetime_ = *lifetime;
        else pointer_ = nullptr;
    }
    Ref(T& reference) : Ref(&reference) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return lifetime_ && lifetime_->alive ? pointer_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <typename U>
    bool operator==(const Ref<U>& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() {
        pointer_ = nullptr;
        lifetime_.reset();
    }

    template <typename U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

private:
    T* pointer_ = nullptr;
    std::shared_ptr<ObjectLifetime> lifetime_;
};

} // namespace engine
