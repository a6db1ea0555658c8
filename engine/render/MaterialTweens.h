#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Material;
class Object;

// Tweens of material values by property name. Each is bound to `target` (the renderer or a
// component that uses the material) and dies silently with it; the material is kept alive
// while the tween runs. Without a material the error is logged and the tween is empty.
class MaterialTweens {
public:
    static Tween Color(const Object& target, std::shared_ptr<Material> material, std::string_view property,
                       engine::Color end, float duration);
    static Tween Float(const Object& target, std::shared_ptr<Material> material, std::string_view property, float end,
                       float duration);
    static Tween Vector(const Object& target, std::shared_ptr<Material> material, std::string_view property,
                        Vector4 end, float duration);
    // The alpha of "_Color", or of "_BaseColor" when the material has no "_Color".
    static Tween Fade(const Object& target, std::shared_ptr<Material> material, float endAlpha, float duration);
};

} // namespace engine
