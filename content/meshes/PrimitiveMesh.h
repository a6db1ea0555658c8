#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

// The shapes the toys, shelves and rooms are made of, each about the origin, smooth enough to
// take toon shading and an outline well, closed, with normals, tangents and UV0 on every
// vertex (stickers project onto them). Each call gives a mesh of its own.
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
    // Apex up, the apex rounded by `tipRadius` and the base's rim softened: a horn, a hat.
    static std::shared_ptr<engine::Mesh> RoundedCone(float radius, float height, float tipRadius);
    // A round bottom of `radius` narrowing to a round tip of `tipRadius`, `height` from end to
    // end along Y: squashed flat, an ear, a wing, a leaf, a flame.
    static std::shared_ptr<engine::Mesh> Teardrop(float radius, float height, float tipRadius);
    // A half sphere or a flatter cap, `height` tall on a flat base of `radius` at y = 0.
    static std::shared_ptr<engine::Mesh> Dome(float radius, float height);
    // A round body turned from an outline of (radius, height) points listed bottom to top,
    // smoothed through them; start and end on the axis (radius 0) to close it.
    static std::shared_ptr<engine::Mesh> Lathe(const std::vector<engine::Vector2>& outline, std::string name);
    // A copy of `mesh` stretched by a positive `scale` per axis, its normals and tangents kept
    // true to the new surface.
    static std::shared_ptr<engine::Mesh> Squash(const engine::Mesh& mesh, engine::Vector3 scale);
    // A copy of an upright `mesh` curved toward +X (negative `degrees`: toward -X), its axis
    // (x = z = 0) bent into an arc that turns by `degrees` from its lowest point to its highest
    // and keeps its length: a horn, a tail, a floppy hat. Normals and tangents follow the bend;
    // the arc's radius (height over the turn in radians) must stay beyond the mesh's half width.
    static std::shared_ptr<engine::Mesh> Bend(const engine::Mesh& mesh, float degrees);

private:
    static std::shared_ptr<engine::Mesh> CreaseSphere(float radius, int ribs, float depth);
    static std::shared_ptr<engine::Mesh> RoundBox(engine::Vector3 size, float radius);
};
