/*
 * Checks cutting triangles against the box that reaches from -1 to 1 on each axis, from the
 * smallest step to the largest. A single plane slice comes first, then a whole triangle taken
 * through the planes, then the blend that makes new corners, then the early rejection, and last a
 * mesh with its matrix and index list. Points on a plane count as inside throughout, and several
 * cases rest on that. Results are compared by corner order where winding matters and by total area
 * where the way a shape is split does not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/render/DecalClipper.h"

namespace engine {
namespace {

// Gives the vertex a -z normal and a +x tangent, so tests about shape need to state just the
// position.
DecalVertex At(Vector3 position, Vector2 uv = {}) { return {position, {0, 0, -1}, {1, 0, 0, 1}, uv}; }

// Half the cross product's length; a triangle collapsed to a line or a point gives 0.
float Area(const DecalTriangle& t) {
    return Vector3::Cross(t.B.position - t.A.position, t.C.position - t.A.position).magnitude() * 0.5f;
}

// Left unnormalised, with a length of twice the area, because callers need just the sign of a dot
// product.
Vector3 Facing(const DecalTriangle& t) { return Vector3::Cross(t.B.position - t.A.position, t.C.position - t.A.position); }

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// A new clipper and list per call, so no result depends on an earlier one.
std::vector<DecalTriangle> Clip(const DecalTriangle& triangle) {
    DecalClipper clipper;
    std::vector<DecalTriangle> result;
    clipper.Clip(triangle, result);
    return result;
}

TEST(DecalClipperTest, SlicesByHowManyCornersLieBeyondThePlane) {
    // The plane x = 1: the vector is the normal and the distance from the origin is 1, so (2, 0,
    // 0) is beyond and (1, 0, 0) is not.
    const Vector3 plane{1, 0, 0};
    struct Case {
        const char* name;
        Vector3 a, b, c;
        // False means the triangle is whole and nothing was written, so the caller must keep it;
        // true means the output replaces it, even when that output is empty.
        bool sliced;
        std::vector<std::vector<Vector3>> expected;
    };
    // Crossings lie where an edge reaches x = 1. From (0, 0, 0) to (2, 1, 0) that is halfway, at y
    // = 0.5; from (3, 0, 0) to (0, -1, 0) it is two thirds along, at y = -2/3.
    const std::vector<Case> cases{
        {"all inside is left to the caller", {0, 0, 0}, {0.5f, 1, 0}, {0.5f, 0, 0}, false, {}},
        {"all beyond is dropped", {2, 0, 0}, {2, 1, 0}, {3, 0, 0}, true, {}},
        {"A inside keeps one triangle from A", {0, 0, 0}, {2, 1, 0}, {2, 0, 0}, true, {{{0, 0, 0}, {1, 0.5f, 0}, {1, 0, 0}}}},
        {"B inside starts from B", {2, 0, 0}, {0, 0, 0}, {2, 1, 0}, true, {{{0, 0, 0}, {1, 0.5f, 0}, {1, 0, 0}}}},
        {"C inside starts from C", {2, 1, 0}, {2, 0, 0}, {0, 0, 0}, true, {{{0, 0, 0}, {1, 0.5f, 0}, {1, 0, 0}}}},
        {"A beyond keeps a quad as two triangles", {3, 0, 0}, {0, 1, 0}, {0, -1, 0}, true,
         {{{0, 1, 0}, {0, -1, 0}, {1, -2.0f / 3, 0}}, {{0, 1, 0}, {1, -2.0f / 3, 0}, {1, 2.0f / 3, 0}}}},
        {"B beyond rotates the quad to start after it", {0, -1, 0}, {3, 0, 0}, {0, 1, 0}, true,
         {{{0, 1, 0}, {0, -1, 0}, {1, -2.0f / 3, 0}}, {{0, 1, 0}, {1, -2.0f / 3, 0}, {1, 2.0f / 3, 0}}}},
        // A corner on the plane is inside: the rest beyond leaves no area, and nothing is kept whole.
        {"one corner on the plane, two beyond", {1, 0, 0}, {2, 1, 0}, {2, -1, 0}, true, {}},
        {"an edge on the plane, one beyond", {1, 1, 0}, {1, -1, 0}, {2, 0, 0}, true, {}},
        {"a corner on the plane, one inside, one beyond", {1, 0, 0}, {0, 1, 0}, {2, 1, 0}, true,
         {{{1, 0, 0}, {0, 1, 0}, {1, 1, 0}}}},
        {"lying in the plane is inside", {1, 0, 0}, {1, 1, 0}, {1, 0, 1}, false, {}},
    };
    for (const Case& c : cases) {
        std::vector<DecalTriangle> out;
        DecalTriangle triangle{At(c.a), At(c.b), At(c.c)};
        EXPECT_EQ(triangle.Slice(plane, out), c.sliced) << c.name;
        // Stops the test on a wrong count, since the loop below indexes the expected list by the
        // output's size.
        ASSERT_EQ(out.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < out.size(); ++i) {
            ExpectNear(out[i].A.position, c.expected[i][0], std::string(c.name) + " A");
            ExpectNear(out[i].B.position, c.expected[i][1], std::string(c.name) + " B");
            ExpectNear(out[i].C.position, c.expected[i][2], std::string(c.name) + " C");
            // Strictly greater than 0, so a piece with no area fails as well as a flipped one.
            EXPECT_GT(Vector3::Dot(Facing(out[i]), Facing(triangle)), 0) << c.name << ": winding kept";
        }
    }
}

TEST(DecalClipperTest, ATriangleInsidePassesUnchangedAndCrossingsAreCutPlaneByPlane) {
    DecalTriangle inside{At({-0.5f, -0.5f, 0}, {0, 0}), At({0, 0.5f, 0.2f}, {0.5f, 1}), At({0.5f, -0.5f, 0}, {1, 0})};
    auto kept = Clip(inside);
    ASSERT_EQ(kept.size(), 1u);
    ExpectNear(kept[0].A.position, inside.A.position, "A");
    ExpectNear(kept[0].B.position, inside.B.position, "B");
    ExpectNear(kept[0].C.position, inside.C.position, "C");

    // Over the +x, +y corner of the box: +y cuts first, then +x.
    DecalTriangle corner{At({0, 0, 0}), At({0, 3, 0}), At({3, 0, 0})};
    // The long edge runs along x + y = 3, and the box's corner (1, 1) has a sum of 2, so the whole
    // square from 0 to 1 lies under the triangle and the area must be 1.
    auto cut = Clip(corner);
    float area = 0;
    for (const auto& t : cut) {
        area += Area(t);
        for (const DecalVertex* v : {&t.A, &t.B, &t.C}) {
            EXPECT_LE(v->position.x, 1 + 1e-6f);
            EXPECT_LE(v->position.y, 1 + 1e-6f);
        }
    }
    EXPECT_NEAR(area, 1.0f, 1e-5f) << "the unit square of the box's corner quadrant";
}

TEST(DecalClipperTest, CrossingsBlendEveryStreamAndZeroTheTangentsW) {
    DecalVertex a{{0, 0, 0}, {0, 0, -1}, {1, 0, 0, 1}, {0, 0}};
    DecalVertex b{{2, 0, 0}, {0, 1, 0}, {0, 1, 0, -1}, {1, 1}};
    DecalVertex half = DecalVertex::Lerp(a, b, 0.5f);
    ExpectNear(half.position, {1, 0, 0}, "position");
    // Halfway between (0, 0, -1) and (0, 1, 0); the length is about 0.71 and stays so.
    ExpectNear(half.normal, {0, 0.5f, -0.5f}, "normal, not normalised again");
    EXPECT_EQ(half.tangent.w, 0);
    EXPECT_FLOAT_EQ(half.tangent.x, 0.5f);
    EXPECT_FLOAT_EQ(half.uv.x, 0.5f);
    EXPECT_FLOAT_EQ(half.uv.y, 0.5f);
    // Without the clamp a factor of 3 would give x = 6 and -1 would give x = -2, both off the
    // edge.
    ExpectNear(DecalVertex::Lerp(a, b, 3).position, b.position, "clamped above");
    ExpectNear(DecalVertex::Lerp(a, b, -1).position, a.position, "clamped below");
}

TEST(DecalClipperTest, TrianglesBeyondOnePlaneAreSkippedButOnesAroundTheBoxAreCut) {
    for (Vector3 n : DecalClipper::Planes())
        EXPECT_TRUE(DecalClipper::AllBeyondOnePlane(n * 2, n * 2 + Vector3{0.1f, 0.1f, 0.1f}, n * 3));
    // Beyond three different planes: not skipped up front, yet nothing of it is inside.
    Vector3 a{2, 0, 0}, b{0, 2, 0}, c{-2, 0, 3};
    // The first corner is past +x, the second past +y and the third past -x and +z. No plane has
    // all three beyond it, so the quick test must answer false and leave the work to the slicing.
    EXPECT_FALSE(DecalClipper::AllBeyondOnePlane(a, b, c));
    auto cut = Clip({At(a), At(b), At(c)});
    for (const auto& t : cut)
        for (const DecalVertex* v : {&t.A, &t.B, &t.C}) EXPECT_TRUE(DecalClipper::IsInsideUnitCube(v->position));
}

// Corners snapped onto the box's faces and edges are where an "on the plane" slip keeps a corner
// outside; random triangles around the box must come out wholly inside, with no more area.
TEST(DecalClipperTest, NoCutKeepsACornerBeyondTheBox) {
    // The fixed seed repeats the same triangles on each run, so the index in a failure message
    // finds the triangle again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-2.5f, 2.5f);
    // Both ends are included: a quarter of the coordinates land on 1, a quarter on -1 and half are
    // free.
    std::uniform_int_distribution<int> snap(0, 3);
    auto Coordinate = [&] {
        switch (snap(random)) {
        case 0: return 1.0f;
        case 1: return -1.0f;
        default: return coordinate(random);
        }
    };
    DecalClipper clipper;
    std::vector<DecalTriangle> result;
    for (int i = 0; i < 20000; ++i) {
        // Braced lists are evaluated left to right, so the random draws go to x, y, z of A, then
        // B, then C in a fixed order.
        DecalTriangle t{At({Coordinate(), Coordinate(), Coordinate()}), At({Coordinate(), Coordinate(), Coordinate()}),
                        At({Coordinate(), Coordinate(), Coordinate()})};
        result.clear();
        clipper.Clip(t, result);
        float area = 0;
        for (const auto& piece : result) {
            area += Area(piece);
            for (const DecalVertex* v : {&piece.A, &piece.B, &piece.C}) {
                ASSERT_LE(std::abs(v->position.x), 1 + 1e-5f) << "triangle " << i;
                ASSERT_LE(std::abs(v->position.y), 1 + 1e-5f) << "triangle " << i;
                ASSERT_LE(std::abs(v->position.z), 1 + 1e-5f) << "triangle " << i;
            }
        }
        // The relative part allows for rounding on large triangles; the fixed part covers those
        // with almost no area, which snapped corners often produce.
        ASSERT_LE(area, Area(t) * (1 + 1e-4f) + 1e-5f) << "triangle " << i;
    }
}

TEST(DecalClipperTest, CutTakesMeshesIntoTheBoxAndDropsFacesLookingAway) {
    // Two quads' worth of triangles in a source space twice the box's size, turned about y: one
    // facing the box's -z side, one facing +z.
    std::vector<Vector3> vertices{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    std::vector<Vector3> normals(4, {0, 0, -1});
    std::vector<Vector4> tangents(4, {1, 0, 0, 1});
    std::vector<Vector2> uvs{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    std::vector<int> facing{0, 1, 2, 0, 2, 3};
    // Brings the corners from 1 to 0.5, well within the box, so both triangles should come out
    // uncut.
    Matrix4x4 halve = Matrix4x4::Scale({0.5f, 0.5f, 0.5f});

    DecalClipper clipper;
    std::vector<DecalTriangle> result;
    // Points go through the matrix and directions through the rotation alone. Corner 1 moves to
    // (-0.5, 0.5, 0), while its normal keeps length 1 instead of shrinking to 0.5.
    clipper.Cut(vertices, normals, tangents, uvs, facing, halve, Quaternion::identity(), true, result);
    ASSERT_EQ(result.size(), 2u);
    ExpectNear(result[0].B.position, {-0.5f, 0.5f, 0}, "points scaled into the box");
    ExpectNear(result[0].B.normal, {0, 0, -1}, "directions only turned");
    EXPECT_EQ(result[0].B.uv.y, 1);
    EXPECT_EQ(result[0].A.tangent.w, 0);

    // Half a turn about y takes each normal from -z to +z.
    Quaternion turn = Quaternion::Euler(0, 180, 0);
    result.clear();
    clipper.Cut(vertices, normals, tangents, uvs, facing, Matrix4x4::Rotate(turn), turn, true, result);
    EXPECT_TRUE(result.empty()) << "turned away: normals sum to +z";
    // The list is still empty from the call before, so the count of 2 is this call's alone.
    clipper.Cut(vertices, normals, tangents, uvs, facing, Matrix4x4::Rotate(turn), turn, false, result);
    EXPECT_EQ(result.size(), 2u) << "kept with back faces allowed";

    result.clear();
    // Index 9 is past the four vertices, so the first triangle goes and 0, 2, 3 remains.
    std::vector<int> broken{0, 1, 9, 0, 2, 3};
    // With no normals their sum is zero, which does not count as looking away, so the triangle
    // stays although back faces are dropped.
    clipper.Cut(vertices, {}, {}, {}, broken, halve, Quaternion::identity(), true, result);
    ASSERT_EQ(result.size(), 1u) << "a triangle naming a missing vertex is skipped";
    ExpectNear(result[0].A.normal, {0, 0, 0}, "missing streams read as zero");
}

} // namespace
} // namespace engine
