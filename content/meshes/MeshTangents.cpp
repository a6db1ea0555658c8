/*
 * Works out per-vertex tangents by adding up, over the triangles round each vertex, the directions
 * in which u and v grow. Recalculate then squares the u sum to the normal with Orthogonalize and
 * takes the sign from the v sum. Normals and UV0 must be set first, one for each vertex.
 */
#include "content/meshes/MeshTangents.h"

#include <cmath>
#include <utility>
#include <vector>

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

Vector3 MeshTangents::Orthogonalize(Vector3 direction, Vector3 normal) {
    Vector3 across = direction - normal * Vector3::Dot(normal, direction);
    // Nothing is left when the direction is zero, as for a vertex in no usable triangle, or runs
    // along the normal.
    if (across.sqrMagnitude() > 1e-12f) return across.normalized();
    // Any axis least aligned with the normal.
    Vector3 axis = std::fabs(normal.x) < 0.9f ? Vector3::right() : Vector3::up();
    return Vector3::Cross(normal, axis).normalized();
}

void MeshTangents::Recalculate(Mesh& mesh) {
    const std::vector<Vector3>& vertices = mesh.vertices();
    const std::vector<Vector3>& normals = mesh.normals();
    std::vector<Vector2> uvs;
    mesh.GetUVs(0, uvs);
    size_t count = vertices.size();
    std::vector<Vector3> alongU(count, Vector3::zero()), alongV(count, Vector3::zero());
    std::vector<int> triangles = mesh.triangles();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        Vector3 e1 = vertices[b] - vertices[a], e2 = vertices[c] - vertices[a];
        Vector2 d1 = uvs[b] - uvs[a], d2 = uvs[c] - uvs[a];
        float det = d1.x * d2.y - d2.x * d1.y;
        // Without area in UV space a triangle has no u or v direction to give.
        if (std::fabs(det) < 1e-12f) continue;
        // Unnormalised on purpose: larger triangles weigh more.
        float sign = det > 0 ? 1.0f : -1.0f;
        // Only the determinant's sign is kept, so mirrored UVs still point along +u.
        Vector3 u = (e1 * d2.y - e2 * d1.y) * sign, v = (e2 * d1.x - e1 * d2.x) * sign;
        for (int k : {a, b, c}) {
            alongU[k] += u;
            alongV[k] += v;
        }
    }
    std::vector<Vector4> tangents(count);
    for (size_t k = 0; k < count; ++k) {
        Vector3 tangent = Orthogonalize(alongU[k], normals[k]);
        float w = Vector3::Dot(Vector3::Cross(normals[k], tangent), alongV[k]) < 0 ? -1.0f : 1.0f;
        tangents[k] = Vector4(tangent, w);
    }
    mesh.SetTangents(std::move(tangents));
}
