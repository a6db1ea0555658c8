/*
 * Cuts a subdivided icosahedron into cells of facets and turns each cell into a closed solid with
 * an outer face, an inner face and walls. Build runs the steps in a fixed order: sphere, facet
 * adjacency, cells, straightened cuts, egg-shaped surfaces, then one TileBuilder per cell. Points
 * and facets are referred to by index throughout, so adjacency and cell numbers stay valid while
 * RelaxCuts moves the points and while outer, inner and normals are derived from them. The walls
 * rely on every edge having exactly two facets, which holds because neighbouring facets share
 * their points.
 */
#include "content/meshes/VoronoiShellMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "content/meshes/EggShape.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace Mathf = engine::Mathf;
using engine::Mesh;
using engine::Vector3;

namespace {

// Counts the moves of the seeds, not the assignments: CutCells assigns facets once more after the
// last move, so 4 here means five assignments.
constexpr int kRelaxations = 4;

struct Sphere {
    std::vector<Vector3> points;
    std::vector<std::array<int, 3>> facets;
};

// Each facet of the icosahedron split in four, `subdivisions` times, its points pushed onto the
// unit sphere; facets wound so that the cross product of their edges points outward.
Sphere Icosphere(int subdivisions) {
    // The golden ratio: the twelve corners of an icosahedron are the sign changes and rotations of
    // (1, t, 0).
    const float t = (1 + std::sqrt(5.0f)) / 2;
    Sphere sphere;
    for (Vector3 p : {Vector3(-1, t, 0), Vector3(1, t, 0), Vector3(-1, -t, 0), Vector3(1, -t, 0), Vector3(0, -1, t),
                      Vector3(0, 1, t), Vector3(0, -1, -t), Vector3(0, 1, -t), Vector3(t, 0, -1), Vector3(t, 0, 1),
                      Vector3(-t, 0, -1), Vector3(-t, 0, 1)})
        sphere.points.push_back(p.normalized());
    sphere.facets = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                     {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                     {3, 8, 9},  {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (int level = 0; level < subdivisions; ++level) {
        // Maps an edge, lower point first, to the point at its middle. The two facets beside an
        // edge name it in opposite directions, and the ordered key gives both the same middle;
        // separate copies would tear the sphere open and leave FacetsAcross without a neighbour.
        std::map<std::pair<int, int>, int> middles;
        auto middle = [&](int a, int b) {
            auto key = std::minmax(a, b);
            auto [it, added] = middles.try_emplace(key, static_cast<int>(sphere.points.size()));
            if (added) sphere.points.push_back(((sphere.points[a] + sphere.points[b]) * 0.5f).normalized());
            return it->second;
        };
        std::vector<std::array<int, 3>> finer;
        for (auto [a, b, c] : sphere.facets) {
            int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            // Three corner facets and the middle one, each keeping the parent's winding. The count
            // grows fourfold a level: 20, 80, 320 and so on, to 20480 after five.
            finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
        }
        sphere.facets = std::move(finer);
    }
    for (auto& facet : sphere.facets) {
        const Vector3 &a = sphere.points[facet[0]], &b = sphere.points[facet[1]], &c = sphere.points[facet[2]];
        // On a sphere about the origin, corner `a` itself serves as the outward direction, so a
        // negative dot means the facet faces inward and swapping two corners turns it over.
        // AddFacet and AddWall both count on this winding.
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), a) < 0) std::swap(facet[1], facet[2]);
    }
    return sphere;
}

// Height drawn evenly from -1 to 1 with an even angle round Y covers the sphere evenly, since
// bands of equal height have equal area; drawing a latitude evenly instead would crowd the poles.
// The height is drawn before the angle, and changing that order changes the shell a seed gives.
Vector3 RandomDirection(engine::RandomSource& random) {
    float y = 2 * random.value() - 1, around = 2 * Mathf::PI * random.value();
    // Rounding can take 1 - y * y just below zero near a pole, where the square root would give
    // NaN.
    float r = std::sqrt(std::max(0.0f, 1 - y * y));
    return {r * std::cos(around), y, r * std::sin(around)};
}

