#pragma once

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"

// A word of puffy letters round a belly: each letter a child of the spot with a kinematic rigid
// body (so it can be thrown off later) and below it its visual, standing on a circle of `radius`
// about the spot's Y axis, the word centred on the front (-Z) and reading left to right from
// there. Letters shrink from `maxHeight` so the word spans at most `maxDegrees` of the circle.
class TitleLetters {
public:
    static void Build(engine::Transform& spot, const std::string& word, float radius, float maxHeight, float maxDegrees,
                      const std::shared_ptr<engine::Material>& paint);
};
