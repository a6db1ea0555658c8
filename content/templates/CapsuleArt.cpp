/*
 * Makes the outer and inner surfaces of half a capsule by turning one shared profile, so the two
 * match along the cut.
 */
#include "content/templates/CapsuleArt.h"

#include <vector>

#include "content/meshes/LatheMesh.h"

using engine::Vector2;

namespace {

std::vector<Vector2> HalfProfile(bool top) {
    std::vector<Vector2> half;
    const Vector2 waist(CapsuleArt::kRadius, 0);
    if (top) half.push_back(waist);
    for (Vector2 point : LatheMesh::CapsuleProfile(CapsuleArt::kRadius, CapsuleArt::kHeight, 8))
        if (top ? point.y > 0 : point.y < 0) half.push_back(point);
    if (!top) half.push_back(waist);
    return half;
}

} // namespace

std::shared_ptr<engine::Mesh> CapsuleArt::Half(bool top, std::string name) {
    return LatheMesh::Build(HalfProfile(top), 40, std::move(name));
}

std::shared_ptr<engine::Mesh> CapsuleArt::Lining(bool top, std::string name) {
    // Listed the other way round, the surface faces the axis.
    const std::vector<Vector2> half = HalfProfile(top);
    std::vector<Vector2> lining;
    // Scaling is about the origin: the waist radius goes from 0.3 to 0.285 while its height stays
    // 0.
    for (auto point = half.rbegin(); point != half.rend(); ++point) lining.push_back(*point * kLiningScale);
    return LatheMesh::Build(lining, 40, std::move(name));
}
