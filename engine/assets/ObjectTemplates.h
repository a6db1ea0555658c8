#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ObjectTemplate.h"

namespace engine {

// The process-wide table of object templates: content registers a builder per template name
// at start-up, and loads of type "template" resolve to them.
class ObjectTemplates {
public:
    // False (error logged) when the name is empty, the builder empty or the name taken; the
    // first registration stays.
    static bool Register(std::string name, std::function<GameObject&()> build);
    // The same, keeping the template's other settings.
    static bool Register(ObjectTemplate objectTemplate);
    // Null when no template has that name. The template lives for the process.
    static const ObjectTemplate* Find(std::string_view name);
};

} // namespace engine

#define ENGINE_OBJECT_TEMPLATE_JOIN2(a, b) a##b
#define ENGINE_OBJECT_TEMPLATE_JOIN(a, b) ENGINE_OBJECT_TEMPLATE_JOIN2(a, b)

// Registers an object template at start-up; place it in the builder's .cpp:
//   ENGINE_OBJECT_TEMPLATE("Capsule", BuildCapsule)
#define ENGINE_OBJECT_TEMPLATE(name, build)                                                               \
    namespace {                                                                                           \
    [[maybe_unused]] const bool ENGINE_OBJECT_TEMPLATE_JOIN(engineObjectTemplate_, __COUNTER__) =         \
        ::engine::ObjectTemplates::Register(name, build);                                                 \
    }
