#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "content/meshes/EggShape.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

// An egg-shaped shell cut into curved tiles with thickness, the way a chocolate egg breaks: a
// seeded Voronoi of the sphere, relaxed so the tiles come out of even size, mapped onto the egg.
// Each tile is a closed solid of its own, its vertices about its own centroid; sub-mesh 0 is the
// outer and inner chocolate, sub-mesh 1 the broken edges.
class VoronoiShellMesh {
public:
    struct Settings {
        int tiles = 150;
        std::uint32_t seed = 7;
        float width = EggShape::kWidth;
        float height = EggShape::kHeight;
        float thickness = 0.035f;
        // Of the icosahedron the cells are cut from: 5 gives 20480 facets, about 130 a tile.
        int subdivisions = 5;
    };

    struct Tile {
        // Where the tile's object goes, in the shell's space (the egg's centre at the origin).
        engine::Vector3 centroid;
        std::shared_ptr<engine::Mesh> mesh;
        // Points whose convex hull is the tile for a collider, a quarter of the mesh's: the corners
        // of its broken edges and the middle of both faces (about its own centroid).
        std::vector<engine::Vector3> hull;
        // The tiles sharing a cut edge with this one, ascending.
        std::vector<int> neighbours;
    };

    static std::vector<Tile> Build(const Settings& settings);
};
