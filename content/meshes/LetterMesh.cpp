/*
 * Turns a character into a mesh by sweeping a tube along the strokes that draw it. DrawGlyph gives
 * the strokes as 2D polylines in drawing units, and GlyphOf keeps them in a table that HasStrokes,
 * Advance and Build all read. Build sends each stroke through a TubeBuilder, which lists the
 * stroke's rings, places their vertices and joins neighbouring rings with quads, then Finish makes
 * one mesh of all the strokes. The three public methods raise the letter to upper case before they
 * look it up. Sizes stay in drawing units until ScaleFor's factor is applied.
 */
#include "content/meshes/LetterMesh.h"

#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "content/meshes/MeshTangents.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace Mathf = engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// Strokes are drawn on a letter one unit tall between its strokes' centre lines.
constexpr float kStrokeRadius = 0.13f;
// In drawing units, like the glyph widths, so the gap grows with the letter's height.
constexpr float kLetterGap = 0.32f;
constexpr int kAround = 8;
// Two rings beyond each end, at 45 and 90 degrees round the cap; the second has shrunk to the tip.
constexpr int kCapRings = 2;
constexpr float kArcStepDegrees = 18;

using Stroke = std::vector<Vector2>;

// The width is measured between centre lines, so it leaves out the strokes' own thickness. It may
// be 0 for a real letter, as for I, so only an empty `strokes` marks a character that can't be
// drawn.
struct Glyph {
    float width = 0;
    std::vector<Stroke> strokes;
};

Stroke Line(Vector2 from, Vector2 to) { return {from, to}; }

// Round `centre` from `from` to `to` degrees (counter-clockwise when `to` is larger).
Stroke Arc(Vector2 centre, Vector2 radii, float from, float to) {
    // Rounded up so no step is wider than kArcStepDegrees. C sweeps 48 to 312, so 264 / 18 = 14.67
    // gives 15 steps of 17.6 degrees and 16 points.
    int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(to - from) / kArcStepDegrees)));
    Stroke points;
    for (int k = 0; k <= steps; ++k) {
        float angle = (from + (to - from) * static_cast<float>(k) / static_cast<float>(steps)) * Mathf::Deg2Rad;
        points.push_back({centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle)});
    }
    return points;
}

// One stroke through the pieces in turn, each starting where the last ended.
Stroke Join(std::initializer_list<Stroke> pieces) {
    // A point that repeats the last one kept is dropped, so a joint gets one ring, with a
    // direction averaged from both sides, instead of two rings at the same centre.
    Stroke joined;
    for (const Stroke& piece : pieces)
        for (const Vector2& point : piece)
            if (joined.empty() || Vector2::Distance(joined.back(), point) > 1e-4f) joined.push_back(point);
    return joined;
}

// A bowl out of the stem at `top` round to the stem at `bottom`, as in B, P and R.
Stroke Bowl(float top, float bottom, float reach) {
    // The half circle's radius is half the bowl's height and the straight parts make up the rest
    // of the reach. B's upper bowl, 1 to 0.52 with reach 0.5, has radius 0.24 and straights of
    // 0.26. A reach below the radius would put the straights left of the stem.
    float radius = (top - bottom) / 2, straight = reach - radius;
    return Join({Line({0, top}, {straight, top}), Arc({straight, bottom + radius}, {radius, radius}, 90, -90),
                 Line({straight, bottom}, {0, bottom})});
}

