/*
 * Checks generated meshes for sound surfaces: attributes, winding, tangent frames, seams, holes
 * and normals. A table of named builders with expected bounds feeds the tests that loop over
 * shapes, and these count offending vertices, triangles or edges, so a bad shape reports a total
 * under its name instead of one failure per vertex. Positions rounded to a grid let vertices split
 * at seams be treated as one place. The remaining tests compare against exact surface formulas,
 * profile points and a quad written out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/meshes/LatheMesh.h"
#include "content/meshes/MeshTangents.h"
#include "content/meshes/PrimitiveMesh.h"

namespace {

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

struct Shape {
    const char* name;
    // Deferred, so a shape is built inside the test that uses it, under that test's trace.
    std::function<std::shared_ptr<Mesh>()> build;
    // The expected bounding box in the mesh's own space, compared with a small tolerance.
    Vector3 min, max;
    // Watertight: every edge, with coincident vertices taken as one, between two triangles.
    bool closed = true;
};

// Some rows push a parameter past its limit: the short capsule's height 0.4 is less than its
// diameter 0.6, so a sphere of radius 0.3 is expected, and the all-corner box asks for a radius of
// 0.3 where half its side is 0.2. For the bent capsule the circle's radius is 0.6366, so the axis
// ends at x = 0.6366, y = -0.5 + 0.6366 = 0.1366, and the capsule's thickness carries the top to
// about 0.229.
std::vector<Shape> Kit() {
    return {
        {"sphere", [] { return PrimitiveMesh::Sphere(0.5f); }, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"capsule", [] { return PrimitiveMesh::Capsule(0.2f, 1.0f); }, {-0.2f, -0.5f, -0.2f}, {0.2f, 0.5f, 0.2f}},
        {"short capsule (a sphere)", [] { return PrimitiveMesh::Capsule(0.3f, 0.4f); }, {-0.3f, -0.3f, -0.3f}, {0.3f, 0.3f, 0.3f}},
        {"cone", [] { return PrimitiveMesh::Cone(0.3f, 0.8f); }, {-0.3f, -0.4f, -0.3f}, {0.3f, 0.4f, 0.3f}},
        {"cylinder", [] { return PrimitiveMesh::Cylinder(0.4f, 0.6f, 0.05f); }, {-0.4f, -0.3f, -0.4f}, {0.4f, 0.3f, 0.4f}},
        {"cylinder rounded to a puck", [] { return PrimitiveMesh::Cylinder(0.4f, 0.2f, 0.5f); }, {-0.4f, -0.1f, -0.4f}, {0.4f, 0.1f, 0.4f}},
        {"torus", [] { return PrimitiveMesh::Torus(0.4f, 0.1f); }, {-0.5f, -0.1f, -0.5f}, {0.5f, 0.1f, 0.5f}},
        {"ribbed sphere", [] { return PrimitiveMesh::RibbedSphere(0.5f, 8, 0.1f); }, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"rounded box", [] { return PrimitiveMesh::RoundedBox({1.0f, 0.4f, 0.6f}, 0.1f); }, {-0.5f, -0.2f, -0.3f}, {0.5f, 0.2f, 0.3f}},
        {"rounded box, all corner", [] { return PrimitiveMesh::RoundedBox({0.4f, 0.4f, 0.4f}, 0.3f); }, {-0.2f, -0.2f, -0.2f}, {0.2f, 0.2f, 0.2f}},
        {"rounded cone", [] { return PrimitiveMesh::RoundedCone(0.25f, 0.9f, 0.06f); }, {-0.25f, -0.45f, -0.25f}, {0.25f, 0.45f, 0.25f}},
        {"teardrop", [] { return PrimitiveMesh::Teardrop(0.3f, 1.0f, 0.08f); }, {-0.3f, -0.5f, -0.3f}, {0.3f, 0.5f, 0.3f}},
        {"dome", [] { return PrimitiveMesh::Dome(0.5f, 0.3f); }, {-0.5f, 0, -0.5f}, {0.5f, 0.3f, 0.5f}},
        {"half sphere", [] { return PrimitiveMesh::Dome(0.5f, 0.5f); }, {-0.5f, 0, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"lathe: a vase", [] { return PrimitiveMesh::Lathe({{0, 0}, {0.3f, 0.05f}, {0.35f, 0.4f}, {0.15f, 0.8f}, {0, 0.9f}}, "Vase"); },
         {-0.36f, 0, -0.36f}, {0.36f, 0.9f, 0.36f}},
        {"squashed teardrop: an ear",
         [] { return PrimitiveMesh::Squash(*PrimitiveMesh::Teardrop(0.3f, 1.0f, 0.1f), {1, 0.6f, 0.3f}); },
         {-0.3f, -0.3f, -0.09f}, {0.3f, 0.3f, 0.09f}},
        // The axis turns a quarter round a circle of radius 1 / (pi / 2), its tip landing there.
        {"bent capsule: a horn", [] { return PrimitiveMesh::Bend(*PrimitiveMesh::Capsule(0.1f, 1.0f), 90); },
         {-0.1f, -0.5f, -0.1f}, {0.6366f, 0.2286f, 0.1f}},
        {"bent the other way", [] { return PrimitiveMesh::Bend(*PrimitiveMesh::Capsule(0.1f, 1.0f), -90); },
         {-0.6366f, -0.5f, -0.1f}, {0.1f, 0.2286f, 0.1f}},
        {"egg", [] { return LatheMesh::Build(LatheMesh::EggProfile(0.8f, 1.0f, 24), 48, "Egg"); }, {-0.4f, 0, -0.4f}, {0.4f, 1.0f, 0.4f}},
        {"open band", [] { return LatheMesh::Build({{0.5f, 0}, {0.52f, 0.05f}, {0.5f, 0.1f}}, 24, "Band"); },
         {-0.52f, 0, -0.52f}, {0.52f, 0.1f, 0.52f}, false},
    };
}

// Vertices at one place (seams, poles), found by rounding their positions.
using Cell = std::tuple<long, long, long>;
// The grid is 0.00001 units, so x = 0.5 becomes 50000, and 0 and -0 share a cell. Integer keys can
// be ordered in a map, and differences of rounding error at a seam normally vanish. Two points
// astride a cell border still get different keys, however near they are.
Cell CellOf(Vector3 p) {
    constexpr float kGrid = 1e5f;
    return {std::lround(p.x * kGrid), std::lround(p.y * kGrid), std::lround(p.z * kGrid)};
}

// The cross product of two edges has the length of their parallelogram, and the triangle is half
// of it: perpendicular edges of length 1 give 0.5.
float Area(const Mesh& mesh, int a, int b, int c) {
    const auto& v = mesh.vertices();
    return Vector3::Cross(v[b] - v[a], v[c] - v[a]).magnitude() * 0.5f;
}

TEST(PrimitiveKitTest, EveryShapeCarriesUnitNormalsTangentsAndUVsOnEveryVertex) {
    for (const Shape& shape : Kit()) {
        SCOPED_TRACE(shape.name);
        auto mesh = shape.build();
        int n = mesh->vertexCount();
        ASSERT_GT(n, 0);
        ASSERT_EQ(static_cast<int>(mesh->normals().size()), n);
        ASSERT_EQ(static_cast<int>(mesh->tangents().size()), n);
        ASSERT_EQ(mesh->uvDimension(0), 2);
        std::vector<Vector2> uvs;
        mesh->GetUVs(0, uvs);
        ASSERT_EQ(static_cast<int>(uvs.size()), n);
        int badNormals = 0, badTangents = 0, badHandedness = 0, badUVs = 0;
        for (int k = 0; k < n; ++k) {
            Vector3 normal = mesh->normals()[k];
            Vector4 t = mesh->tangents()[k];
            Vector3 tangent(t.x, t.y, t.z);
            badNormals += std::fabs(normal.magnitude() - 1) > 1e-4f;
            badTangents += std::fabs(tangent.magnitude() - 1) > 1e-4f || std::fabs(Vector3::Dot(tangent, normal)) > 1e-3f;
            // The sign is compared exactly because it is a flag for the side the bitangent lies
            // on, not a measured length.
            badHandedness += t.w != 1 && t.w != -1;
            // Written as a negated range test so that a NaN coordinate counts as bad too:
            // comparisons with NaN are false.
            badUVs += !(uvs[k].x >= 0 && uvs[k].x <= 1 && uvs[k].y >= 0 && uvs[k].y <= 1);
        }
        EXPECT_EQ(badNormals, 0);
        EXPECT_EQ(badTangents, 0) << "unit and at right angles to the normal";
        EXPECT_EQ(badHandedness, 0);
        EXPECT_EQ(badUVs, 0);
        std::vector<int> triangles = mesh->triangles();
        EXPECT_EQ(triangles.size() % 3, 0u);
        EXPECT_GT(triangles.size(), 0u);

        const engine::Bounds& bounds = mesh->bounds();
        // The tolerance of 0.012 leaves room for facets that stop short of the curve and for
        // smoothed outlines that swell past their points. The vase's widest point is given at 0.35
        // and its bound at 0.36, so anything from 0.348 to 0.372 passes.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bounds.min()[axis], shape.min[axis], 0.012f) << "axis " << axis;
            EXPECT_NEAR(bounds.max()[axis], shape.max[axis], 0.012f) << "axis " << axis;
        }
    }
}

// Fronts face the way the normals point, and the tangent frame follows UV0 the way a decal
// reads it: the tangent along +u, cross(normal, tangent) * w along +v.
TEST(PrimitiveKitTest, TrianglesFaceOutAndTangentsFollowTheTextureCoordinates) {
    for (const Shape& shape : Kit()) {
        SCOPED_TRACE(shape.name);
        auto mesh = shape.build();
        const auto& v = mesh->vertices();
        const auto& normals = mesh->normals();
        const auto& tangents = mesh->tangents();
        std::vector<Vector2> uvs;
        mesh->GetUVs(0, uvs);
        std::vector<int> triangles = mesh->triangles();
        int inward = 0, slivers = 0, againstU = 0, againstV = 0, measured = 0;
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            // Slivers are counted and left out before the direction checks, since a triangle with
            // no area has no usable face direction.
            if (Area(*mesh, a, b, c) < 1e-9f) {
                ++slivers;
                continue;
            }
            Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
            // The sum of the three corner normals stands for the outward side, so the triangle is
            // judged once even where its corners lean apart.
            inward += Vector3::Dot(face, normals[a] + normals[b] + normals[c]) <= 0;
            Vector2 d1 = uvs[b] - uvs[a], d2 = uvs[c] - uvs[a];
            // Twice the signed area of the triangle in UV space. Near zero, the texture directions
            // can't be solved for and the division below would blow up, so the triangle is
            // skipped.
            float det = d1.x * d2.y - d2.x * d1.y;
            if (std::fabs(det) < 1e-9f) continue;
            Vector3 e1 = v[b] - v[a], e2 = v[c] - v[a];
            // Solves e1 = d1.x * U + d1.y * V and e2 = d2.x * U + d2.y * V for the directions U
            // and V in space. With e1 = (0, 1, 0), d1 = (0, -1), e2 = (1, 1, 0) and d2 = (1, -1),
            // det is 1, U is (1, 0, 0) and V is (0, -1, 0).
            Vector3 alongU = (e1 * d2.y - e2 * d1.y) * (1 / det), alongV = (e2 * d1.x - e1 * d2.x) * (1 / det);
            ++measured;
            for (int k : {a, b, c}) {
                Vector3 tangent(tangents[k].x, tangents[k].y, tangents[k].z);
                againstU += Vector3::Dot(tangent, alongU) <= 0;
                againstV += Vector3::Dot(Vector3::Cross(normals[k], tangent) * tangents[k].w, alongV) <= 0;
            }
        }
        EXPECT_EQ(inward, 0);
        EXPECT_EQ(slivers, 0) << "no triangle without area (the poles' rings)";
        // Without this, a mesh whose triangles were all skipped would pass the two tangent checks
        // below unexamined.
        EXPECT_GT(measured, 0);
        EXPECT_EQ(againstU, 0);
        EXPECT_EQ(againstV, 0);
    }
}

// Toon bands break on any jump in the normal, so vertices split for a UV seam or met at a pole
// must agree; and a mesh collider or a decal needs a surface without holes.
TEST(PrimitiveKitTest, SeamsShadeAsOneSurfaceAndClosedShapesHaveNoHoles) {
    for (const Shape& shape : Kit()) {
        SCOPED_TRACE(shape.name);
        auto mesh = shape.build();
        std::map<Cell, int> ids;
        std::vector<int> welded(mesh->vertexCount());
        std::map<int, Vector3> firstNormal;
        int creases = 0;
        for (int k = 0; k < mesh->vertexCount(); ++k) {
            // The map's size before insertion is the next free id, so places are numbered 0, 1, 2
            // and so on; a vertex at a known place leaves the map alone and gets the id already
            // there.
            auto [it, added] = ids.emplace(CellOf(mesh->vertices()[k]), static_cast<int>(ids.size()));
            welded[k] = it->second;
            auto [seen, first] = firstNormal.emplace(it->second, mesh->normals()[k]);
            // Later vertices at a place are compared with the first one met there. A dot product
            // of 0.9995 allows about 1.8 degrees between unit normals.
            if (!first) creases += Vector3::Dot(seen->second, mesh->normals()[k]) < 0.9995f;
        }
        EXPECT_EQ(creases, 0) << "coincident vertices with different normals";

        std::map<std::pair<int, int>, int> edges;
        std::vector<int> triangles = mesh->triangles();
        for (size_t i = 0; i + 2 < triangles.size(); i += 3)
            for (int e = 0; e < 3; ++e) {
                int from = welded[triangles[i + e]], to = welded[triangles[i + (e + 1) % 3]];
                // The smaller id goes first, so neighbours that walk a shared edge in opposite
                // directions add to the same count. An edge whose ends are welded into one place
                // has no length and is left out.
                if (from != to) ++edges[{std::min(from, to), std::max(from, to)}];
            }
        int open = 0, overused = 0;
        for (const auto& [edge, uses] : edges) {
            // One use marks a rim or a hole, two a proper join, more than two a fold or a doubled
            // face. Two triangles forming a lone square would give four open edges and one
            // diagonal used twice.
            open += uses == 1;
            overused += uses > 2;
        }
        EXPECT_EQ(overused, 0);
        if (shape.closed) EXPECT_EQ(open, 0);
        else EXPECT_GT(open, 0) << "an open band keeps its two rims";
    }
}

// Each vertex's normal agrees with the faces around its place: no normal left behind by a
// stretch or a bend, none taken from one side of a seam.
TEST(PrimitiveKitTest, NormalsAgreeWithTheFacesAroundThem) {
    for (const Shape& shape : Kit()) {
        SCOPED_TRACE(shape.name);
        auto mesh = shape.build();
        const auto& v = mesh->vertices();
        std::map<Cell, Vector3> faces;
        std::vector<int> triangles = mesh->triangles();
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            // Left unnormalised on purpose of the sum: its length is twice the triangle's area, so
            // large faces weigh more than thin ones. Adding up by place rather than by vertex
            // index brings in the faces on both sides of a seam.
            Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
            for (int k : {a, b, c}) faces[CellOf(v[k])] += face;
        }
        float worst = 1;
        for (int k = 0; k < mesh->vertexCount(); ++k)
            worst = std::min(worst, Vector3::Dot(faces[CellOf(v[k])].normalized(), mesh->normals()[k]));
        // About 14 degrees of leeway, since flat facets only approximate the curved surface that
        // the normals describe.
        EXPECT_GT(worst, 0.97f);
    }
}

// Where the true surface is known, the normals are its normals, poles and the ring's inner
// equator included (a slope taken from one side only tilts them).
TEST(PrimitiveKitTest, NormalsAreTheTrueSurfaceNormals) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        // Gives the exact unit normal at a point of the surface, or zero where the formula doesn't
        // apply and the vertex is to be passed over.
        std::function<Vector3(Vector3)> normalAt;
    };
    // The torus normal points away from the nearest point of the ring's centre line: (0.3, 0, 0)
    // on the inner equator less (0.4, 0, 0) gives -X. For an ellipsoid each coordinate is divided
    // by its half-axis squared, hence 0.25 for 0.5 and 0.0625 for 0.25.
    const Case cases[] = {
        {"sphere", PrimitiveMesh::Sphere(0.5f), [](Vector3 p) { return p.normalized(); }},
        {"torus", PrimitiveMesh::Torus(0.4f, 0.1f),
         [](Vector3 p) { return (p - Vector3(p.x, 0, p.z).normalized() * 0.4f).normalized(); }},
        {"ellipsoid", PrimitiveMesh::Squash(*PrimitiveMesh::Sphere(1), {1, 0.5f, 0.25f}),
         [](Vector3 p) { return Vector3(p.x, p.y / 0.25f, p.z / 0.0625f).normalized(); }},
        // Above its rounded rim (0.075 high) the dome is half an ellipsoid, 0.5 across and
        // 0.425 high from there.
        {"dome's crown", PrimitiveMesh::Dome(0.5f, 0.5f),
         [](Vector3 p) {
             // The extra 0.001 keeps vertices on the border with the rim out of the comparison. At
             // the top, (0, 0.5, 0), only the y term is left and the normal is straight up.
             return p.y > 0.076f ? Vector3(p.x / 0.25f, (p.y - 0.075f) / (0.425f * 0.425f), p.z / 0.25f).normalized()
                                 : Vector3::zero();
         }},
    };
    for (const Case& c : cases) {
        float worst = 1;
        for (int k = 0; k < c.mesh->vertexCount(); ++k) {
            Vector3 expected = c.normalAt(c.mesh->vertices()[k]);
            if (expected == Vector3::zero()) continue;
            worst = std::min(worst, Vector3::Dot(expected, c.mesh->normals()[k]));
        }
        EXPECT_GT(worst, 0.9995f) << c.name;
    }
}

TEST(PrimitiveKitTest, ProfilesRunThroughTheirPointsAndMeetTheAxisSquare) {
    std::vector<Vector2> points{{0, 0}, {0.4f, 0.2f}, {0.2f, 0.7f}, {0, 1}};
    constexpr int kSteps = 40;
    std::vector<Vector2> smooth = LatheMesh::SmoothProfile(points, kSteps);
    // Three spans of 40 steps share their end points, giving 121 samples, with given point i at
    // index i * 40.
    ASSERT_EQ(smooth.size(), 3u * kSteps + 1);
    for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(smooth[i * kSteps], points[i]) << i;
    // Leaving the axis flat: the first short step mostly outward, the last mostly inward.
    Vector2 first = smooth[1] - smooth[0], last = smooth.back() - smooth[smooth.size() - 2];
    // A factor of 4 keeps the first and last steps within about 14 degrees of horizontal, so the
    // turned surface closes at the axis without a visible spike.
    EXPECT_GT(first.x, 4 * std::fabs(first.y));
    EXPECT_LT(last.x, -4 * std::fabs(last.y));
    for (Vector2 p : smooth) EXPECT_GE(p.x, 0);

    // The side between two circles touches both: a teardrop's straight part is tangent to its
    // round bottom and round tip.
    LatheMesh::Circle bottom{{0, 0.3f}, 0.3f}, top{{0, 0.9f}, 0.1f};
    // The ends follow from the circles: 0.3 - 0.3 = 0 at the bottom and 0.9 + 0.1 = 1 at the top.
    // Each sample must lie on one circle and inside neither, so the straight side is the single
    // step from one circle to the other.
    std::vector<Vector2> hull = LatheMesh::HullProfile(bottom, top, 16);
    EXPECT_EQ(hull.front(), Vector2(0, 0));
    EXPECT_EQ(hull.back(), Vector2(0, 1.0f));
    for (Vector2 p : hull) {
        float fromBottom = Vector2::Distance(p, bottom.centre) - bottom.radius;
        float fromTop = Vector2::Distance(p, top.centre) - top.radius;
        EXPECT_NEAR(std::min(std::fabs(fromBottom), std::fabs(fromTop)), 0, 1e-5f);
        EXPECT_GE(fromBottom, -1e-5f);
        EXPECT_GE(fromTop, -1e-5f);
    }
}

TEST(PrimitiveKitTest, TangentsOfAHandMadeMeshFollowItsUVs) {
    // One quad in the XY plane facing -Z, u along +X and v along -Y: a mirrored frame (w = 1).
    Mesh quad("quad");
    quad.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    quad.SetNormals(std::vector<Vector3>(4, Vector3::back()));
    // v falls from 1 to 0 as y rises from 0 to 1, which is what makes +v point down.
    quad.SetUVs(0, std::vector<Vector2>{{0, 1}, {0, 0}, {1, 0}, {1, 1}});
    quad.SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    MeshTangents::Recalculate(quad);
    for (const Vector4& t : quad.tangents()) {
        EXPECT_NEAR(t.x, 1, 1e-5f);
        EXPECT_NEAR(t.y, 0, 1e-5f);
        EXPECT_NEAR(t.z, 0, 1e-5f);
        // cross(back, right) = down, which is +v here.
        EXPECT_EQ(t.w, 1);
    }
}

} // namespace
