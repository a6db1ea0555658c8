#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

// A fuse cord along a path, for the wick material: rings of vertices stored in path order, every
// vertex of a ring on the path itself with its normal fanning out round it (the material gives
// the cord its thickness), so the vertex list traces the cord from the path's first point to its
// last. UV0.x is the fraction of the cord's length there (0 at the first point, 1 at the last),
// UV0.y runs round the cord.
class WickMesh {
public:
    static constexpr int kRingSides = 6;

    // `path` needs two points at least; `stepsPerSegment` smooths it (Catmull-Rom).
    static std::shared_ptr<engine::Mesh> Build(const std::vector<engine::Vector3>& path, int stepsPerSegment, std::string name);
};
