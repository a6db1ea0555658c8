#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/phases/LinkPhaseTemplate.h"
#include "content/templates/CollectionArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/assembly/LinkPhase.h"
#include "game/phases/assembly/ModelPartsContainer.h"
#include "game/phases/assembly/PartLinker.h"
#include "tests/content/PhaseTemplateTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The assembly step's template with the shipped toys laid out on it as the step lays them.
class LinkPhaseTemplateTest : public contenttest::PhaseTemplateTest {
protected:
    LinkPhase& MakePhase() { return MakeComponent<LinkPhase>("LinkPhase"); }
};

TEST_F(LinkPhaseTemplateTest, BuildsWithItsViewSpotsLinkerAndConfetti) {
    world.ClearLog();
    LinkPhase& phase = MakePhase();
    EXPECT_EQ(Errors(), "");
    ASSERT_TRUE(phase.phaseView && phase.modelSpot && phase.partLinker && phase.partsContainer);
    EXPECT_EQ(phase.partLinker.get(), phase.GetComponent<PartLinker>());
    EXPECT_EQ(phase.partsContainer.get(), phase.GetComponent<ModelPartsContainer>());
    EXPECT_FALSE(phase.phaseView->enabled()) << "a reference view only, never drawn through";
    EXPECT_EQ(phase.partsContainer->spots.size(), static_cast<size_t>(LinkPhaseTemplate::kSpotCount));
    // The lay-out clears the first child of every spot: a pad under one would be destroyed.
    for (const auto& spot : phase.partsContainer->spots) EXPECT_EQ(spot->childCount(), 0) << spot->gameObject().name();
    ASSERT_FALSE(phase.completeFxes.empty());
    for (const auto& fx : phase.completeFxes) {
        EXPECT_FALSE(fx->main().playOnAwake);
        EXPECT_FALSE(fx->isPlaying());
    }
}

// The grip ray takes parts on their pads only; the drag ray meets the plane through the toy and
// never a part, whichever layer the part is on at the time.
TEST_F(LinkPhaseTemplateTest, MasksSeparateThePartsFromTheDragPlane) {
    LinkPhase& phase = MakePhase();
    const PartLinker& linker = *phase.partLinker;
    const uint32_t choose = 1u << engine::Layers::NameToLayer("choose");
    EXPECT_EQ(linker.gripMask, choose);
    EXPECT_EQ(linker.rayMoveMask & choose, 0u);
    EXPECT_EQ(linker.rayMoveMask & (1u << engine::Layers::IgnoreRaycast), 0u);

    const engine::Camera& view = *phase.phaseView;
    const Vector3 toy = phase.modelSpot->position() + Vector3(0, 0.4f, 0);
    for (const Vector3& aside : {Vector3::zero(), Vector3(0.9f, 0.6f, 0), Vector3(-0.9f, -0.4f, 0)}) {
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(ViewRay(view, toy + aside), hit, engine::Mathf::Infinity, linker.rayMoveMask));
        // The finger's point lies in the toy's depth, where its slots are.
        EXPECT_LT(std::fabs(hit.point.z - toy.z), 0.6f);
    }
}

// Every shipped toy's parts get a pad each and lie where the view sees them; a press on each
// part finds that part nearest in the grip sphere, not a neighbour's.
TEST_F(LinkPhaseTemplateTest, EveryShippedToysPartsFitThePadsAndCanBeGripped) {
    LinkPhase& phase = MakePhase();
    ModelPartsContainer& container = *phase.partsContainer;
    const engine::Camera& view = *phase.phaseView;
    for (const SetArt& set : CollectionArt::Sets())
        for (const ToyArt& art : set.toys) {
            SCOPED_TRACE(art.name);
            world.ClearLog();
            GameObject& object = Make(art.name, phase.modelSpot->position());
            world.Step();
            LinkModel& toy = *object.GetComponent<LinkModel>();
            const auto& parts = toy.UseableParts();
            ASSERT_LE(parts.size(), container.spots.size());
            container.InitializeParts(parts, true);
            for (const auto& part : parts) part->UpdateScale(0);
            world.Step();
            EXPECT_EQ(Errors(), "");
            for (size_t i = 0; i < parts.size(); ++i) {
                const Vector3 centre = parts[i]->Renderer()->bounds().center;
                const Vector3 onScreen = view.WorldToViewportPoint(centre);
                EXPECT_GT(onScreen.x, 0.04f) << i;
                EXPECT_LT(onScreen.x, 0.96f) << i;
                EXPECT_GT(onScreen.y, 0.1f) << i;
                engine::RaycastHit hit;
                ASSERT_TRUE(
                    engine::Physics::Raycast(ViewRay(view, centre), hit, engine::Mathf::Infinity, phase.partLinker->gripMask))
                    << i;
                LinkModelPart* nearest = nullptr;
                for (engine::Collider* near : engine::Physics::OverlapSphere(hit.point, phase.partLinker->gripRadius)) {
                    auto* part = near->GetComponent<LinkModelPart>();
                    if (part && (!nearest || Vector3::Distance(part->Renderer()->bounds().center, hit.point) <
                                                 Vector3::Distance(nearest->Renderer()->bounds().center, hit.point)))
                        nearest = part;
                }
                EXPECT_EQ(nearest, parts[i].get()) << i;
            }
            engine::Destroy(object);
            world.Step();
        }
}

} // namespace
