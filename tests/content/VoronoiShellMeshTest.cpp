/*
 * Builds egg-shaped shells and checks their tiles as geometry: each tile must be a closed solid
 * wound outwards, the volumes must add up to a thin shell's, and the neighbour lists must agree
 * with the edges the tiles share. The parameterised tests read their tiles from a cache kept per
 * seed. Adjacency is worked out afresh from the wall triangles and then compared with the lists in
 * both directions. The last test builds smaller shells outside the cache to compare equal and
 * different seeds.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "content/meshes/VoronoiShellMesh.h"

namespace {

using engine::Vector3;
using Tiles = std::vector<VoronoiShellMesh::Tile>;

// A corner by its exact bits: within one tile, the corners of the surface and of the walls are
// copied from the same points.
using PointKey = std::array<std::uint32_t, 3>;

PointKey Key(Vector3 p) {
    // Comparing bits means no tolerance at all: even 0.0 and -0.0 become different corners.
    PointKey key;
    std::memcpy(key.data(), &p.x, 4);
    std::memcpy(key.data() + 1, &p.y, 4);
    std::memcpy(key.data() + 2, &p.z, 4);
    return key;
}

// Each directed edge of a closed, consistently wound solid is matched by its reverse exactly
// once; corners are welded by position, since the walls have their own flat-shaded corners.
bool IsClosed(const engine::Mesh& mesh) {
    std::map<PointKey, int> welded;
    // The size is read before the insertion, so new positions are numbered 0, 1, 2 and so on,
    // while a known position keeps its first number.
    auto id = [&](int v) { return welded.try_emplace(Key(mesh.vertices()[v]), static_cast<int>(welded.size())).first->second; };
    std::map<std::pair<int, int>, int> directed;
    std::vector<int> triangles = mesh.triangles();
    for (size_t i = 0; i < triangles.size(); i += 3)
        for (int k = 0; k < 3; ++k) ++directed[{id(triangles[i + k]), id(triangles[i + (k + 1) % 3])}];
    // An open rim leaves an edge without its reverse, and two triangles wound against each other
    // run the same edge twice. Edge (3, 7) passes only if both it and (7, 3) occur once. A mesh
    // without triangles passes here and is caught by the volume check.
    for (const auto& [edge, count] : directed) {
        auto reverse = directed.find({edge.second, edge.first});
        if (count != 1 || reverse == directed.end() || reverse->second != 1) return false;
    }
    return true;
}

// Adds up the signed tetrahedra from the origin to each triangle. On a closed mesh the parts
// outside the solid cancel, so the origin may lie anywhere; the sign then tells the winding. On an
// open mesh the sum means nothing.
float SignedVolume(const engine::Mesh& mesh) {
    std::vector<int> triangles = mesh.triangles();
    const auto& v = mesh.vertices();
    float volume = 0;
    for (size_t i = 0; i < triangles.size(); i += 3)
        volume += Vector3::Dot(v[triangles[i]], Vector3::Cross(v[triangles[i + 1]], v[triangles[i + 2]])) / 6;
    return volume;
}

// For every broken wall, the tiles whose walls run along the same outer edge, in the shell's
// space (a wall quad's first and last corners lie on the outside). Edges are matched within
// 1e-5, through a grid of their midpoints.
std::vector<std::set<int>> TilesPerCutEdge(const Tiles& tiles) {
    struct Edge {
        Vector3 a, b;
        int tile;
    };
    std::vector<Edge> edges;
    for (int t = 0; t < static_cast<int>(tiles.size()); ++t) {
        const engine::Mesh& mesh = *tiles[t].mesh;
        const std::vector<int>& walls = mesh.triangles(1);
        // Six indices are one wall quad of two triangles. Mesh corners are relative to the tile's
        // centroid, so it is added back before edges of different tiles can be compared.
        for (size_t i = 0; i < walls.size(); i += 6)
            edges.push_back({mesh.vertices()[walls[i]] + tiles[t].centroid, mesh.vertices()[walls[i + 5]] + tiles[t].centroid, t});
    }
    // Cells are 1e-3 wide, far wider than the matching distance, yet two matching midpoints can
    // still round apart: 0.000499 goes to cell 0 and 0.000501 to cell 1. The search below
    // therefore visits the 26 cells around as well.
    auto cell = [](Vector3 p) { return std::array<long, 3>{std::lround(p.x * 1e3f), std::lround(p.y * 1e3f), std::lround(p.z * 1e3f)}; };
    std::map<std::array<long, 3>, std::vector<int>> grid;
    for (int e = 0; e < static_cast<int>(edges.size()); ++e) grid[cell((edges[e].a + edges[e].b) * 0.5f)].push_back(e);
    // Both directions count, since two tiles may run along their common edge in opposite senses.
    auto same = [](const Edge& x, const Edge& y) {
        auto near = [](Vector3 p, Vector3 q) { return (p - q).magnitude() < 1e-5f; };
        return (near(x.a, y.a) && near(x.b, y.b)) || (near(x.a, y.b) && near(x.b, y.a));
    };
    std::vector<std::set<int>> owners;
    for (const Edge& edge : edges) {
        // The edge finds itself too, so its own tile is in the set. A shared edge yields one entry
        // from each side.
        std::set<int> tilesHere;
        auto centre = cell((edge.a + edge.b) * 0.5f);
        for (long dx = -1; dx <= 1; ++dx)
            for (long dy = -1; dy <= 1; ++dy)
                for (long dz = -1; dz <= 1; ++dz) {
                    auto found = grid.find({centre[0] + dx, centre[1] + dy, centre[2] + dz});
                    if (found == grid.end()) continue;
                    for (int other : found->second)
                        if (same(edge, edges[other])) tilesHere.insert(edges[other].tile);
                }
        owners.push_back(std::move(tilesHere));
    }
    return owners;
}

class VoronoiShellMeshTest : public ::testing::TestWithParam<std::uint32_t> {
protected:
    static const Tiles& Shell(std::uint32_t seed) {
        // The cache lasts as long as the process, and std::map never moves its elements, so a
        // returned reference stays valid when another seed is added.
        static std::map<std::uint32_t, Tiles> built;
        auto it = built.find(seed);
        if (it == built.end()) {
            VoronoiShellMesh::Settings settings;
            settings.seed = seed;
            it = built.emplace(seed, VoronoiShellMesh::Build(settings)).first;
        }
        return it->second;
    }
};

TEST_P(VoronoiShellMeshTest, CutsTheEggIntoClosedOutwardTilesOfEvenSize) {
    const Tiles& tiles = Shell(GetParam());
    ASSERT_GE(tiles.size(), 120u);
    ASSERT_LE(tiles.size(), 200u);
    float total = 0, smallest = 1e9f, largest = 0;
    for (size_t t = 0; t < tiles.size(); ++t) {
        const engine::Mesh& mesh = *tiles[t].mesh;
        EXPECT_TRUE(IsClosed(mesh)) << "tile " << t;
        float volume = SignedVolume(mesh);
        EXPECT_GT(volume, 0) << "tile " << t << " is wound inside out";
        total += volume;
        smallest = std::min(smallest, volume);
        largest = std::max(largest, volume);
        // The object sits at the tile's own centre, its corners about it.
        Vector3 mean = Vector3::zero();
        for (Vector3 v : mesh.vertices()) mean += v;
        // This averages the mesh's corners, repeated ones included, which is not quite the centre
        // of mass; hence the tolerance.
        EXPECT_LT((mean * (1.0f / static_cast<float>(mesh.vertices().size()))).magnitude(), 0.03f) << "tile " << t;
        EXPECT_LT(std::fabs(tiles[t].centroid.magnitude() - 0.5f), 0.15f) << "tile " << t;
    }
    // The shell's volume: about its area (an egg 0.95 by 1.25, some 3.3 square units) times its
    // thickness, 0.035.
    EXPECT_NEAR(total, 3.3f * 0.035f, 0.02f);
    EXPECT_LT(largest, 4 * smallest);
}

TEST_P(VoronoiShellMeshTest, NeighboursAreExactlyTheTilesSharingACutEdge) {
    const Tiles& tiles = Shell(GetParam());
    std::set<std::pair<int, int>> sharing;
    for (const std::set<int>& owners : TilesPerCutEdge(tiles)) {
        ASSERT_EQ(owners.size(), 2u) << "a cut edge belongs to two tiles";
        // The set is sorted, so the lower tile comes first and both sides of an edge give the same
        // pair, such as (3, 8).
        sharing.insert({*owners.begin(), *owners.rbegin()});
    }
    for (int t = 0; t < static_cast<int>(tiles.size()); ++t) {
        const std::vector<int>& list = tiles[t].neighbours;
        EXPECT_GE(list.size(), 3u) << "tile " << t;
        for (size_t k = 0; k < list.size(); ++k) {
            EXPECT_NE(list[k], t);
            // Strictly rising order rules out duplicates and is what the binary search below
            // relies on.
            if (k > 0) {
                EXPECT_LT(list[k - 1], list[k]) << "tile " << t << " lists out of order";
            }
            const std::vector<int>& back = tiles[list[k]].neighbours;
            EXPECT_TRUE(std::binary_search(back.begin(), back.end(), t)) << t << " and " << list[k];
            // minmax puts the pair in the lower-first order used when the set was filled.
            EXPECT_TRUE(sharing.count(std::minmax(t, list[k]))) << t << " and " << list[k] << " share no edge";
        }
    }
    size_t listed = 0;
    for (const auto& tile : tiles) listed += tile.neighbours.size();
    // Each pair is listed by both its tiles, so 5 pairs make 10 entries. With the checks above,
    // equal counts mean that no shared edge is missing from the lists.
    EXPECT_EQ(listed, 2 * sharing.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, VoronoiShellMeshTest, ::testing::Values(7u, 1u, 20261229u));

TEST(VoronoiShellMeshSeedTest, TheSameSeedCutsTheSameShellAndAnotherDiffers) {
    VoronoiShellMesh::Settings settings;
    settings.subdivisions = 3;
    settings.tiles = 40;
    Tiles first = VoronoiShellMesh::Build(settings), again = VoronoiShellMesh::Build(settings);
    settings.seed += 1;
    Tiles other = VoronoiShellMesh::Build(settings);
    ASSERT_EQ(first.size(), again.size());
    for (size_t t = 0; t < first.size(); ++t) {
        EXPECT_EQ(first[t].neighbours, again[t].neighbours);
        EXPECT_EQ(first[t].centroid, again[t].centroid);
    }
    bool differs = first.size() != other.size();
    // Runs only while the sizes are equal, so the index is in range for both shells; one differing
    // centroid is enough.
    for (size_t t = 0; !differs && t < first.size(); ++t) differs = !(first[t].centroid == other[t].centroid);
    EXPECT_TRUE(differs);
}

} // namespace
