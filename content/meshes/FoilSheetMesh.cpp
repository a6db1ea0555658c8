/*
 * Cuts a band of foil as a grid of rows and columns over the egg, and keeps the results by their
 * settings. Build looks a sheet up under a lock and calls Cut on a miss. Cut first lays one bone
 * frame per row along the middle meridian, then the vertices bound to those bones, then two meshes
 * with opposite facing. Row index, bone index and bind pose index are the same number throughout,
 * so the loops must keep filling them in the same order.
 */
#include "content/meshes/FoilSheetMesh.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

#include "content/meshes/EggShape.h"
#include "content/meshes/MeshMemo.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Random.h"

using engine::Mesh;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The frames need a meridian that still has a direction at the poles.
constexpr float kFrameLatitudeLimit = 88;
// Half a degree to either side for the differences: from the limit of 88 they reach 88.5, so they
// never cross the pole.
constexpr float kStep = 0.5f;
// Less than the foil's gap over EggShape's surface, which at the default lift is about 0.012 at
// the equator, so the inside face does not sink into the egg.
constexpr float kInsideDepth = 0.004f;

Vector3 SheetPoint(float latitude, float longitude, float lift) {
    return EggShape::OnEgg(EggShape::Direction(latitude, longitude)) * lift;
}

// Crosses the eastward and upward tangents, in that order, to point out: at latitude and longitude
// 0 they are +X and +Y, giving +Z.
Vector3 OutwardNormal(float latitude, float longitude, float lift) {
    float lat = std::clamp(latitude, -kFrameLatitudeLimit, kFrameLatitudeLimit);
    Vector3 alongLatitude = SheetPoint(lat + kStep, longitude, lift) - SheetPoint(lat - kStep, longitude, lift);
    Vector3 alongLongitude = SheetPoint(lat, longitude + kStep, lift) - SheetPoint(lat, longitude - kStep, lift);
    // Each side on its own first: near the poles the raw cross product is too short to normalize.
    return Vector3::Cross(alongLongitude.normalized(), alongLatitude.normalized()).normalized();
}

// The origin takes the true latitude, so the end rows sit exactly at the poles, while the axes
// come from the clamped one, where the meridian still has a direction.
FoilSheetMesh::Row RowFrame(float latitude, float longitude, float lift) {
    float lat = std::clamp(latitude, -kFrameLatitudeLimit, kFrameLatitudeLimit);
    FoilSheetMesh::Row row;
    row.origin = SheetPoint(latitude, longitude, lift);
    row.out = OutwardNormal(latitude, longitude, lift);
    row.down = (SheetPoint(lat - kStep, longitude, lift) - SheetPoint(lat + kStep, longitude, lift)).normalized();
    row.rotation = Quaternion::LookRotation(row.out, -row.down);
    return row;
}

// With 20 rows the step is 9 degrees: row 0 is at 90, row 10 at the equator and row 20 at -90.
// There must be at least one row, as it divides.
float Latitude(int row, int rows) { return 90.0f - 180.0f * static_cast<float>(row) / static_cast<float>(rows); }

float Longitude(int column, const FoilSheetMesh::Settings& settings) {
    float f = static_cast<float>(column) / static_cast<float>(settings.columns);
    return settings.longitudeFrom + (settings.longitudeTo - settings.longitudeFrom) * f;
}

Vector3 Crinkled(Vector3 normal, engine::RandomSource& random, float crinkle) {
    Vector3 jitter(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    return (normal + jitter * crinkle).normalized();
}

// Fronts wind clockwise seen from outside: the edges' cross product points out.
void AddQuad(std::vector<int>& triangles, const std::vector<Vector3>& points, Vector3 out, int a, int b, int c, int d) {
    // Side sums, so a quad collapsed to a triangle at a pole still has a facing.
    Vector3 across = points[b] - points[a] + points[d] - points[c];
    Vector3 along = points[c] - points[a] + points[d] - points[b];
    // At the top pole a and b coincide, so across is just d - c. On an ordinary quad facing +Z,
    // across is +X and along is -Y, so their cross product points in and the outside takes the
    // second winding.
    bool outward = Vector3::Dot(Vector3::Cross(across, along), out) >= 0;
    if (outward) triangles.insert(triangles.end(), {a, b, c, b, d, c});
    else triangles.insert(triangles.end(), {a, c, b, b, c, d});
}

} // namespace

