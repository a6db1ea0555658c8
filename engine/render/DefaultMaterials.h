#pragma once

#include <memory>

namespace engine {

class Material;

// The shared materials renderers start with.
class DefaultMaterials {
public:
    // Soft round dots, alpha blended.
    static const std::shared_ptr<Material>& Particle();
    // Plain vertex colour, alpha blended, for trails and lines.
    static const std::shared_ptr<Material>& Line();
    // Texture times colour, alpha blended; sprite renderers copy it for their own texture.
    static const std::shared_ptr<Material>& Sprite();
};

} // namespace engine
