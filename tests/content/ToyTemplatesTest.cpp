/*
 * Makes the collection's toys from their registered templates and checks that they can be played:
 * wiring of parts and slots, mesh data, sticker sets, assembly up to completion, body reactions
 * and the sparkle. Make instantiates a toy and steps one frame, and Release then drops a part on
 * its slot and reports whether it connected. Tests that loop over toys destroy each one before
 * making the next. That matters because LiveSparkles counts over the whole scene, where an effect
 * left by one toy would be charged to another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/templates/CollectionArt.h"
#include "content/templates/ContentTemplates.h"
#include "content/scene/GameLayers.h"
#include "content/scene/SoundContent.h"
#include "content/templates/toys/ToySparkle.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/assembly/LinkModelPartProjection.h"
#include "game/phases/sticker/StickerModel.h"
#include "tests/content/PhaseTemplateTest.h"
#include "tests/game/support/GameTest.h"

using engine::Vector3;

namespace {

// Every toy the collection ships, built from its registered template.
class ToyTemplatesTest : public gametest::GameTest {
protected:
    // Make finds templates by name, so they have to be registered before the first toy is made.
    ToyTemplatesTest() { ContentTemplates::Register(); }

    // Created and past its first frame, so the parts have wired their sockets.
    LinkModel& Make(const std::string& name, Vector3 at = {}) {
        // The name must belong to a registered template with a LinkModel on its root object, since
        // a reference to that component is returned.
        const engine::ObjectTemplate* toyTemplate = engine::ObjectTemplates::Find(name);
        EXPECT_NE(toyTemplate, nullptr) << name;
        engine::GameObject& root = engine::Instantiate(*toyTemplate, at, engine::Quaternion::identity());
        world.Step();
        LinkModel* model = root.GetComponent<LinkModel>();
        EXPECT_NE(model, nullptr) << name;
        return *model;
    }

    // Where the part's drawn centre meets its slot's, as a finger would drop it.
    static bool Release(LinkModelPart& part) {
        // Aligns drawn centres, not pivots, because the two may differ. With the slot's centre at
        // x = 3.2, the part's centre at 3.0 and its pivot at 2.9, the offset is 0.2 and the pivot
        // moves to 3.1. The result is false while the part has to wait for the one it hangs on.
        const Vector3 slot = part.Projection()->Renderer()->bounds().center;
        const Vector3 offset = slot - part.Renderer()->bounds().center;
        part.transform().SetPosition(part.transform().position() + offset);
        return part.CheckForConnect();
    }

    static int LiveSparkles() {
        int live = 0;
        // An effect already marked for destruction can still be found in the scene, so it is left
        // out of the count.
        for (engine::ParticleSystem* system : engine::FindObjectsOfType<engine::ParticleSystem>())
            if (system->gameObject().name() == "ToySparkle" && !system->gameObject().IsDestroying()) ++live;
        return live;
    }
};

// Positions welded, every edge of a closed surface is shared by exactly two triangles.
bool IsClosed(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
    // Vertices are rounded to a grid of 0.0001, so copies split for their own normals or UVs
    // become one. For example, x = 0.30001 and x = 0.30004 both give 3000.
    std::map<std::tuple<long, long, long>, int> welded;
    std::vector<int> ids;
    for (const Vector3& v : vertices) {
        auto key = std::make_tuple(std::lround(v.x * 1e4f), std::lround(v.y * 1e4f), std::lround(v.z * 1e4f));
        // A new position gets the next number (0, 1, 2 and so on), while a known one keeps the
        // number it has, because emplace leaves an existing entry alone.
        ids.push_back(welded.emplace(key, static_cast<int>(welded.size())).first->second);
    }
    std::map<std::pair<int, int>, int> edges;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            int a = ids[static_cast<size_t>(triangles[t + static_cast<size_t>(e)])];
            int b = ids[static_cast<size_t>(triangles[t + static_cast<size_t>((e + 1) % 3)])];
            // Welding can collapse a triangle's side to a point, as at the tip of a cone. Such a
            // side is no edge and would spoil the count.
            if (a == b) continue;
            // The smaller id goes first, so neighbours that walk the same edge in opposite
            // directions, 5 to 2 and 2 to 5, both count under (2, 5).
            ++edges[{std::min(a, b), std::max(a, b)}];
        }
    // One use means an open border, three or more mean surfaces meeting along the same line.
    for (const auto& [edge, uses] : edges)
        if (uses != 2) return false;
    // A mesh without edges does not count as closed.
    return !edges.empty();
}

// A toy takes the stickers of its own theme into the sticker step.
TEST_F(ToyTemplatesTest, EveryToyNamesTheStickerSetOfItsTheme) {
    for (const SetArt& set : CollectionArt::Sets())
        for (const ToyArt& art : set.toys) {
            SCOPED_TRACE(art.name);
            // Cleared for each toy, so that an error is reported against the toy that caused it.
            world.ClearLog();
            LinkModel& toy = Make(art.name);
            auto* stickers = toy.GetComponent<StickerModel>();
            ASSERT_NE(stickers, nullptr);
            ASSERT_NE(stickers->StickerSetData(), nullptr);
            EXPECT_EQ(stickers->StickerSetData()->name, "StickerSet_" + set.setType);
            EXPECT_FALSE(stickers->StickerSetData()->stickerInfos.empty());
            EXPECT_EQ(Errors(), "");
            engine::Destroy(toy.gameObject());
        }
}

TEST_F(ToyTemplatesTest, EveryToyIsMadeOfLooseGrippablePartsWithHiddenSlots) {
    for (const std::string& name : contenttest::ShippedToyNames()) {
        SCOPED_TRACE(name);
        world.ClearLog();
        LinkModel& toy = Make(name);
        EXPECT_EQ(Errors(), "");

        const auto& parts = toy.UseableParts();
        EXPECT_GE(parts.size(), 3u);
        EXPECT_LE(parts.size(), 5u);
        // Parts and slots are matched by index below, so the two lists must be equally long and in
        // the same order.
        ASSERT_EQ(toy.useablePartProjections.size(), parts.size());
        // Collects the distinct slots; if two parts shared one, this set would end up smaller than
        // the list of parts.
        std::set<const LinkModelPartProjection*> slots;
        for (size_t i = 0; i < parts.size(); ++i) {
            LinkModelPart& part = *parts[i];
            SCOPED_TRACE(part.gameObject().name());
            const LinkPair* pair = toy.GetModelPartPair(part);
            ASSERT_NE(pair, nullptr);
            // A slot can be reached through the pair, through the part itself and through the
            // toy's list, and all three must lead to the same object.
            EXPECT_EQ(pair->correctProjection.get(), toy.useablePartProjections[i].get());
            EXPECT_EQ(part.Projection(), toy.useablePartProjections[i].get());
            slots.insert(part.Projection());
            ASSERT_NE(part.Projection()->Renderer(), nullptr);
            // Slots stay out of sight until the part is picked up.
            EXPECT_FALSE(part.Projection()->Renderer()->enabled());
            EXPECT_TRUE(part.Projection()->transform().IsChildOf(*toy.AnimatorBody()));
            // Before assembly the loose part stays outside its slot's hierarchy; it becomes the
            // slot's child only once it connects.
            EXPECT_FALSE(part.transform().IsChildOf(part.Projection()->transform()));
            EXPECT_NE(part.ConnectFxPrefab(), nullptr);
            // On the shelf the toy shows whole: each part sits on its hidden ghost (within what a
            // position, rotation and scale can keep of a piece that sat under a sheared parent).
            const Vector3 gap = part.Renderer()->bounds().center - part.Projection()->Renderer()->bounds().center;
            EXPECT_LT(gap.magnitude(), 5e-3f);

            auto* collider = part.GetComponent<engine::MeshCollider>();
            ASSERT_NE(collider, nullptr);
            EXPECT_TRUE(IsClosed(collider->vertices(), collider->triangles()));
        }
        EXPECT_EQ(slots.size(), parts.size()) << "two parts share a slot";

        auto* stickers = toy.GetComponent<StickerModel>();
        ASSERT_NE(stickers, nullptr);
        // Its parts and, off until the sticker step, each drawn piece of its body on the parts' layer.
        size_t bodySurfaces = 0;
        // The list mixes both kinds of collider. Those on a LinkModelPart are skipped here and
        // checked through IsSurface below.
        for (const auto& collider : stickers->colliders) {
            if (collider->GetComponent<LinkModelPart>()) continue;
            ++bodySurfaces;
            EXPECT_FALSE(collider->enabled()) << collider->gameObject().name();
            EXPECT_EQ(collider->gameObject().layer(), GameLayers::kChoose) << collider->gameObject().name();
        }
        for (const auto& part : parts) EXPECT_TRUE(stickers->IsSurface(*part->GetComponent<engine::MeshCollider>()));
        EXPECT_GT(bodySurfaces, 0u);
        EXPECT_EQ(stickers->projectionAnimator.get(), toy.projectionAnimator.get());
        ASSERT_NE(toy.AnimatorBody(), nullptr);
        EXPECT_EQ(stickers->ProjectionBody(), toy.AnimatorBody());
        for (const char* trigger : {"shake", "complete", "jumpDown"})
            EXPECT_TRUE(toy.projectionAnimator->HasParameter(engine::Animator::StringToHash(trigger))) << trigger;
        ASSERT_NE(toy.ScaleablePart(), nullptr);
        // With no local offset, scaling this transform pivots on its parent's origin, so the toy
        // does not drift as it grows or shrinks.
        EXPECT_EQ(toy.ScaleablePart()->localPosition(), Vector3::zero());
        engine::Destroy(toy.gameObject());
    }
}

// Stickers are projected with the normals, tangents and first UVs of every mesh they land on.
TEST_F(ToyTemplatesTest, EveryToyMeshCarriesNormalsTangentsAndUvs) {
    for (const std::string& name : contenttest::ShippedToyNames()) {
        LinkModel& toy = Make(name);
        for (engine::MeshFilter* filter : toy.GetComponentsInChildren<engine::MeshFilter>(true)) {
            const engine::Mesh& mesh = *filter->sharedMesh();
            SCOPED_TRACE(name + " / " + filter->gameObject().name());
            const size_t count = mesh.vertices().size();
            EXPECT_GT(count, 0u);
            EXPECT_EQ(mesh.normals().size(), count);
            EXPECT_EQ(mesh.tangents().size(), count);
            EXPECT_EQ(mesh.uvDimension(0), 2);
            // UVs are stored as a flat run of floats, two for each vertex: 24 vertices need 48
            // values.
            EXPECT_EQ(mesh.uvData(0).size(), count * 2);
        }
        engine::Destroy(toy.gameObject());
    }
}

// Each set teaches the socket: at least one of its toys has a part that waits on another.
TEST_F(ToyTemplatesTest, EverySetHasAPartHangingOnAnother) {
    for (const SetArt& set : CollectionArt::Sets()) {
        // Counted over the whole set, so toys without a hanging part are fine as long as one of
        // their set has one.
        int hanging = 0;
        for (const ToyArt& art : set.toys) {
            LinkModel& toy = Make(art.name);
            for (const auto& part : toy.UseableParts())
                if (part->ConnectedTo()) {
                    ++hanging;
                    // The link is checked from both ends: the part names its holder, and one of
                    // the holder's sockets must name the part.
                    const auto& sockets = part->ConnectedTo()->sockets;
                    EXPECT_TRUE(std::any_of(sockets.begin(), sockets.end(),
                                            [&part](const Socket& s) { return s.modelPart.get() == part.get(); }));
                }
            engine::Destroy(toy.gameObject());
        }
        EXPECT_GT(hanging, 0) << set.setType;
    }
}

// childrenFirst picks which group is dropped first, the hanging parts or the free ones.
// frameSeconds is the length of a simulated frame; long frames make timed steps land coarsely.
struct AssemblyCase {
    const char* label;
    bool childrenFirst;
    double frameSeconds;
};

// Dropped on its slots through the toy's own calls, each toy completes and leaves no effect
// behind, whether a hanging part comes before or after the part it hangs on. With the shipped
// sounds, as the toy shakes on every connection.
TEST_F(ToyTemplatesTest, EveryToyAssembledOnItsSlotsCompletesAndCleansUp) {
    engine::RegisterEngineAssetLoaders();
    SoundContent::BuildSound();
    for (const AssemblyCase& c : {AssemblyCase{"in lay-out order", false, 1.0 / 60},
                                  AssemblyCase{"hanging parts first", true, 1.0 / 60},
                                  AssemblyCase{"hanging parts first, slow frames", true, 0.1}}) {
        world.SetFrameTime(c.frameSeconds);
        for (const std::string& name : contenttest::ShippedToyNames()) {
            SCOPED_TRACE(std::string(c.label) + ": " + name);
            world.ClearLog();
            // Placed away from the origin, so a mix-up of local and world positions would show.
            LinkModel& toy = Make(name, {3, 0, 0});
            int completions = 0;
            // The callback holds a reference to this iteration's counter, so the toy has to be
            // destroyed before the iteration ends.
            toy.OnComplete.Add([&completions] { ++completions; });

            // Two passes split the parts and keep their order within each group. With Hat, Pom
            // (hanging on Hat) and Ear, childrenFirst gives Pom, Hat, Ear; otherwise it is Hat,
            // Ear, Pom.
            std::vector<LinkModelPart*> order;
            for (const auto& part : toy.UseableParts())
                if (c.childrenFirst == (part->ConnectedTo() != nullptr)) order.push_back(part.get());
            for (const auto& part : toy.UseableParts())
                if (c.childrenFirst != (part->ConnectedTo() != nullptr)) order.push_back(part.get());
            for (LinkModelPart* part : order) {
                // A part dropped before its holder is in aim does not connect yet, so Release
                // returns false, but it still counts as in aim. It connects later, once the holder
                // is in place, as the checks after the wait confirm.
                const bool waits = part->ConnectedTo() && !part->ConnectedTo()->IsInAim();
                EXPECT_EQ(Release(*part), !waits) << part->gameObject().name();
                EXPECT_TRUE(part->IsInAim());
            }
            EXPECT_GT(LiveSparkles(), 0);
            // Has to outlast the connecting moves, the body's shakes and the sparkles, as
            // everything below expects them finished.
            world.StepSeconds(1.5);

            // Completion may be announced more than once; the test only demands that it happens.
            EXPECT_GE(completions, 1);
            for (const auto& part : toy.UseableParts()) {
                EXPECT_TRUE(part->IsConnected()) << part->gameObject().name();
                EXPECT_TRUE(part->Projection()->IsHided()) << part->gameObject().name();
                // A connected part hangs under its slot with almost no offset, so from then on it
                // follows the animated body.
                EXPECT_EQ(part->transform().parent(), &part->Projection()->transform());
                EXPECT_LT(part->transform().localPosition().magnitude(), 1e-3f) << part->gameObject().name();
            }
            EXPECT_EQ(LiveSparkles(), 0);
            EXPECT_EQ(Errors(), "");
            engine::Destroy(toy.gameObject());
            // Lets the destroyed toy leave the scene before the next one is made and sparkles are
            // counted again.
            world.Step();
        }
    }
}

// A minimum of 0 asks nothing of that measure, because the peaks start at 0 and only rise. So
// shake is judged by its roll alone and jumpDown by its squash alone.
struct ReactionCase {
    const char* trigger;
    // Over the reaction, the body's largest lift, roll (degrees) and squash (1 - height scale).
    float minLift, minRoll, minSquash;
};

// The body answers each trigger with its own move and settles back into the idle bob.
TEST_F(ToyTemplatesTest, TheBodyHopsShakesAndSquashesOnItsTriggers) {
    for (const ReactionCase& c : {ReactionCase{"complete", 0.2f, 0, 0.08f}, ReactionCase{"shake", 0, 5, 0},
                                  ReactionCase{"jumpDown", 0, 0, 0.2f}}) {
        SCOPED_TRACE(c.trigger);
        LinkModel& toy = Make("Heroes_Captain");
        engine::Transform& body = *toy.AnimatorBody();
        // Gives the new toy time to settle into idle before the trigger is set.
        world.StepSeconds(0.5);
        toy.projectionAnimator->SetTrigger(c.trigger);
        float lift = 0, roll = 0, squash = 0;
        // Peaks are gathered frame by frame, as a hop or squash is over before the loop ends and
        // its final pose would show nothing.
        for (int frame = 0; frame < 45; ++frame) {
            world.Step();
            lift = std::max(lift, body.localPosition().y);
            float z = body.localEulerAngles().z;
            // Euler angles can come back as 0 to 360, so a lean of -10 degrees reads as 350.
            // Taking off 360 gives -10, and the size of the roll is 10.
            roll = std::max(roll, std::fabs(z > 180 ? z - 360 : z));
            squash = std::max(squash, 1 - body.localScale().y);
        }
        EXPECT_GE(lift, c.minLift);
        EXPECT_GE(roll, c.minRoll);
        EXPECT_GE(squash, c.minSquash);
        // By now the reaction must have played out. The small tolerances below leave room for the
        // idle bob.
        EXPECT_TRUE(toy.projectionAnimator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
        EXPECT_LT(body.localPosition().y, 0.03f);
        EXPECT_NEAR(body.localScale().y, 1, 0.03f);
        engine::Destroy(toy.gameObject());
        world.Step();
    }
}

TEST_F(ToyTemplatesTest, TheSparkleBurstsOnItsOwnAndRemovesItself) {
    // Nothing here starts or destroys the effect, so both the burst and the removal have to come
    // from the template itself.
    engine::GameObject& sparkle =
        engine::Instantiate(*ToySparkle::Template(), Vector3::zero(), engine::Quaternion::identity());
    auto* system = sparkle.GetComponent<engine::ParticleSystem>();
    ASSERT_NE(system, nullptr);
    world.Step(2);
    EXPECT_GT(system->particleCount(), 0);
    EXPECT_EQ(LiveSparkles(), 1);
    world.StepSeconds(1.5);
    EXPECT_EQ(LiveSparkles(), 0);
}

} // namespace