// Sharp corners are separate strokes whose round ends overlap. Joined into one stroke, a corner
// would have a single slanted ring and the tube would be pinched there; Join is for pieces that
// meet in the same direction.
Glyph DrawGlyph(char letter) {
    const float w = 0.62f;
    const Vector2 oval(w / 2, 0.5f);
    switch (letter) {
    case 'A': return {0.7f, {Line({0, 0}, {0.35f, 1}), Line({0.35f, 1}, {0.7f, 0}), Line({0.14f, 0.36f}, {0.56f, 0.36f})}};
    case 'B': return {w, {Line({0, 0}, {0, 1}), Bowl(1, 0.52f, 0.5f), Bowl(0.52f, 0, w)}};
    case 'C': return {w, {Arc({w / 2, 0.5f}, oval, 48, 312)}};
    case 'D': return {w, {Line({0, 0}, {0, 1}), Join({Line({0, 1}, {0.18f, 1}), Arc({0.18f, 0.5f}, {w - 0.18f, 0.5f}, 90, -90),
                                                      Line({0.18f, 0}, {0, 0})})}};
    case 'E': return {0.55f, {Line({0, 0}, {0, 1}), Line({0, 1}, {0.55f, 1}), Line({0, 0.5f}, {0.45f, 0.5f}), Line({0, 0}, {0.55f, 0})}};
    case 'F': return {0.55f, {Line({0, 0}, {0, 1}), Line({0, 1}, {0.55f, 1}), Line({0, 0.5f}, {0.45f, 0.5f})}};
    case 'G': return {w, {Arc({w / 2, 0.5f}, oval, 42, 360), Line({w, 0.5f}, {0.36f, 0.5f})}};
    case 'H': return {w, {Line({0, 0}, {0, 1}), Line({w, 0}, {w, 1}), Line({0, 0.5f}, {w, 0.5f})}};
    case 'I': return {0, {Line({0, 0}, {0, 1})}};
    case 'J': return {0.5f, {Join({Line({0.5f, 1}, {0.5f, 0.28f}), Arc({0.25f, 0.28f}, {0.25f, 0.28f}, 0, -180)})}};
    case 'K': return {0.6f, {Line({0, 0}, {0, 1}), Line({0.6f, 1}, {0, 0.42f}), Line({0.22f, 0.6f}, {0.6f, 0})}};
    case 'L': return {0.52f, {Line({0, 1}, {0, 0}), Line({0, 0}, {0.52f, 0})}};
    case 'M': return {0.82f, {Line({0, 0}, {0, 1}), Line({0, 1}, {0.41f, 0.36f}), Line({0.41f, 0.36f}, {0.82f, 1}), Line({0.82f, 1}, {0.82f, 0})}};
    case 'N': return {w, {Line({0, 0}, {0, 1}), Line({0, 1}, {w, 0}), Line({w, 0}, {w, 1})}};
    // The sweep ends where it began, but the stroke is still an open one: its two rounded ends
    // overlap at the top and hide each other.
    case 'O': return {0.7f, {Arc({0.35f, 0.5f}, {0.35f, 0.5f}, 90, 450)}};
    case 'P': return {w, {Line({0, 0}, {0, 1}), Bowl(1, 0.46f, w)}};
    case 'Q': return {0.7f, {Arc({0.35f, 0.5f}, {0.35f, 0.5f}, 90, 450), Line({0.42f, 0.28f}, {0.72f, -0.04f})}};
    case 'R': return {w, {Line({0, 0}, {0, 1}), Bowl(1, 0.46f, w), Line({0.28f, 0.46f}, {w, 0})}};
    case 'S':
        // The upper arc runs counter-clockwise and the lower one clockwise, so both head right
        // where they meet at (0.29, 0.5) and the joint is smooth.
        return {0.58f, {Join({Arc({0.29f, 0.75f}, {0.29f, 0.25f}, 20, 270), Arc({0.29f, 0.25f}, {0.29f, 0.25f}, 90, -160)})}};
    case 'T': return {0.62f, {Line({0, 1}, {0.62f, 1}), Line({0.31f, 1}, {0.31f, 0})}};
    case 'U': return {w, {Join({Line({0, 1}, {0, 0.31f}), Arc({w / 2, 0.31f}, {w / 2, 0.31f}, 180, 360), Line({w, 0.31f}, {w, 1})})}};
    case 'V': return {0.66f, {Line({0, 1}, {0.33f, 0}), Line({0.33f, 0}, {0.66f, 1})}};
    case 'W':
        return {0.92f, {Line({0, 1}, {0.23f, 0}), Line({0.23f, 0}, {0.46f, 0.64f}), Line({0.46f, 0.64f}, {0.69f, 0}),
                        Line({0.69f, 0}, {0.92f, 1})}};
    case 'X': return {0.64f, {Line({0, 0}, {0.64f, 1}), Line({0, 1}, {0.64f, 0})}};
    case 'Y': return {0.66f, {Line({0, 1}, {0.33f, 0.5f}), Line({0.66f, 1}, {0.33f, 0.5f}), Line({0.33f, 0.5f}, {0.33f, 0})}};
    case 'Z': return {0.6f, {Line({0, 1}, {0.6f, 1}), Line({0.6f, 1}, {0, 0}), Line({0, 0}, {0.6f, 0})}};
    default: return {};
    }
}

