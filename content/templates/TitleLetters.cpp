#include "content/templates/TitleLetters.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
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

// Built once for every letter and size the eggs use.
std::shared_ptr<engine::Mesh> SharedLetter(char letter, float height) {
    static std::map<std::pair<char, int>, std::shared_ptr<engine::Mesh>> meshes;
    auto key = std::make_pair(letter, static_cast<int>(std::lround(height * 1000)));
    auto found = meshes.find(key);
    if (found == meshes.end()) found = meshes.emplace(key, LetterMesh::Build(letter, height)).first;
    return found->second;
}

float WordWidth(const std::string& word, float height) {
    float width = 0;
    for (char letter : word) width += LetterMesh::Advance(letter, height);
    return width;
}

void AddLetter(engine::Transform& spot, char letter, float height, float radius, float angle, float lean,
               const std::shared_ptr<engine::Material>& paint) {
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    engine::GameObject& object = SceneObjects::Child(spot, std::string("Letter_") + letter,
                                                     Vector3(std::sin(angle), 0, -std::cos(angle)) * radius);
    // The letter's front (-Z) looks out from the axis.
    object.transform().SetLocalRotation(engine::Quaternion::LookRotation(Vector3(-std::sin(angle), 0, std::cos(angle))) *
                                        engine::Quaternion::Euler(0, 0, lean));
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetMass(kLetterMass);
    engine::GameObject& visual = SceneObjects::Child(object.transform(), "Visual");
    visual.AddComponent<engine::MeshFilter>().SetSharedMesh(SharedLetter(letter, height));
    auto& renderer = visual.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(paint);
    renderer.SetShadowCastingMode(engine::ShadowCastingMode::Off);
}

} // namespace

void TitleLetters::Build(engine::Transform& spot, const std::string& word, float radius, float maxHeight, float maxDegrees,
                         const std::shared_ptr<engine::Material>& paint) {
    const float maxArc = maxDegrees * Mathf::Deg2Rad * radius;
    const float height = std::min(maxHeight, maxHeight * maxArc / WordWidth(word, maxHeight));
    float along = -WordWidth(word, height) / 2;
    float lean = kLean;
    for (char letter : word) {
        const float advance = LetterMesh::Advance(letter, height);
        if (LetterMesh::HasStrokes(letter)) {
            AddLetter(spot, letter, height, radius, (along + advance / 2) / radius, lean, paint);
            lean = -lean;
        }
        along += advance;
    }
}