// Between unit vectors the larger dot product is the smaller angle, so no distances are needed.
// The start of -2 lies below any such dot, and a tie goes to the lower index. Needs at least one
// seed, as the caller uses the result as an index.
int NearestSeed(const std::vector<Vector3>& seeds, Vector3 direction) {
    int best = 0;
    float bestDot = -2;
    for (int i = 0; i < static_cast<int>(seeds.size()); ++i) {
        float dot = Vector3::Dot(seeds[i], direction);
        if (dot > bestDot) bestDot = dot, best = i;
    }
    return best;
}

// One key for both directions of an edge: (7, 3) and (3, 7) both give 3 in the upper 32 bits and 7
// in the lower.
std::uint64_t EdgeKey(int a, int b) {
    auto [low, high] = std::minmax(a, b);
    return (static_cast<std::uint64_t>(low) << 32) | static_cast<std::uint32_t>(high);
}

// For each facet, the facet across each of its edges (edge k runs from corner k to k + 1).
std::vector<std::array<int, 3>> FacetsAcross(const Sphere& sphere) {
    std::unordered_map<std::uint64_t, std::array<int, 2>> edgeFacets;
    for (int f = 0; f < static_cast<int>(sphere.facets.size()); ++f)
        for (int k = 0; k < 3; ++k) {
            // The first facet to reach an edge takes slot 0 and the second fills slot 1; the -1
            // does not survive on a closed sphere.
            auto [it, added] = edgeFacets.try_emplace(EdgeKey(sphere.facets[f][k], sphere.facets[f][(k + 1) % 3]),
                                                      std::array<int, 2>{f, -1});
            if (!added) it->second[1] = f;
        }
    std::vector<std::array<int, 3>> across(sphere.facets.size());
    for (int f = 0; f < static_cast<int>(sphere.facets.size()); ++f)
        for (int k = 0; k < 3; ++k) {
            const auto& pair = edgeFacets.at(EdgeKey(sphere.facets[f][k], sphere.facets[f][(k + 1) % 3]));
            // The pair holds this facet and its neighbour in either order, so take whichever is
            // not this one.
            across[f][k] = pair[0] == f ? pair[1] : pair[0];
        }
    return across;
}

// A facet poking into its neighbours (two of its three sides theirs) joins them, so the cuts run
// without spikes and tiles seldom touch themselves at a single corner (which would leave a
// pinched solid; the shipped seeds have none).
void SmoothCuts(const std::vector<std::array<int, 3>>& across, std::vector<int>& cells) {
    // Repeats until a whole sweep changes nothing, since one switch can leave a neighbour poking
    // out. It ends because each switch lowers the number of cut edges: the facet had at least two
    // before and has at most one after.
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t f = 0; f < cells.size(); ++f) {
            int a = cells[across[f][0]], b = cells[across[f][1]], c = cells[across[f][2]];
            // Neighbours 4, 9, 9 round a facet of cell 4 give 9. With three different neighbours
            // there is no majority and the facet keeps its cell.
            int majority = a == b || a == c ? a : b == c ? b : cells[f];
            if (majority != cells[f]) cells[f] = majority, changed = true;
        }
    }
}

