#include "engine/render/DecalTriangle.h"

#include <algorithm>

namespace engine {

namespace {

bool Beyond(float f) { return f > 1; }

// Where the edge from `from` to `to` crosses the plane; the two lie on either side of it.
DecalVertex Crossing(const DecalVertex& from, const DecalVertex& to, float fFrom, float fTo) {
    return DecalVertex::Lerp(from, to, (1 - fFrom) / (fTo - fFrom));
}

} // namespace

DecalVertex DecalVertex::Lerp(const DecalVertex& a, const DecalVertex& b, float d) {
    d = std::clamp(d, 0.0f, 1.0f);
    DecalVertex v;
    v.position = Vector3::LerpUnclamped(a.position, b.position, d);
    v.normal = Vector3::LerpUnclamped(a.normal, b.normal, d);
    Vector4 tangent = Vector4::LerpUnclamped(a.tangent, b.tangent, d);
    v.tangent = {tangent.x, tangent.y, tangent.z, 0};
    v.uv = {a.uv.x + (b.uv.x - a.uv.x) * d, a.uv.y + (b.uv.y - a.uv.y) * d};
    return v;
}

bool DecalTriangle::Slice(Vector3 normal, std::vector<DecalTriangle>& triangleList) const {
    float fA = Vector3::Dot(A.position, normal);
    float fB = Vector3::Dot(B.position, normal);
    float fC = Vector3::Dot(C.position, normal);
    int beyond = Beyond(fA) + Beyond(fB) + Beyond(fC);
    if (beyond == 0) return false;
    // Nothing strictly inside: at most a corner or an edge touches the box, no area is left.
    if (std::min({fA, fB, fC}) >= 1) return true;
    if (beyond == 2) {
        if (!Beyond(fA)) NewTriangle(A, B, C, fA, fB, fC, triangleList);
        else if (!Beyond(fB)) NewTriangle(B, C, A, fB, fC, fA, triangleList);
        else NewTriangle(C, A, B, fC, fA, fB, triangleList);
    } else {
        if (Beyond(fA)) NewQuad(A, B, C, fA, fB, fC, triangleList);
        else if (Beyond(fB)) NewQuad(B, C, A, fB, fC, fA, triangleList);
        else NewQuad(C, A, B, fC, fA, fB, triangleList);
    }
    return true;
}

void DecalTriangle::NewTriangle(const DecalVertex& A, const DecalVertex& B, const DecalVertex& C, float fA, float fB,
                                float fC, std::vector<DecalTriangle>& triangleList) {
    triangleList.push_back({A, Crossing(A, B, fA, fB), Crossing(A, C, fA, fC)});
}

void DecalTriangle::NewQuad(const DecalVertex& A, const DecalVertex& B, const DecalVertex& C, float fA, float fB,
                            float fC, std::vector<DecalTriangle>& triangleList) {
    DecalVertex b = Crossing(A, B, fA, fB);
    DecalVertex c = Crossing(A, C, fA, fC);
    // A corner on the plane is its own crossing: one of the two halves then has no area.
    if (fC < 1) triangleList.push_back({B, C, c});
    if (fB < 1) triangleList.push_back({B, c, b});
}

} // namespace engine
