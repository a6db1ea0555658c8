/*
 * Keeps computed convex hulls in one process-wide table, keyed by a hash of the points and scale
 * and confirmed by comparing their bits. Get looks the key up, computes the hull on a miss and
 * stores the outcome, even when the points span none; MakeShape then wraps a hull in a new shape.
 * Compute builds two hulls: a shrunk one for Bullet's corners and an exact one for the ray planes.
 * The table's mutex is held for lookups and insertions, not during computing.
 */
#include "engine/physics/HullCache.h"

#include <LinearMath/btConvexHullComputer.h>

#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/physics/BytesHash.h"

namespace engine {

namespace {

// Hull points are pulled in by this much so that Bullet's outer margin lands on the surface.
constexpr float kHullMargin = 0.01f;

struct Entry {
    // The full inputs are kept because two point sets can share a key; the lookup compares against
    // them.
    std::vector<Vector3> points;
    Vector3 scale;
    std::shared_ptr<const HullCache::Hull> hull;
};

struct Table {
    std::mutex mutex;
    std::unordered_map<size_t, Entry> entries;
};

// Never destroyed: a thread computing hulls ahead may still be at it when the process ends.
Table& TheTable() {
    static auto* table = new Table;
    return *table;
}

// Hashes raw bits, as SameBits compares them, so 0 and -0 count as different input and cost at
// most a second entry.
size_t KeyOf(const std::vector<Vector3>& points, Vector3 scale) {
    const size_t ofPoints = HashBytes({reinterpret_cast<const char*>(points.data()), points.size() * sizeof(Vector3)});
    const size_t ofScale = HashBytes({reinterpret_cast<const char*>(&scale), sizeof scale});
    return CombineHashes(ofPoints, ofScale);
}

bool SameBits(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Vector3)) == 0;
}

bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The face planes of a computed hull, facing away from its middle.
HullShape::Planes PlanesOf(const btConvexHullComputer& hull) {
    btVector3 middle(0, 0, 0);
    for (int i = 0; i < hull.vertices.size(); ++i) middle += hull.vertices[i] / btScalar(hull.vertices.size());
    HullShape::Planes planes;
    for (int face = 0; face < hull.faces.size(); ++face) {
        // A face is stored as the index of one of its edges; the others are reached by walking
        // around it.
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const btConvexHullComputer::Edge* edge = first;
        // Newell's normal, sound for any convex polygon.
        btVector3 normal(0, 0, 0), centre(0, 0, 0);
        int corners = 0;
        do {
            const btVector3& a = hull.vertices[edge->getSourceVertex()];
            const btVector3& b = hull.vertices[edge->getTargetVertex()];
            normal += btVector3((a.y() - b.y()) * (a.z() + b.z()), (a.z() - b.z()) * (a.x() + b.x()),
                                (a.x() - b.x()) * (a.y() + b.y()));
            centre += a;
            ++corners;
            edge = edge->getNextEdgeOfFace();
        } while (edge != first && corners <= hull.edges.size());
        // The normal's length is twice the face's area, so a sliver this small has no dependable
        // direction and gives no plane.
        if (normal.length2() < 1e-20f) continue;
        normal.normalize();
        centre /= btScalar(corners);
        if (normal.dot(middle - centre) > 0) normal = -normal;
        // A point p is outside when normal.dot(p) + offset is positive, the form the exact raycast
        // expects. A face centred at (0, 2, 0) with normal (0, 1, 0) gets offset -2.
        planes.push_back({normal, -normal.dot(centre)});
    }
    return planes;
}

} // namespace

std::shared_ptr<const HullCache::Hull> HullCache::Find(const std::vector<Vector3>& points, Vector3 scale) {
    // Folds two cases into null: not computed yet, and computed but spanning no hull. Get needs
    // them apart and calls FindByKey itself.
    return FindByKey(KeyOf(points, scale), points, scale).value_or(nullptr);
}

std::optional<std::shared_ptr<const HullCache::Hull>> HullCache::FindByKey(size_t key, const std::vector<Vector3>& points,
                                                                          Vector3 scale) {
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    auto found = table.entries.find(key);
    if (found != table.entries.end() && SameBits(found->second.points, points) && SameBits(found->second.scale, scale))
        return found->second.hull;
    return std::nullopt;
}

std::shared_ptr<const HullCache::Hull> HullCache::Get(const std::vector<Vector3>& points, Vector3 scale) {
    if (points.size() < 3) return nullptr;
    const size_t key = KeyOf(points, scale);
    // The found value may itself be null, which answers for points known to span no hull without
    // computing them again.
    if (auto found = FindByKey(key, points, scale)) return *found;
    // Computed outside the lock: a thread warming the table never holds up the frame.
    std::shared_ptr<const Hull> hull = Compute(points, scale);
    // Two threads may have computed the same hull meanwhile; the later one inserts nothing and
    // returns its own copy.
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    // Shapes keep the hulls they were made from: dropping the table costs only recomputing.
    if (table.entries.size() >= kMaxEntries) table.entries.clear();
    // A rare clash of keys keeps the first point set.
    table.entries.try_emplace(key, Entry{points, scale, hull});
    return hull;
}

std::unique_ptr<HullShape> HullCache::MakeShape(std::shared_ptr<const Hull> hull) {
    const Hull& made = *hull;
    // Points at the corners but shares ownership of the whole Hull, so `made` stays valid after
    // the move and the corners live as long as the shape holds them. The hull must not be null,
    // which Get and Find can return.
    std::shared_ptr<const std::vector<btVector3>> corners(std::move(hull), &made.corners);
    return std::make_unique<HullShape>(std::move(corners), made.margin, made.low, made.high, made.planes);
}

std::shared_ptr<const HullCache::Hull> HullCache::Compute(const std::vector<Vector3>& points, Vector3 scale) {
    std::vector<float> scaled;
    scaled.reserve(points.size() * 3);
    for (const Vector3& v : points) {
        // Scaled before the hull is computed, so the margin is measured in final units and not
        // stretched with the points.
        Vector3 s = Vector3::Scale(v, scale);
        scaled.insert(scaled.end(), {s.x, s.y, s.z});
    }
    const int count = static_cast<int>(points.size());
    btConvexHullComputer exact, shrunk;
    exact.compute(scaled.data(), 3 * sizeof(float), count, 0, 0);
    if (exact.vertices.size() < 3) return nullptr;
    // The shrink is capped at a quarter of the hull's inner radius so that thin hulls survive: an
    // inner radius of 0.02 gives 0.005 instead of 0.01.
    const float margin = shrunk.compute(scaled.data(), 3 * sizeof(float), count, kHullMargin, 0.25f);
    // When shrinking fails or leaves too few corners, the exact corners are used with a thin
    // margin, which then stands slightly outside the points.
    const bool pulledIn = margin > 0 && shrunk.vertices.size() >= 3;
    const btConvexHullComputer& corners = pulledIn ? shrunk : exact;
    auto hull = std::make_shared<Hull>();
    hull->corners.assign(&corners.vertices[0], &corners.vertices[0] + corners.vertices.size());
    hull->margin = pulledIn ? margin : 0.001f;
    hull->planes = std::make_shared<const HullShape::Planes>(PlanesOf(exact));
    // The bounds Bullet finds for the corners, once.
    HullShape first;
    // Passing false puts off the bounds, which are found once after the loop rather than for each
    // corner.
    for (const btVector3& corner : hull->corners) first.addPoint(corner, false);
    first.recalcLocalAabb();
    first.GetCornerBounds(hull->low, hull->high);
    return hull;
}

} // namespace engine
