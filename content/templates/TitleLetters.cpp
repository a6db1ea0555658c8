/*
 * Bends a word around a vertical axis and builds one kinematic body a letter, with the mesh on a
 * child object. LayOut decides the common height and each letter's angle, and both Prepare and
 * Build start from it. Prepare only fills the shared mesh cache, so a later Build with the same
 * word and limits finds its meshes ready.
 */
#include "content/templates/TitleLetters.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include "content/meshes/LetterMesh.h"
#include "content/templates/SceneObjects.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Mathf = engine::Mathf;
using engine::Vector3;

namespace {

constexpr float kLetterMass = 0.5f;
// Each letter leans a little, one way then the other, as stuck on by hand.
constexpr float kLean = 5;

// Built once for every letter and size the eggs use, here or ahead on another thread.
std::shared_ptr<engine::Mesh> SharedLetter(char letter, float height) {
    static std::mutex mutex;
    // By the exact height: a mesh is the same whichever thread or word asked for it first.
    static std::map<std::pair<char, float>, std::shared_ptr<engine::Mesh>> meshes;
    const auto key = std::make_pair(letter, height);
    {
        std::lock_guard lock(mutex);
        if (auto found = meshes.find(key); found != meshes.end()) return found->second;
    }
    // Built outside the lock, so a slow build does not hold up other threads. Two threads may then
    // build the same letter; try_emplace keeps whichever is stored first, and both callers get
    // that one.
    auto built = LetterMesh::Build(letter, height);
    std::lock_guard lock(mutex);
    return meshes.try_emplace(key, std::move(built)).first->second;
}

float WordWidth(const std::string& word, float height) {
    float width = 0;
    for (char letter : word) width += LetterMesh::Advance(letter, height);
    return width;
}

// The cast to unsigned char is needed because toupper is undefined for negative values other than
// EOF.
char Upper(char letter) { return static_cast<char>(std::toupper(static_cast<unsigned char>(letter))); }

void AddLetter(engine::Transform& spot, const TitleLetters::Placed& placed, float height, float radius,
               const std::shared_ptr<engine::Material>& paint) {
    const float angle = placed.angle;
    // Angle 0 puts the letter at -Z, toward the viewer, and a positive angle moves it toward +X.
    engine::GameObject& object = SceneObjects::Child(spot, std::string("Letter_") + placed.letter,
                                                     Vector3(std::sin(angle), 0, -std::cos(angle)) * radius);
    // The letter's front (-Z) looks out from the axis.
    object.transform().SetLocalRotation(engine::Quaternion::LookRotation(Vector3(-std::sin(angle), 0, std::cos(angle))) *
                                        engine::Quaternion::Euler(0, 0, placed.lean));
    auto& body = object.AddComponent<engine::Rigidbody>();
    // A kinematic body is not moved by forces or gravity, so the letters stay in place while this
    // is set.
    body.SetIsKinematic(true);
    body.SetMass(kLetterMass);
    engine::GameObject& visual = SceneObjects::Child(object.transform(), "Visual");
    visual.AddComponent<engine::MeshFilter>().SetSharedMesh(SharedLetter(placed.letter, height));
    auto& renderer = visual.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(paint);
    renderer.SetShadowCastingMode(engine::ShadowCastingMode::Off);
}

} // namespace

TitleLetters::Layout TitleLetters::LayOut(const std::string& word, float radius, float maxHeight, float maxDegrees) {
    const float maxArc = maxDegrees * Mathf::Deg2Rad * radius;
    Layout layout;
    // Shrinks the word only when it is too long. If it is 2 wide at a maximum height of 0.5 and
    // the arc allows 1.5, the height becomes 0.5 * 1.5 / 2 = 0.375. An empty word divides by zero,
    // which gives infinity for positive limits, and min then picks maxHeight.
    layout.height = std::min(maxHeight, maxHeight * maxArc / WordWidth(word, maxHeight));
    // Starting half a width back puts the middle of the word at angle 0.
    float along = -WordWidth(word, layout.height) / 2;
    float lean = kLean;
    for (char letter : word) {
        const float advance = LetterMesh::Advance(letter, layout.height);
        // A character without strokes, such as a space, still uses up its advance but gets no
        // object and does not flip the lean.
        if (LetterMesh::HasStrokes(letter)) {
            // Arc length over radius gives radians, so radius must not be zero; the lean is in
            // degrees.
            layout.letters.push_back({Upper(letter), (along + advance / 2) / radius, lean});
            lean = -lean;
        }
        along += advance;
    }
    return layout;
}

void TitleLetters::Prepare(const std::string& word, float radius, float maxHeight, float maxDegrees) {
    const Layout layout = LayOut(word, radius, maxHeight, maxDegrees);
    // The cache is keyed by exact height, so other limits than Build's could prepare meshes that
    // Build never looks up.
    for (const Placed& placed : layout.letters) SharedLetter(placed.letter, layout.height);
}

void TitleLetters::Build(engine::Transform& spot, const std::string& word, float radius, float maxHeight, float maxDegrees,
                         const std::shared_ptr<engine::Material>& paint) {
    const Layout layout = LayOut(word, radius, maxHeight, maxDegrees);
    for (const Placed& placed : layout.letters) AddLetter(spot, placed, layout.height, radius, paint);
}
