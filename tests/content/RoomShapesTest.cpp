/*
 * Checks that figures, rooms and the location step look the same however they are made, while each
 * keeps meshes and materials of its own. LookComparison walks two object trees in step and notes
 * which mesh or material of the first answers to which of the second; a pass over those notes then
 * looks for pointers common to both. The tests hand it pairs made in different ways: from one
 * plan, from plans filled on two threads, and from templates instantiated during and after
 * PrepareAhead. Sharing inside one tree is tested by comparing addresses.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/phases/LocationPhaseTemplate.h"
#include "content/templates/Figure.h"
#include "content/templates/rooms/RoomBuilder.h"
#include "content/templates/rooms/RoomPlan.h"
#include "content/templates/rooms/RoomThemes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "tests/content/PhaseTemplateTest.h"

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::Vector3;

namespace {

// A different shader ends the check at once, because the loop takes its property ids from the
// first material's shader and reads both materials by them.
void ExpectSameMaterial(const Material& a, const Material& b) {
    EXPECT_EQ(a.name(), b.name());
    ASSERT_EQ(a.shader(), b.shader()) << a.name();
    EXPECT_EQ(a.renderQueue(), b.renderQueue()) << a.name();
    // Catches a value stored under an id the shader does not list, which the loop below would pass
    // over.
    EXPECT_EQ(a.values().size(), b.values().size()) << a.name();
    for (const engine::ShaderProperty& property : a.shader()->properties()) {
        // Each property is read through all three getters whatever its type, so no switch on the
        // type is needed.
        EXPECT_EQ(a.GetVector(property.id), b.GetVector(property.id)) << a.name() << " " << property.id;
        EXPECT_EQ(a.GetFloat(property.id), b.GetFloat(property.id)) << a.name() << " " << property.id;
        EXPECT_EQ(a.GetTexture(property.id), b.GetTexture(property.id)) << a.name() << " " << property.id;
    }
}

// The arrays are compared in order, so the same shape with its vertices listed differently counts
// as a different mesh. Of the UV channels, only channel 0 is looked at.
void ExpectSameMesh(const Mesh& a, const Mesh& b) {
    EXPECT_EQ(a.name(), b.name());
    EXPECT_EQ(a.vertices(), b.vertices()) << a.name();
    EXPECT_EQ(a.normals(), b.normals()) << a.name();
    EXPECT_EQ(a.tangents(), b.tangents()) << a.name();
    EXPECT_EQ(a.uvData(0), b.uvData(0)) << a.name();
    EXPECT_EQ(a.triangles(), b.triangles()) << a.name();
}

// Two hierarchies compared object by object: the same names, poses and components, equal meshes
// and materials, and the same sharing of them between parts (one of `a`'s meshes or materials
// stands for one of `b`'s throughout).
class LookComparison {
public:
    // Goes depth first, pairing components and children by index. A failed ASSERT leaves only the
    // call for that object, so its siblings are still compared. The maps fill up over the whole
    // walk, which lets sharing be checked between parts far apart in the tree.
    void Compare(const GameObject& a, const GameObject& b) {
        SCOPED_TRACE(a.name());
        ASSERT_EQ(a.name(), b.name());
        EXPECT_EQ(a.activeSelf(), b.activeSelf());
        EXPECT_EQ(a.transform().localPosition(), b.transform().localPosition());
        EXPECT_EQ(a.transform().localRotation(), b.transform().localRotation());
        EXPECT_EQ(a.transform().localScale(), b.transform().localScale());
        // Fatal, like the child count below: the loop indexes `b` by the size of `a`.
        ASSERT_EQ(a.components().size(), b.components().size());
        for (size_t i = 0; i < a.components().size(); ++i) CompareComponents(*a.components()[i], *b.components()[i]);
        ASSERT_EQ(a.transform().childCount(), b.transform().childCount());
        for (int i = 0; i < a.transform().childCount(); ++i)
            Compare(a.transform().GetChild(i)->gameObject(), b.transform().GetChild(i)->gameObject());
    }

    // Every mesh and mesh material of `a` is its own, not `b`'s.
    void ExpectNothingShared() const {
        // Reads the pairs that Compare collected, so it has nothing to check until Compare has
        // run.
        for (const auto& [mine, theirs] : meshes) EXPECT_NE(mine, theirs) << mine->name();
        for (const auto& [mine, theirs] : materials) EXPECT_NE(mine, theirs) << mine->name();
    }

    // Distinct meshes of `a`, as the map is keyed by pointer: three parts using two meshes count
    // as 2.
    size_t meshCount() const { return meshes.size(); }
    size_t materialCount() const { return materials.size(); }

private:
    template <typename T>
    static void ExpectSameStandIn(std::map<const T*, const T*>& standIns, const T* a, const T* b) {
        // Inserts only when `a` is new, so `found` holds the first partner it was met with. If
        // mesh M was first met beside N and later turns up beside P, the check fails: `a` shares M
        // where `b` has two meshes.
        auto [found, added] = standIns.try_emplace(a, b);
        EXPECT_EQ(found->second, b) << "shared in one, not in the other";
    }

    // The static_casts of `b` rest on the type names being equal: what the dynamic_cast finds in
    // `a` then holds for `b` too. Components other than mesh filters, renderers and box colliders
    // are compared by type name alone.
    void CompareComponents(const engine::Component& a, const engine::Component& b) {
        ASSERT_EQ(a.typeName(), b.typeName());
        if (const auto* filter = dynamic_cast<const engine::MeshFilter*>(&a)) {
            const auto& other = static_cast<const engine::MeshFilter&>(b).sharedMesh();
            // Both have a mesh or neither has, so testing `other` alone is enough afterwards.
            ASSERT_EQ(filter->sharedMesh() == nullptr, other == nullptr);
            if (!other) return;
            ExpectSameMesh(*filter->sharedMesh(), *other);
            ExpectSameStandIn(meshes, filter->sharedMesh().get(), other.get());
        }
        if (const auto* renderer = dynamic_cast<const engine::Renderer*>(&a)) {
            const auto& others = static_cast<const engine::Renderer&>(b).sharedMaterials();
            ASSERT_EQ(renderer->sharedMaterials().size(), others.size());
            // Particle sprites are shared by every instance of the step, by design.
            const bool own = dynamic_cast<const engine::MeshRenderer*>(&a) != nullptr;
            // Values are compared for every kind of renderer, but only mesh renderers enter the
            // map, so materialCount and ExpectNothingShared leave the particle materials out.
            for (size_t i = 0; i < others.size(); ++i) {
                ExpectSameMaterial(*renderer->sharedMaterials()[i], *others[i]);
                if (own) ExpectSameStandIn(materials, renderer->sharedMaterials()[i].get(), others[i].get());
            }
        }
        if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&a)) {
            EXPECT_EQ(box->size(), static_cast<const engine::BoxCollider&>(b).size());
            EXPECT_EQ(box->center(), static_cast<const engine::BoxCollider&>(b).center());
        }
    }

    // Keys come from `a`, values from `b`. The pointers own nothing, and a failing
    // ExpectNothingShared reads names through them, so both trees must still be alive then.
    std::map<const Mesh*, const Mesh*> meshes;
    std::map<const Material*, const Material*> materials;
};

// `a` and `b` alike, sharing no mesh or mesh material.
LookComparison ExpectAlikeAndApart(const GameObject& a, const GameObject& b) {
    // Handed back so that a caller can also test the counts; two empty trees would pass both
    // checks.
    LookComparison comparison;
    comparison.Compare(a, b);
    comparison.ExpectNothingShared();
    return comparison;
}

// Returns the shared mesh itself, not a copy, so taking the address of the result tells whether
// two parts share it. The part must have a mesh filter with a mesh.
const Mesh& MeshOf(const GameObject& part) { return *part.GetComponent<engine::MeshFilter>()->sharedMesh(); }
const Material& MaterialOf(const GameObject& part) { return *part.GetComponent<engine::Renderer>()->sharedMaterials().front(); }
const GameObject& Child(const GameObject& object, int index) { return object.transform().GetChild(index)->gameObject(); }

class RoomShapesTest : public contenttest::PhaseTemplateTest {};

// Every figure dressed from a plan gets meshes and materials of its own, shared between its parts
// as the plan shares them; changing one figure's mesh reaches neither the plan nor the others.
TEST_F(RoomShapesTest, EachFigureDressedFromAPlanHasItsOwnCopiesSharedAsPlanned) {
    RoomPlan plan;
    const auto ball = PrimitiveMesh::Sphere(0.2f);
    const RoomPlan::Paint red = plan.Plastic("Red", Color(1, 0.2f, 0.2f, 1), 0.4f);
    const RoomPlan::Piece first = plan.Part("First", ball, red, {1, 0, 0});
    plan.Part("Second", ball, red, {-1, 0, 0}, {0, 90, 0});
    // Passing `first` hangs the light under First, so the root has two children, not three. The
    // three parts use two meshes (ball and small sphere) and two paints (Red and Shine), hence the
    // counts of 2 below.
    plan.Part("Light", PrimitiveMesh::Sphere(0.05f), plan.Glow("Shine", Color::white()), {0, 0.2f, 0}, {}, {1, 2, 1}, &first);

    Figure a("Figure"), b("Figure");
    plan.Dress(a);
    plan.Dress(b);
    const LookComparison comparison = ExpectAlikeAndApart(a.root(), b.root());
    EXPECT_EQ(comparison.meshCount(), 2u);
    EXPECT_EQ(comparison.materialCount(), 2u);

    ASSERT_EQ(a.root().transform().childCount(), 2);
    const GameObject& one = Child(a.root(), 0);
    const GameObject& two = Child(a.root(), 1);
    EXPECT_EQ(&MeshOf(one), &MeshOf(two));
    EXPECT_EQ(&MaterialOf(one), &MaterialOf(two));
    ASSERT_EQ(one.transform().childCount(), 1);
    const GameObject& light = Child(one, 0);
    EXPECT_EQ(light.name(), "Light");
    EXPECT_EQ(light.transform().localScale(), Vector3(1, 2, 1));
    EXPECT_NE(&MeshOf(light), &MeshOf(one));

    const std::vector<Vector3> before = MeshOf(Child(b.root(), 0)).vertices();
    // Overwrites the mesh in place, keeping the vertex count so that the triangle indices stay in
    // range.
    a.root().transform().GetChild(0)->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh()->SetVertices(
        std::vector<Vector3>(before.size(), Vector3(9, 9, 9)));
    // Dressed after the change: had `a` been given the plan's own mesh, `c` would come out with
    // every vertex at (9, 9, 9).
    Figure c("Figure");
    plan.Dress(c);
    EXPECT_EQ(MeshOf(Child(b.root(), 0)).vertices(), before);
    EXPECT_EQ(MeshOf(Child(c.root(), 0)).vertices(), before);
    EXPECT_EQ(ball->vertices(), before);
}

// A planned paint is the toon material it stands for, value for value.
TEST_F(RoomShapesTest, EachPaintIsTheToonMaterialItNames) {
    const Color color(0.3f, 0.6f, 0.9f, 1);
    // The expected look of Unoutlined is put together by hand: plastic with its outline width set
    // to zero.
    auto unoutlined = ToonMaterial::Plastic("Vinyl", color, 0.08f);
    unoutlined->SetFloat("_OutlineWidth", 0);
    RoomPlan plan;
    const struct {
        RoomPlan::Paint paint;
        std::shared_ptr<Material> expected;
    } cases[] = {
        {plan.Plastic("Plastic", color, 0.45f), ToonMaterial::Plastic("Plastic", color, 0.45f)},
        {plan.Unoutlined("Vinyl", color, 0.08f), unoutlined},
        {plan.Glow("Glow", color), ToonMaterial::Glow("Glow", color)},
        {plan.Detail("Detail", color), ToonMaterial::Detail("Detail", color)},
    };
    for (const auto& each : cases) plan.Part(each.expected->name(), PrimitiveMesh::Sphere(0.1f), each.paint, {});
    Figure figure("Paints");
    plan.Dress(figure);
    // Parts planned without a parent are expected right under the root in planning order, so child
    // i wears paint i.
    ASSERT_EQ(figure.root().transform().childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].expected->name());
        ExpectSameMaterial(MaterialOf(Child(figure.root(), i)), *cases[i].expected);
    }
    EXPECT_EQ(MaterialOf(Child(figure.root(), 1)).GetFloat("_OutlineWidth"), 0);
}

// The thread beside the frames plans a room the way the frame's own thread does.
TEST_F(RoomShapesTest, AThemePlannedOnAnotherThreadDressesAsOnePlannedOnTheSpot) {
    for (const RoomTheme& theme : RoomThemes::All()) {
        SCOPED_TRACE(theme.setType);
        RoomPlan ahead, here;
        // Joined at once, so the two plans never overlap; what differs is only the thread. The
        // join also keeps the captured references valid.
        std::thread([&] { theme.furnish(ahead); }).join();
        theme.furnish(here);
        Figure fromAhead("Decoration"), fromHere("Decoration");
        ahead.Dress(fromAhead);
        here.Dress(fromHere);
        // The lower bound of 16 meshes keeps a theme that plans nothing from passing as alike.
        EXPECT_GT(ExpectAlikeAndApart(fromAhead.root(), fromHere.root()).meshCount(), 15u);
    }
}

// The step and its rooms made while their shapes are prepared beside them (some planned there,
// some on the spot) look like those made after, and share no mesh or material with them; a
// room's parts still share what its plan shares (the floor seams one mesh and one paint).
TEST_F(RoomShapesTest, TheStepAndRoomsMadeWhileShapesArePreparedLookLikeThoseMadeAfter) {
    // Runs beside the Make calls below. Nothing that may return early can stand before the join,
    // since destroying a joinable std::thread ends the program.
    std::thread ahead(LocationPhaseTemplate::PrepareAhead);
    std::vector<GameObject*> during{&Make("LocationPhase")};
    for (const RoomTheme& theme : RoomThemes::All()) during.push_back(&Make(RoomBuilder::TemplateName(theme.setType)));
    ahead.join();
    std::vector<GameObject*> after{&Make("LocationPhase")};
    for (const RoomTheme& theme : RoomThemes::All()) after.push_back(&Make(RoomBuilder::TemplateName(theme.setType)));
    // Both lists are filled in the same order, the step at index 0 and the rooms from 1, so equal
    // indexes are the same template.
    for (size_t i = 0; i < during.size(); ++i) ExpectAlikeAndApart(*during[i], *after[i]);
    for (size_t i = 1; i < after.size(); ++i) {
        SCOPED_TRACE(after[i]->name());
        std::vector<const GameObject*> seams;
        for (const engine::MeshFilter* filter : after[i]->GetComponentsInChildren<engine::MeshFilter>())
            if (filter->gameObject().name() == "Floor seam") seams.push_back(&filter->gameObject());
        // Fatal, so front() below has an element to return.
        ASSERT_EQ(seams.size(), 5u);
        for (const GameObject* seam : seams) {
            EXPECT_EQ(&MeshOf(*seam), &MeshOf(*seams.front()));
            EXPECT_EQ(&MaterialOf(*seam), &MaterialOf(*seams.front()));
        }
    }
}

} // namespace