// Drawn once for every char: laying out a word asks for each letter's glyph several times.
const Glyph& GlyphOf(char letter) {
    // A local static is initialised once even when several threads call at the same time, and is
    // only read after that.
    static const std::array<Glyph, 256> glyphs = [] {
        std::array<Glyph, 256> drawn;
        for (int code = 0; code < 256; ++code) drawn[static_cast<size_t>(code)] = DrawGlyph(static_cast<char>(code));
        return drawn;
    }();
    // Where char is signed, codes above 127 are negative; the cast brings them back to 128 to 255.
    return glyphs[static_cast<unsigned char>(letter)];
}

// The direction from the previous point to the next, or along the single neighbouring segment at
// an end. At the middle of (0,0), (0,1), (1,1) it is the diagonal. The stroke needs at least two
// distinct points.
Vector2 Along(const Stroke& stroke, size_t i) {
    size_t from = i == 0 ? 0 : i - 1, to = i + 1 < stroke.size() ? i + 1 : i;
    return (stroke[to] - stroke[from]).normalized();
}

// A ring of the tube: its centre, the stroke's direction there, how far round the rounded end it
// is (0 on the stroke, 1 at the tip) and to which side (-1 before the start, +1 past the end).
struct Ring {
    Vector2 centre;
    Vector2 along;
    float cap = 0;
    float side = 0;
};

// Rings come in order from the start's tip to the end's tip, since Add joins each to the next. A
// straight line of two points gives six, with caps 1, 0.5, 0, 0, 0.5, 1. Cap rings keep the end
// point as centre; AddRing moves them outward.
std::vector<Ring> RingsOf(const Stroke& stroke) {
    std::vector<Ring> rings;
    Vector2 first = Along(stroke, 0), last = Along(stroke, stroke.size() - 1);
    for (int k = kCapRings; k > 0; --k) rings.push_back({stroke.front(), first, static_cast<float>(k) / kCapRings, -1});
    for (size_t i = 0; i < stroke.size(); ++i) rings.push_back({stroke[i], Along(stroke, i)});
    for (int k = 1; k <= kCapRings; ++k) rings.push_back({stroke.back(), last, static_cast<float>(k) / kCapRings, 1});
    return rings;
}

// Add may be called for any number of strokes before Finish. They share the vertex arrays but no
// vertices, so each stroke is a closed tube of its own that may run through the others.
class TubeBuilder {
public:
    TubeBuilder(float scale, Vector2 offset, float depth) : scale_(scale), offset_(offset), depth_(depth) {}

    void Add(const Stroke& stroke) {
        std::vector<Ring> rings = RingsOf(stroke);
        int start = static_cast<int>(vertices_.size());
        // v goes by ring number, not by length, from 0 at one tip to 1 at the other, over again
        // for each stroke.
        for (size_t i = 0; i < rings.size(); ++i) AddRing(rings[i], static_cast<float>(i) / static_cast<float>(rings.size() - 1));
        for (int i = 0; i + 1 < static_cast<int>(rings.size()); ++i)
            for (int j = 0; j < kAround; ++j) {
                // A ring holds kAround + 1 vertices, so b is a's neighbour on the next ring. With
                // start 0, i = 1 and j = 2 the quad is 11, 20, 21, 12.
                int a = start + i * (kAround + 1) + j, b = a + kAround + 1;
                Quad(a, b, b + 1, a + 1);
            }
    }

