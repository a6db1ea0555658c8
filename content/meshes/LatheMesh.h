#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

// A surface of revolution about +Y from a profile of (radius, height) points listed bottom to
// top, with normals taken from the profile's slope so that curved parts shade smoothly. Points
// on the axis close the surface there with a straight up or down normal; a profile whose last
// point is its first is a closed loop (a ring). UV0 runs u round the axis and v along the
// profile by length; tangents run round the axis.
class LatheMesh {
public:
    struct Circle {
        engine::Vector2 centre;
        float radius = 0;
    };

    // Each call gives a mesh of its own.
    static std::shared_ptr<engine::Mesh> Build(const std::vector<engine::Vector2>& profile, int segments, std::string name);

    // A soft outline through the points (Catmull-Rom), `steps` samples between two of them; at a
    // point on the axis it meets the axis square, so the pole stays round.
    static std::vector<engine::Vector2> SmoothProfile(const std::vector<engine::Vector2>& points, int steps);
    // The outline round two circles and the straight sides tangent to both, closed to the axis
    // below the lower circle and above the upper one: a capsule, a rounded cone, a teardrop.
    static std::vector<engine::Vector2> HullProfile(Circle bottom, Circle top, int arcSteps);
    // An egg `height` tall and `width` across, blunter at the bottom, resting on y = 0.
    static std::vector<engine::Vector2> EggProfile(float width, float height, int rings);
    // A cylinder with rounded rims, its base at y = 0.
    static std::vector<engine::Vector2> RoundedCylinderProfile(float radius, float height, float bevel, int bevelSteps);
    // A sphere about the origin.
    static std::vector<engine::Vector2> SphereProfile(float radius, int rings);
    // A capsule `height` tall in all, about the origin.
    static std::vector<engine::Vector2> CapsuleProfile(float radius, float height, int capRings);
    // A cone about the origin, its base at -height / 2 with a rounded rim.
    static std::vector<engine::Vector2> ConeProfile(float radius, float height, float bevel, int bevelSteps);
    // A dome `height` tall on a flat base of `radius` at y = 0, its rim rounded by `bevel`.
    static std::vector<engine::Vector2> DomeProfile(float radius, float height, float bevel, int rings);

private:
    static std::shared_ptr<engine::Mesh> Turn(const std::vector<engine::Vector2>& profile, int segments, std::string name);
};
