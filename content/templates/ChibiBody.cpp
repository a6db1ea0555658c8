/*
 * Adds the shared toy body to a caller's figure, feet first and head last, and hands back the
 * parts a toy builder dresses. Left and right come from mirroring x, and the face looks along -Z.
 */
#include "content/templates/ChibiBody.h"

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

ChibiBody::Parts ChibiBody::Build(Figure& figure, const Colors& colors, bool robe) {
    auto skin = ToonMaterial::Plastic("Skin", colors.skin, 0.45f);
    auto outfit = ToonMaterial::Plastic("Outfit", colors.outfit);
    auto shoes = ToonMaterial::Plastic("Shoes", colors.shoes, 0.5f);

    // One mesh and one material serve both feet; the side factor puts them at x = -0.1 and 0.1.
    auto foot = PrimitiveMesh::Sphere(0.09f);
    for (float side : {-1.0f, 1.0f})
        figure.Part("Foot", foot, shoes, {side * 0.1f, 0.05f, -0.03f}, {}, {1, 0.6f, 1.35f});

    GameObject& body = robe ? figure.Part("Robe", PrimitiveMesh::Cone(0.3f, 0.75f), outfit, {0, 0.37f, 0})
                            : figure.Part("Body", PrimitiveMesh::Capsule(kBodyRadius, 0.5f), outfit, {0, kBodyY, 0});

    auto arm = PrimitiveMesh::Capsule(0.065f, 0.28f);
    auto hand = PrimitiveMesh::Sphere(0.075f);
    for (float side : {-1.0f, 1.0f})
        figure.Part("Arm", arm, outfit, {side * 0.23f, 0.4f, 0}, {0, 0, side * 28.0f});
    // The hands are made singly, unlike the arms, because each is returned by name.
    GameObject& leftHand = figure.Part("Hand L", hand, skin, {-0.3f, 0.27f, 0});
    GameObject& rightHand = figure.Part("Hand R", hand, skin, {0.3f, 0.27f, 0});

    GameObject& head = figure.Part("Head", PrimitiveMesh::Sphere(kHeadRadius), skin, {0, kHeadY, 0});
    figure.Eyes(head, {0, 0.02f, -0.265f}, 0.2f, 0.055f);
    figure.Cheeks(head, {0, -0.07f, -0.25f}, 0.32f, 0.05f);
    figure.Smile(head, {0, -0.1f, -0.28f}, 0.08f, Color(0.45f, 0.2f, 0.3f, 1));
    // Filled by position: both hands have the same type, so swapping them would still compile.
    return {body, head, leftHand, rightHand};
}