// The cell of every facet. Lloyd's relaxation evens the cells out; cells left empty are dropped
// and the rest numbered in seed order.
std::vector<int> CutCells(const Sphere& sphere, const std::vector<std::array<int, 3>>& across,
                          const VoronoiShellMesh::Settings& settings, int& cellCount) {
    engine::RandomSource random(settings.seed);
    std::vector<Vector3> seeds;
    for (int i = 0; i < settings.tiles; ++i) seeds.push_back(RandomDirection(random));
    std::vector<Vector3> centres;
    for (auto [a, b, c] : sphere.facets)
        centres.push_back((sphere.points[a] + sphere.points[b] + sphere.points[c]).normalized());
    std::vector<int> cells(centres.size());
    for (int pass = 0; pass <= kRelaxations; ++pass) {
        // Facet centres summed per seed; the normalized sum is the middle direction of the cell,
        // where the seed moves next.
        std::vector<Vector3> sums(seeds.size(), Vector3::zero());
        for (size_t f = 0; f < centres.size(); ++f) {
            cells[f] = NearestSeed(seeds, centres[f]);
            sums[cells[f]] += centres[f];
        }
        // The last pass only assigns, so the cells belong to the seeds as finally placed.
        if (pass == kRelaxations) break;
        // A seed that won no facets has a zero sum and no direction to move to; it stays where it
        // is and may win some in a later pass.
        for (size_t s = 0; s < seeds.size(); ++s)
            if (sums[s].sqrMagnitude() > 0) seeds[s] = sums[s].normalized();
    }
    SmoothCuts(across, cells);
    // Runs after SmoothCuts, which can swallow a small cell whole. Numbers are given as the facets
    // first meet each cell, so 5, 5, 2 becomes 0, 0, 1. The result has no gaps, and every number
    // below cellCount owns at least one facet, which TileBuilder::Finish needs.
    std::vector<int> renumber(seeds.size(), -1);
    cellCount = 0;
    for (int& cell : cells) {
        if (renumber[cell] < 0) renumber[cell] = cellCount++;
        cell = renumber[cell];
    }
    return cells;
}

// Straightens the cuts, which follow facet edges and so zigzag: points on a cut between two
// tiles move toward their neighbours along the cut, points inside a tile toward all their
// neighbours (so its facets follow), and points where three tiles meet stay put.
void RelaxCuts(Sphere& sphere, const std::vector<std::array<int, 3>>& across, const std::vector<int>& cells) {
    constexpr int kPasses = 12;
    size_t count = sphere.points.size();
    // The distinct cells touching each point: one inside a tile, two on a cut, three or more where
    // cuts meet.
    std::vector<std::vector<int>> pointCells(count);
    for (size_t f = 0; f < sphere.facets.size(); ++f)
        for (int p : sphere.facets[f])
            if (std::find(pointCells[p].begin(), pointCells[p].end(), cells[f]) == pointCells[p].end())
                pointCells[p].push_back(cells[f]);
    std::vector<std::vector<int>> follows(count);
    auto follow = [&](int p, int q) {
        if (std::find(follows[p].begin(), follows[p].end(), q) == follows[p].end()) follows[p].push_back(q);
    };
    for (size_t f = 0; f < sphere.facets.size(); ++f)
        for (int k = 0; k < 3; ++k) {
            int a = sphere.facets[f][k], b = sphere.facets[f][(k + 1) % 3];
            bool cut = cells[across[f][k]] != cells[f];
            // Each edge is tried in both directions and from both its facets, hence the check for
            // repeats in `follow`. A point on a cut follows only edges that are cuts themselves;
            // following edges into a tile would pull the cut sideways.
            for (auto [p, q] : {std::pair{a, b}, std::pair{b, a}})
                if (pointCells[p].size() == 1 || (pointCells[p].size() == 2 && cut)) follow(p, q);
        }
    for (int pass = 0; pass < kPasses; ++pass) {
        // The new positions go into a copy while the old ones are read, so the result does not
        // depend on the order of the points.
        std::vector<Vector3> moved = sphere.points;
        for (size_t p = 0; p < count; ++p) {
            if (follows[p].empty()) continue;
            Vector3 sum = Vector3::zero();
            for (int q : follows[p]) sum += sphere.points[q];
            // Half the old place and half the mean of the neighbours: a cut point with two
            // neighbours weighs 0.5, 0.25 and 0.25. Normalizing puts it back on the unit sphere,
            // as averaging pulls it inside.
            moved[p] = (sphere.points[p] * 0.5f + sum * (0.5f / static_cast<float>(follows[p].size()))).normalized();
        }
        sphere.points = std::move(moved);
    }
}