    std::shared_ptr<engine::Mesh> Finish(char letter) {
        auto mesh = std::make_shared<engine::Mesh>(std::string("Letter ") + letter);
        mesh->SetVertices(vertices_);
        mesh->SetNormals(normals_);
        mesh->SetUVs(0, uvs_);
        mesh->SetTriangles(triangles_, 0);
        // Last, because it reads the vertices, normals, UVs and triangles set above.
        MeshTangents::Recalculate(*mesh);
        return mesh;
    }

private:
    void AddRing(const Ring& ring, float v) {
        // The cap is a quarter turn: as the ring moves ahead by the sine it shrinks by the cosine.
        // Cap 0.5 gives 0.707 of the radius for both; cap 1 puts the whole ring at the tip.
        float tilt = ring.cap * Mathf::PI / 2;
        float across = std::cos(tilt), ahead = std::sin(tilt) * ring.side;
        Vector3 along(ring.along.x, ring.along.y, 0), side(-ring.along.y, ring.along.x, 0), front(0, 0, -1);
        Vector3 centre(ring.centre.x, ring.centre.y, 0);
        // The last vertex stands where the first does but has u = 1, so the texture doesn't run
        // backwards across the seam.
        for (int j = 0; j <= kAround; ++j) {
            float angle = 2 * Mathf::PI * static_cast<float>(j) / kAround;
            float c = std::cos(angle), s = std::sin(angle);
            Vector3 position = centre + (side * c + front * (s * depth_)) * (kStrokeRadius * across) + along * (kStrokeRadius * ahead);
            // The tube is flattened by `depth_` from front to back, so the normal's part along
            // that axis is divided by it to stay square to the surface. The depth must therefore
            // not be 0.
            Vector3 normal = (side * c + front * (s / depth_)) * across + along * ahead;
            // The offset is in drawing units, so it is added before scaling.
            vertices_.push_back(Vector3(position.x + offset_.x, position.y + offset_.y, position.z) * scale_);
            normals_.push_back(normal.normalized());
            uvs_.push_back({static_cast<float>(j) / kAround, v});
        }
    }

    // Two triangles facing the way the normals at their corners do.
    void Quad(int a, int b, int c, int d) {
        // Both triangles are summed because at a tip one of them has shrunk to nothing and gives
        // no direction by itself.
        Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]) +
                       Vector3::Cross(vertices_[c] - vertices_[a], vertices_[d] - vertices_[a]);
        Vector3 normal = normals_[a] + normals_[b] + normals_[c] + normals_[d];
        if (Vector3::Dot(face, normal) >= 0) triangles_.insert(triangles_.end(), {a, b, c, a, c, d});
        else triangles_.insert(triangles_.end(), {a, c, b, a, d, c});
    }

    float scale_;
    Vector2 offset_;
    float depth_;
    std::vector<Vector3> vertices_, normals_;
    std::vector<Vector2> uvs_;
    std::vector<int> triangles_;
};

// World units per unit of the strokes' drawing, for a letter `height` tall overall.
float ScaleFor(float height) { return height / (1 + 2 * kStrokeRadius); }

} // namespace

// toupper takes an int that must fit an unsigned char, so a negative char is converted first.
bool LetterMesh::HasStrokes(char letter) {
    return !GlyphOf(static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))).strokes.empty();
}

float LetterMesh::Advance(char letter, float height) {
    const Glyph& glyph = GlyphOf(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    // A space (or anything without strokes) as wide as a narrow letter.
    float width = glyph.strokes.empty() ? 0.3f : glyph.width + 2 * kStrokeRadius;
    return (width + kLetterGap) * ScaleFor(height);
}

std::shared_ptr<engine::Mesh> LetterMesh::Build(char letter, float height, float depth) {
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const Glyph& glyph = GlyphOf(letter);
    if (glyph.strokes.empty()) return nullptr;
    // The offset centres the drawing. Centre lines then span -0.5 to 0.5 in y, the stroke radius
    // makes that 0.63 either way, and the scale turns 1.26 into `height`.
    TubeBuilder builder(ScaleFor(height), {-glyph.width / 2, -0.5f}, depth);
    for (const Stroke& stroke : glyph.strokes) builder.Add(stroke);
    return builder.Finish(letter);
}
