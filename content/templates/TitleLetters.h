#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"

// A word of puffy letters round a belly: each letter a child of the spot with a kinematic rigid
// body (so it can be thrown off later) and below it its visual, standing on a circle of `radius`
// about the spot's Y axis, the word centred on the front (-Z) and reading left to right from
// there. Letters shrink from `maxHeight` so the word spans at most `maxDegrees` of the circle.
class TitleLetters {
public:
    // A letter of the word as it stands: capital, at `angle` radians round from the front.
    struct Placed {
        char letter;
        float angle;
        float lean;
    };
    struct Layout {
        float height;
        std::vector<Placed> letters;
    };

    static Layout LayOut(const std::string& word, float radius, float maxHeight, float maxDegrees);
    // Makes the word's letter meshes now, from any thread, for a later `Build` of the same word.
    static void Prepare(const std::string& word, float radius, float maxHeight, float maxDegrees);
    static void Build(engine::Transform& spot, const std::string& word, float radius, float maxHeight, float maxDegrees,
                      const std::shared_ptr<engine::Material>& paint);
};
