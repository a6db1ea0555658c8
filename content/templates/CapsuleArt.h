#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

// The look every toy capsule shares with the one in the chocolate egg: a clear lilac top over a
// candy bottom, a white seam, about the size of the one in the egg.
class CapsuleArt {
public:
    static constexpr engine::Color kTop{0.78f, 0.70f, 1.0f, 1};
    static constexpr engine::Color kBottom{1.0f, 0.55f, 0.45f, 1};
    static constexpr engine::Color kSeam{1.0f, 1.0f, 1.0f, 1};
    static constexpr engine::Color kMint{0.55f, 0.90f, 0.78f, 1};
    static constexpr engine::Color kButter{1.0f, 0.88f, 0.45f, 1};
    static constexpr float kRadius = 0.3f;
    static constexpr float kHeight = 0.8f;

    // One half of the capsule's profile turned about Y, cut at the waist (y = 0); the top half
    // above it, the bottom below.
    static std::shared_ptr<engine::Mesh> Half(bool top, std::string name);
    // The inside of that half, a wall's thickness in, facing inward: an opened half shows it
    // instead of the outline of its far side.
    static std::shared_ptr<engine::Mesh> Lining(bool top, std::string name);
    static constexpr float kLiningScale = 0.95f;
};
