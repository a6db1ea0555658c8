#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Ramer-Douglas-Peucker simplification: drops every point that lies within `tolerance` of the
// simplified line through its neighbours. The first and last points always stay; a negative or NaN
// tolerance counts as 0, which drops only points lying exactly on the line.
namespace engine::Polyline {

std::vector<Vector2> Simplify(std::span<const Vector2> points, float tolerance);
std::vector<Vector3> Simplify(std::span<const Vector3> points, float tolerance);

} // namespace engine::Polyline
