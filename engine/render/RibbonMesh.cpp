#include "engine/render/RibbonMesh.h"

namespace engine {

RibbonMesh::RibbonMesh() : mesh_("Ribbon") { mesh_.MarkDynamic(); }

bool RibbonMesh::Build(const std::vector<Vector3>& points, const std::vector<float>& widths,
                       const std::vector<Color>& colors, Vector3 eye, bool loop) {
    size_t count = points.size();
    if (count < 2 || widths.size() != count || colors.size() != count) return false;
    size_t rows = loop ? count + 1 : count;
    vertices_.resize(rows * 2);
    colors_.resize(rows * 2);
    uvs_.resize(rows * 2);
    for (size_t row = 0; row < rows; ++row) {
        size_t i = row % count;
        size_t previous = loop ? (i + count - 1) % count : (i > 0 ? i - 1 : 0);
        size_t next = loop ? (i + 1) % count : (i + 1 < count ? i + 1 : count - 1);
        Vector3 along = points[next] - points[previous];
        Vector3 side = Vector3::Cross(along, eye - points[i]).normalized() * (widths[i] * 0.5f);
        float u = rows > 1 ? static_cast<float>(row) / static_cast<float>(rows - 1) : 0.0f;
        vertices_[row * 2] = points[i] - side;
        vertices_[row * 2 + 1] = points[i] + side;
        colors_[row * 2] = colors_[row * 2 + 1] = colors[i];
        uvs_[row * 2] = {u, 0};
        uvs_[row * 2 + 1] = {u, 1};
    }
    indices_.resize((rows - 1) * 6);
    for (size_t row = 0; row + 1 < rows; ++row) {
        int a = static_cast<int>(row * 2);
        int* index = &indices_[row * 6];
        index[0] = a;
        index[1] = a + 1;
        index[2] = a + 3;
        index[3] = a;
        index[4] = a + 3;
        index[5] = a + 2;
    }
    mesh_.SetVertices(vertices_, false);
    mesh_.SetColors(colors_);
    mesh_.SetUVs(0, uvs_);
    mesh_.SetTriangles(indices_, 0, false);
    return true;
}

Bounds RibbonMesh::PointBounds(const std::vector<Vector3>& points, float largestWidth) {
    if (points.empty()) return Bounds();
    Vector3 lo = points[0], hi = points[0];
    for (const Vector3& p : points) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds box;
    box.SetMinMax(lo, hi);
    box.extents += Vector3::one() * (largestWidth * 0.5f);
    return box;
}

} // namespace engine
