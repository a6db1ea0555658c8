#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

// The shapes the toys, shelves and rooms are made of, each about the origin, smooth enough to
// take toon shading and an outline well. Each call builds a new mesh.
class PrimitiveMesh {
public:
    static std::shared_ptr<engine::Mesh> Sphere(float radius);
    // `height` from end to end, along Y.
    static std::shared_ptr<engine::Mesh> Capsule(float radius, float height);
    // Apex up.
    static std::shared_ptr<engine::Mesh> Cone(float radius, float height);
    // Along Y, with rims rounded by `bevel`.
    static std::shared_ptr<engine::Mesh> Cylinder(float radius, float height, float bevel);
    // A ring about Y.
    static std::shared_ptr<engine::Mesh> Torus(float ringRadius, float tubeRadius);
    // A sphere with `ribs` creases running pole to pole, the creases `depth` (a fraction of the
    // radius) deep: a pumpkin, a melon, a flower's heart.
    static std::shared_ptr<engine::Mesh> RibbedSphere(float radius, int ribs, float depth);
    // Edges and corners rounded by `radius`.
    static std::shared_ptr<engine::Mesh> RoundedBox(engine::Vector3 size, float radius);
};