FoilSheetMesh::Sheet FoilSheetMesh::Build(const Settings& settings) {
    // Every egg is wrapped in the same few sheets, a dozen of them per level: each is cut once.
    static std::mutex mutex;
    static std::unordered_map<std::string, Sheet> cut;
    const std::string key = MeshMemo::Key("foil sheet", settings);
    // Held through the cut as well, so two threads asking for the same new sheet do not both build
    // it.
    std::lock_guard lock(mutex);
    auto found = cut.find(key);
    if (found != cut.end()) return found->second;
    // Dropping the whole store is harmless to sheets already handed out, since they hold their
    // meshes by shared pointer; asking again merely cuts a new one.
    if (cut.size() >= kMaxKept) cut.clear();
    return cut.emplace(key, Cut(settings)).first->second;
}

FoilSheetMesh::Sheet FoilSheetMesh::Cut(const Settings& settings) {
    Sheet sheet;
    float middle = 0.5f * (settings.longitudeFrom + settings.longitudeTo);
    for (int r = 0; r <= settings.rows; ++r) {
        Row row = RowFrame(Latitude(r, settings.rows), middle, settings.lift);
        // The arc adds up straight chords between row origins, reading the previous row before
        // this one is pushed.
        if (r > 0) row.arc = sheet.rows.back().arc + (row.origin - sheet.rows.back().origin).magnitude();
        sheet.rows.push_back(row);
    }
    // Not quite horizontal: the egg narrows upward, so this direction tips up by about 5 degrees.
    sheet.facing = OutwardNormal(0, middle, settings.lift);

    engine::RandomSource random(settings.seed);
    std::vector<Vector3> points, normals, turned;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::BoneWeight> weights;
    std::vector<engine::Matrix4x4> bindPoses;
    for (int r = 0; r <= settings.rows; ++r) {
        float latitude = Latitude(r, settings.rows);
        const Row& row = sheet.rows[static_cast<size_t>(r)];
        // Takes a vertex from the sheet's space into its row's frame; a bone posed at that same
        // frame leaves the row where it was cut.
        bindPoses.push_back(engine::Matrix4x4::TRS(row.origin, row.rotation, Vector3::one()).inverse());
        for (int c = 0; c <= settings.columns; ++c) {
            float longitude = Longitude(c, settings);
            points.push_back(SheetPoint(latitude, longitude, settings.lift));
            Vector3 normal = Crinkled(OutwardNormal(latitude, longitude, settings.lift), random, settings.crinkle);
            normals.push_back(normal);
            turned.push_back(-normal);
            uvs.push_back({static_cast<float>(c) / static_cast<float>(settings.columns),
                           1.0f - static_cast<float>(r) / static_cast<float>(settings.rows)});
            engine::BoneWeight weight;
            // Each vertex follows its own row's bone alone, so a row moves rigidly and the bending
            // happens in the quads between rows.
            weight.boneIndex = {r, 0, 0, 0};
            weight.weight = {1, 0, 0, 0};
            weights.push_back(weight);
        }
    }

    std::vector<int> outside, inside;
    int stride = settings.columns + 1;
    for (int r = 0; r < settings.rows; ++r)
        for (int c = 0; c < settings.columns; ++c) {
            // With 20 columns the stride is 21, so row 1, column 2 gives corners 23, 24, 44 and
            // 45.
            int a = r * stride + c, b = a + 1, cc = a + stride, d = cc + 1;
            // Only the side matters here, so crinkled normals will do: at the default 0.32 the
            // jitter is at most about 0.55 long, too short to turn a unit normal inward.
            Vector3 out = normals[static_cast<size_t>(a)] + normals[static_cast<size_t>(d)];
            AddQuad(outside, points, out, a, b, cc, d);
            AddQuad(inside, points, -out, a, b, cc, d);
        }

    // The inside a hair beneath the outside: each face's ink outline then stays behind the
    // other face, whichever way the sheet is turned.
    std::vector<Vector3> beneath;
    for (size_t i = 0; i < points.size(); ++i) beneath.push_back(points[i] - normals[i] * kInsideDepth);
    // Both faces get the same UVs, weights and bind poses, so they stay together when the bones
    // move.
    auto build = [&](const char* name, const std::vector<Vector3>& vertices, const std::vector<Vector3>& vertexNormals,
                     const std::vector<int>& triangles) {
        auto mesh = std::make_shared<Mesh>(std::string("Foil sheet ") + name);
        mesh->SetVertices(vertices);
        mesh->SetNormals(vertexNormals);
        mesh->SetUVs(0, uvs);
        mesh->SetBoneWeights(weights);
        mesh->SetBindPoses(bindPoses);
        mesh->SetTriangles(triangles, 0);
        return mesh;
    };
    sheet.outside = build("outside", points, normals, outside);
    sheet.inside = build("inside", beneath, turned, inside);
    return sheet;
}