std::vector<Vector3> SmoothNormals(const std::vector<Vector3>& points, const std::vector<std::array<int, 3>>& facets) {
    std::vector<Vector3> normals(points.size(), Vector3::zero());
    for (auto [a, b, c] : facets) {
        // Left unnormalized on purpose of weighting: its length is twice the facet's area, so
        // larger facets count for more in the sum.
        Vector3 n = Vector3::Cross(points[b] - points[a], points[c] - points[a]);
        normals[a] += n, normals[b] += n, normals[c] += n;
    }
    for (Vector3& n : normals) n = n.normalized();
    return normals;
}

// One tile's solid: its facets outside, the same facets turned over inside, and a wall along
// every edge where the next facet belongs to another tile.
class TileBuilder {
public:
    // Keeps references, not copies: the three lists must outlive the builder and stay unchanged
    // while it works. All three are indexed by sphere point.
    TileBuilder(const std::vector<Vector3>& outer, const std::vector<Vector3>& inner, const std::vector<Vector3>& normals)
        : outer_(outer), inner_(inner), normals_(normals) {}

    void AddFacet(std::array<int, 3> facet) {
        int a = Outer(facet[0]), b = Outer(facet[1]), c = Outer(facet[2]);
        surface_.insert(surface_.end(), {a, b, c});
        // The inner face gets vertices of its own because its normals point the other way, and the
        // order a, c, b turns its facets to face the egg's centre.
        a = Inner(facet[0]), b = Inner(facet[1]), c = Inner(facet[2]);
        surface_.insert(surface_.end(), {a, c, b});
        Vector3 centre = (outer_[facet[0]] + outer_[facet[1]] + outer_[facet[2]]) * (1.0f / 3);
        // Twice the facet's true area, which does no harm: the factor is in both weightedCentre_
        // and area_ and cancels in Finish.
        float area = Vector3::Cross(outer_[facet[1]] - outer_[facet[0]], outer_[facet[2]] - outer_[facet[0]]).magnitude();
        weightedCentre_ += centre * area;
        area_ += area;
    }

    // The wall under the cut edge from `a` to `b`, as the tile's outer facet runs along it.
    void AddWall(int a, int b) {
        Vector3 along = outer_[b] - outer_[a];
        // Facets run counterclockwise seen from outside, so the tile lies left of the edge and
        // this cross product points right, away from the tile.
        Vector3 outward = Vector3::Cross(along, normals_[a] + normals_[b]).normalized();
        int first = static_cast<int>(vertices_.size());
        // Four fresh vertices per wall, shared with neither face nor the next wall, so the broken
        // edge shades flat with a sharp rim.
        for (Vector3 p : {outer_[a], inner_[a], inner_[b], outer_[b]}) {
            vertices_.push_back(p);
            meshNormals_.push_back(outward);
        }
        walls_.insert(walls_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        // Only the corners at `a` are added: the cuts round a tile close into loops, so the wall
        // starting at `b` adds the other two.
        hull_.insert(hull_.end(), {outer_[a], inner_[a]});
    }

    // Call once, after every AddFacet and AddWall: it shifts the stored vertices in place, and
    // needs at least one facet to have an area to divide by.
    VoronoiShellMesh::Tile Finish(int index, float thickness) {
        VoronoiShellMesh::Tile tile;
        Vector3 outerCentre = weightedCentre_ * (1 / area_);
        // The outer face's centre lowered toward the egg's centre by half the thickness, to about
        // the middle of the solid.
        tile.centroid = outerCentre - outerCentre.normalized() * (thickness / 2);
        // Must precede the copying of hull_ below, or the middle points would be missing from the
        // collider.
        AddMiddles(outerCentre.normalized());
        for (Vector3& p : vertices_) p -= tile.centroid;
        for (Vector3& p : hull_) tile.hull.push_back(p - tile.centroid);
        tile.mesh = std::make_shared<Mesh>("Shell tile " + std::to_string(index));
        tile.mesh->SetVertices(vertices_);
        tile.mesh->SetNormals(meshNormals_);
        tile.mesh->SetSubMeshCount(2);
        tile.mesh->SetTriangles(surface_, 0);
        tile.mesh->SetTriangles(walls_, 1);
        return tile;
    }

private:
    // The points of the outer and inner face nearest `direction`, where the faces bulge most.
    void AddMiddles(Vector3 direction) {
        // Any point of the tile will do to start the search. Hull corners from the rim alone would
        // leave the collider flat where the outer face curves above them.
        int middle = outerIndex_.begin()->first;
        for (const auto& [point, index] : outerIndex_)
            if (Vector3::Dot(outer_[point].normalized(), direction) > Vector3::Dot(outer_[middle].normalized(), direction))
                middle = point;
        hull_.insert(hull_.end(), {outer_[middle], inner_[middle]});
    }

    // Gives the tile's vertex for a sphere point, adding it on first use, so facets of one face
    // share vertices. Both faces and the walls append to the same list, so its current size is the
    // next index.
    int Add(std::unordered_map<int, int>& map, int point, Vector3 position, Vector3 normal) {
        auto [it, added] = map.try_emplace(point, static_cast<int>(vertices_.size()));
        if (added) {
            vertices_.push_back(position);
            meshNormals_.push_back(normal);
        }
        return it->second;
    }
    int Outer(int point) { return Add(outerIndex_, point, outer_[point], normals_[point]); }
    int Inner(int point) { return Add(innerIndex_, point, inner_[point], -normals_[point]); }

    const std::vector<Vector3>& outer_;
    const std::vector<Vector3>& inner_;
    const std::vector<Vector3>& normals_;
    std::unordered_map<int, int> outerIndex_, innerIndex_;
    std::vector<Vector3> vertices_, meshNormals_, hull_;
    std::vector<int> surface_, walls_;
    Vector3 weightedCentre_ = Vector3::zero();
    float area_ = 0;
};

} // namespace

