#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DynamicMeshBuffers.h"
#include "engine/render/Mesh.h"

namespace engine {

// A strip through points that turns its face to the eye, for trails and lines. The storage
// is kept between rebuilds.
class RibbonMesh {
public:
    RibbonMesh();

    // One width and colour per point; a looped strip joins the last point back to the first.
    // False when there are fewer than two points.
    bool Build(const std::vector<Vector3>& points, const std::vector<float>& widths, const std::vector<Color>& colors,
               Vector3 eye, bool loop = false);
    const Mesh& mesh() const { return mesh_; }
    // The box around points, widened by half the widest width.
    static Bounds PointBounds(const std::vector<Vector3>& points, float largestWidth);

private:
    Mesh mesh_;
    DynamicMeshBuffers buffers_;
};

} // namespace engine
