#pragma once

#include "engine/render/Mesh.h"

// Tangents from a mesh's normals and UV0: xyz along +u on the surface, w the sign that makes
// cross(normal, tangent) * w run along +v, which is what decals and normal maps read.
class MeshTangents {
public:
    static void Recalculate(engine::Mesh& mesh);
    // Unit, at right angles to `normal`; any direction when `direction` runs along the normal.
    static engine::Vector3 Orthogonalize(engine::Vector3 direction, engine::Vector3 normal);
};
