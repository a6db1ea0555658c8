/*
 * Assembles a toy figure as a tree of game objects, one mesh and one material to each part. The
 * face helpers all go through Part, which makes the child, places it in its parent's space and
 * gives it a filter and a renderer. Eyes and cheeks come in pairs that share a mesh and a
 * material, so a change to either shows on both sides.
 */
#include "content/templates/Figure.h"

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr Color kPupil{0.16f, 0.12f, 0.22f, 1};
constexpr Color kBlush{1.0f, 0.62f, 0.70f, 1};

} // namespace

Figure::Figure(std::string name) : root_(GameObject::Create(std::move(name))) {}

GameObject& Figure::Part(std::string name, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                         Vector3 position, Vector3 euler, Vector3 scale, GameObject* parent) {
    GameObject& part = GameObject::Create(std::move(name));
    // A null parent means the root. The position, angles and scale set below are local, so a part
    // under a scaled parent is stretched along with it.
    part.transform().SetParent(&(parent ? *parent : root_).transform(), false);
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalEulerAngles(euler);
    part.transform().SetLocalScale(scale);
    part.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
    part.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return part;
}

void Figure::Eyes(GameObject& head, Vector3 centre, float spacing, float size) {
    auto pupil = ToonMaterial::Detail("Pupil", kPupil);
    auto shine = ToonMaterial::Glow("Eye shine", Color::white());
    auto eyeball = PrimitiveMesh::Sphere(size);
    auto catchLight = PrimitiveMesh::Sphere(size * 0.32f);
    for (float side : {-1.0f, 1.0f}) {
        // `spacing` runs from centre to centre: 0.4 puts the eyes at -0.2 and +0.2 from `centre`.
        GameObject& eye = Part(side < 0 ? "Eye L" : "Eye R", eyeball, pupil, centre + Vector3(side * spacing / 2, 0, 0),
                               {}, {1, 1.25f, 0.7f}, &head);
        // A child of the eye, so the eye's scale applies: its height of 0.4 size becomes 0.5 and
        // its depth of 0.75 becomes 0.525. The X offset is not mirrored, which puts both
        // catch-lights on the same side, as from one light.
        Part("Shine", catchLight, shine, {size * 0.35f, size * 0.4f, -size * 0.75f}, {}, Vector3::one(), &eye);
    }
}

void Figure::Cheeks(GameObject& head, Vector3 centre, float spacing, float size) {
    auto blush = ToonMaterial::Detail("Blush", kBlush);
    blush->SetFloat("_Gloss", 0.1f);
    auto disc = PrimitiveMesh::Sphere(size);
    for (float side : {-1.0f, 1.0f})
        Part("Cheek", disc, blush, centre + Vector3(side * spacing / 2, 0, 0), {}, {1, 0.6f, 0.35f}, &head);
}

void Figure::Smile(GameObject& head, Vector3 centre, float width, std::shared_ptr<engine::Material> material) {
    // A ring seen from the front, its upper half sunk into the head.
    Part("Smile", PrimitiveMesh::Torus(width / 2, width * 0.09f), std::move(material), centre, {90, 0, 0}, {1, 1, 0.8f},
         &head);
}

void Figure::Smile(GameObject& head, Vector3 centre, float width, Color color) {
    Smile(head, centre, width, ToonMaterial::Detail("Smile", color));
}
