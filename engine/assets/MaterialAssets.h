#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Material;

// The process-wide table of materials made in code: content registers a builder per material
// name at start-up, and loads of type "material" resolve to them. A material is built on its
// first find and shared after, so every renderer naming it draws with the one material.
class MaterialAssets {
public:
    // False (error logged) when the name is empty, the builder empty or the name taken; the
    // first registration stays.
    static bool Register(std::string name, std::function<std::shared_ptr<Material>()> build);
    // Null when no material has that name or its builder gave none.
    static std::shared_ptr<Material> Find(std::string_view name);
};

} // namespace engine
