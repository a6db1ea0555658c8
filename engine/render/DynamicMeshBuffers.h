#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

// The arrays of a mesh rebuilt every frame (particles, trails, lines), kept between rebuilds
// so that steady frames allocate nothing.
struct DynamicMeshBuffers {
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> indices;

    void ResizeVertices(size_t count);
    // The quad `quad` as triangles a-b-c and a-c-d.
    void SetQuad(size_t quad, int a, int b, int c, int d);
    // Bounds are left to the caller, who knows them cheaper.
    void UploadTo(Mesh& mesh) const;
};

} // namespace engine
