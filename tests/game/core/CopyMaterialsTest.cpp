/*
 * Checks the copying of materials between two hierarchies whose renderers are matched by object
 * name. The first test pins down the search order that decides which namesake is found, and the
 * second builds a source and a differently nested copy and compares the materials after Copy.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/core/CopyMaterials.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;

GameObject& Child(GameObject& parent, const char* name) {
    auto& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    return object;
}

// Makes a new material on each call, so equal pointers after a copy prove that the material is
// shared and not merely named alike.
std::shared_ptr<Material> Paint(const char* name) { return std::make_shared<Material>(engine::Shader::Find("Toon"), name); }

MeshRenderer& Painted(GameObject& object, const char* material) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(Paint(material));
    return renderer;
}

class CopyMaterialsTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

TEST_F(CopyMaterialsTest, FindDeepChildSearchesBreadthFirstFromTheParentItself) {
    auto& root = GameObject::Create("toy");
    auto& arm = Child(root, "arm");
    // This hand lies three levels down but under the first child, while the wanted one is a direct
    // child added last. Only a search by levels returns the latter.
    auto& deepHand = Child(Child(arm, "elbow"), "hand");
    Child(Child(Child(root, "leg"), "knee"), "hand");
    auto& hand = Child(root, "hand");

    EXPECT_EQ(CopyMaterials::FindDeepChild(root.transform(), "toy"), &root.transform());
    // The engine's own search goes depth first and would find the elbow's.
    EXPECT_EQ(CopyMaterials::FindDeepChild(root.transform(), "hand"), &hand.transform());
    EXPECT_EQ(CopyMaterials::FindDeepChild(arm.transform(), "hand"), &deepHand.transform());
    EXPECT_EQ(CopyMaterials::FindDeepChild(root.transform(), "tail"), nullptr);
}

TEST_F(CopyMaterialsTest, CopyDressesEachActiveRendererLikeItsNamesakeUnderTheSource) {
    auto& source = GameObject::Create("original");
    auto& sourceBody = Painted(Child(source, "Body"), "pink");
    // The hat sits below the head here but directly under the root in the copy, so a match by path
    // would miss it.
    Painted(Child(Child(source, "Head"), "Hat"), "gold");
    Painted(Child(source, "Wheel"), "black");

    auto& copy = GameObject::Create("copy");
    auto& copier = copy.AddComponent<CopyMaterials>();
    copier.source = &source.transform();
    auto& body = Painted(Child(copy, "Body"), "grey");
    auto& hat = Painted(Child(copy, "Hat"), "grey");
    auto& stray = Painted(Child(copy, "Antenna"), "grey");
    auto& hiddenWheel = Child(copy, "Wheel");
    auto& wheel = Painted(hiddenWheel, "grey");
    // The source does have a wheel, so the grey that remains can only come from skipping inactive
    // objects.
    hiddenWheel.SetActive(false);

    copier.Copy();

    EXPECT_EQ(body.sharedMaterial(), sourceBody.sharedMaterial());
    EXPECT_EQ(hat.sharedMaterial()->name(), "gold");
    EXPECT_EQ(wheel.sharedMaterial()->name(), "grey");
    EXPECT_EQ(stray.sharedMaterial()->name(), "grey");
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "No renderer named Antenna under original"));
}

} // namespace