std::vector<VoronoiShellMesh::Tile> VoronoiShellMesh::Build(const Settings& settings) {
    Sphere sphere = Icosphere(settings.subdivisions);
    std::vector<std::array<int, 3>> across = FacetsAcross(sphere);
    int cellCount = 0;
    std::vector<int> cells = CutCells(sphere, across, settings, cellCount);
    RelaxCuts(sphere, across, cells);

    std::vector<Vector3> outer;
    for (Vector3 d : sphere.points) outer.push_back(EggShape::OnEgg(d, settings.width, settings.height));
    // Computed over the whole egg before it is split, so tiles on both sides of a cut have equal
    // normals there and the unbroken shell shades as one surface.
    std::vector<Vector3> normals = SmoothNormals(outer, sphere.facets);
    std::vector<Vector3> inner;
    for (size_t i = 0; i < outer.size(); ++i) inner.push_back(outer[i] - normals[i] * settings.thickness);

    std::vector<TileBuilder> builders(cellCount, TileBuilder(outer, inner, normals));
    std::vector<std::vector<int>> neighbours(cellCount);
    for (int f = 0; f < static_cast<int>(sphere.facets.size()); ++f) {
        const auto& facet = sphere.facets[f];
        TileBuilder& builder = builders[cells[f]];
        builder.AddFacet(facet);
        // Every cut edge comes up twice, once from each side and in opposite directions, so both
        // tiles get a wall facing out of their own solid.
        for (int k = 0; k < 3; ++k) {
            int a = facet[k], b = facet[(k + 1) % 3];
            int other = cells[across[f][k]];
            if (other == cells[f]) continue;
            builder.AddWall(a, b);
            neighbours[cells[f]].push_back(other);
        }
    }

    std::vector<Tile> tiles;
    for (int i = 0; i < cellCount; ++i) {
        tiles.push_back(builders[i].Finish(i, settings.thickness));
        std::vector<int>& list = neighbours[i];
        // A neighbour is listed once per shared edge, and unique drops only adjacent repeats, so
        // sort first: 7, 3, 7 becomes 3, 7, 7 and then 3, 7. The numbers are also positions in the
        // returned list, as tiles are added in cell order.
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        tiles.back().neighbours = std::move(list);
    }
    return tiles;
}
