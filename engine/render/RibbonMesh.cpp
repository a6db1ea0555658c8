/*
 * Builds an eye-facing strip from two vertices per point, one on either side, with a quad between
 * neighbouring rows and buffers reused across rebuilds.
 */
#include "engine/render/RibbonMesh.h"

namespace engine {

RibbonMesh::RibbonMesh() : mesh_("Ribbon") { mesh_.MarkDynamic(); }

bool RibbonMesh::Build(const std::vector<Vector3>& points, const std::vector<float>& widths,
                       const std::vector<Color>& colors, Vector3 eye, bool loop) {
    size_t count = points.size();
    // Lists of unequal length fail too; returning here leaves the last built mesh untouched.
    if (count < 2 || widths.size() != count || colors.size() != count) return false;
    // A loop repeats its first point as an extra row, so u can reach 1 there: 4 points give 5
    // rows, 10 vertices and 4 quads.
    size_t rows = loop ? count + 1 : count;
    buffers_.ResizeVertices(rows * 2);
    for (size_t row = 0; row < rows; ++row) {
        size_t i = row % count;
        size_t previous = loop ? (i + count - 1) % count : (i > 0 ? i - 1 : 0);
        size_t next = loop ? (i + 1) % count : (i + 1 < count ? i + 1 : count - 1);
        Vector3 along = points[next] - points[previous];
        // At right angles to both the strip's direction and the line to the eye, and half a width
        // long.
        Vector3 side = Vector3::Cross(along, eye - points[i]).normalized() * (widths[i] * 0.5f);
        float u = rows > 1 ? static_cast<float>(row) / static_cast<float>(rows - 1) : 0.0f;
        buffers_.vertices[row * 2] = points[i] - side;
        buffers_.vertices[row * 2 + 1] = points[i] + side;
        buffers_.colors[row * 2] = buffers_.colors[row * 2 + 1] = colors[i];
        buffers_.uvs[row * 2] = {u, 0};
        buffers_.uvs[row * 2 + 1] = {u, 1};
    }
    buffers_.indices.resize((rows - 1) * 6);
    for (size_t row = 0; row + 1 < rows; ++row) {
        int a = static_cast<int>(row * 2);
        buffers_.SetQuad(row, a, a + 1, a + 3, a + 2);
    }
    buffers_.UploadTo(mesh_);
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
    // Padded on every axis, since the strip's side may point any way.
    box.extents += Vector3::one() * (largestWidth * 0.5f);
    return box;
}

} // namespace engine
