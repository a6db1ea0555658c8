#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "content/phases/ChoicePhaseTemplate.h"
#include "content/scene/GameLayers.h"
#include "content/scene/StartupContent.h"
#include "content/templates/CollectionArt.h"
#include "content/templates/EggTemplate.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/TextMesh.h"
#include "game/core/DataAssetLoaders.h"
#include "game/core/ModelSetType.h"
#include "game/phases/choice/ChoiceContainer.h"
#include "game/phases/choice/ChoicePhase.h"
#include "game/phases/choice/ChoicePoint.h"
#include "game/phases/choice/Egg.h"
#include "game/phases/choice/EpicBubble.h"
#include "game/phases/choice/ItemChooser.h"
#include "tests/content/PhaseTemplateTest.h"

using engine::GameObject;
using engine::Vector3;
using Bowl = ChoicePhaseTemplate;

namespace {

int Triangles(const GameObject& model) {
    int count = 0;
    for (engine::MeshFilter* filter : model.GetComponentsInChildren<engine::MeshFilter>(true))
        count += static_cast<int>(filter->sharedMesh()->triangles().size() / 3);
    return count;
}

// How far out from the bowl's middle, measured across: the oval's long way counts for less.
float FromBowlAxis(Vector3 world) {
    return std::hypot(world.x - Bowl::kBowlCentre.x, (world.z - Bowl::kBowlCentre.z) / Bowl::kStretch);
}

std::string Upper(const std::string& word) {
    std::string upper;
    for (char c : word) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The egg templates and the choice step's template as the level makes them: the collection
// services in the scene, so the step's container makes the heap of the shipped sets.
class ChoiceTemplatesTest : public contenttest::PhaseTemplateTest {
protected:
    ChoiceTemplatesTest() {
        DataAssetLoaders::Register();
        engine::ConstructionScope scope;
        StartupContent::AddCollectionServices();
    }

    Egg& MakeEgg(const SetArt& set, Vector3 at = {}, engine::Quaternion rotation = engine::Quaternion::identity()) {
        GameObject& object = engine::Instantiate(*engine::ObjectTemplates::Find("Egg_" + set.setType), at, rotation);
        Egg* egg = object.GetComponent<Egg>();
        EXPECT_NE(egg, nullptr) << set.setType;
        return *egg;
    }

    ChoicePhase& MakePhase() { return MakeComponent<ChoicePhase>("ChoicePhase"); }

    static ChoiceContainer& Container(ChoicePhase& phase) { return *phase.GetComponentInChildren<ChoiceContainer>(); }

    // The heap the container made, topped up with eggs dropped into its spawn sphere to one egg
    // for every toy of the collection: the most any level shows at once.
    std::vector<Egg*> DropEveryToysEgg(ChoicePhase& phase) {
        ChoiceContainer& container = Container(phase);
        std::vector<Egg*> eggs;
        for (const auto& egg : container.eggs)
            if (egg) eggs.push_back(egg.get());
        size_t toys = 0;
        for (const SetArt& set : CollectionArt::Sets()) toys += set.toys.size();
        engine::Random::InitState(11);
        for (size_t i = 0; eggs.size() < toys; ++i) {
            const SetArt& set = CollectionArt::Sets()[i % CollectionArt::Sets().size()];
            Vector3 at = container.eggSpawnPoint->position() + engine::Random::insideUnitSphere() * container.spawnRadius;
            eggs.push_back(&MakeEgg(set, at, engine::Quaternion::Euler(engine::Random::Range(-180.0f, 180.0f), 0,
                                                                       engine::Random::Range(-180.0f, 180.0f))));
        }
        return eggs;
    }

    // Resting in the bowl, its whole body on the screen clear of the top card (the HUD's top
    // tenth), under the lid.
    static void ExpectInBowlAndSeen(const engine::Camera& view, const Egg& egg) {
        const Vector3 at = egg.transform().position();
        EXPECT_LT(FromBowlAxis(at), Bowl::kRimRadius) << egg.gameObject().name() << " at " << at;
        EXPECT_GT(at.y, Bowl::kBowlCentre.y - 0.05f) << egg.gameObject().name();
        {
            const engine::Bounds box = egg.collider->bounds();
            for (Vector3 corner : {box.min(), box.max(), Vector3(box.min().x, box.max().y, box.min().z),
                                   Vector3(box.max().x, box.min().y, box.max().z)}) {
                const Vector3 seen = view.WorldToViewportPoint(corner);
                EXPECT_GT(seen.x, 0) << egg.gameObject().name();
                EXPECT_LT(seen.x, 1) << egg.gameObject().name();
                EXPECT_GT(seen.y, 0) << egg.gameObject().name();
                EXPECT_LT(seen.y, 0.9f) << egg.gameObject().name();
            }
        }
    }
};

TEST_F(ChoiceTemplatesTest, EveryEggIsAChoosableRigidBodyOfItsSetWithBothModelsUnderItsBody) {
    for (const SetArt& set : CollectionArt::Sets()) {
        SCOPED_TRACE(set.setType);
        Egg& egg = MakeEgg(set);
        world.Step();
        GameObject& root = egg.gameObject();
        EXPECT_EQ(root.layer(), GameLayers::kChoose);
        EXPECT_EQ(egg.setType, ModelSetTypeFromName(set.setType));
        EXPECT_EQ(egg.shelfId, 0);

        // The foil step takes the first child for the body it straightens and spins.
        ASSERT_TRUE(egg.body);
        EXPECT_EQ(root.transform().GetChild(0), egg.body.get());
        EXPECT_EQ(egg.body->localPosition(), Vector3::zero());
        ASSERT_TRUE(egg.originalModel && egg.optimizedModel);
        EXPECT_EQ(egg.originalModel->transform().parent(), egg.body.get());
        EXPECT_EQ(egg.optimizedModel->transform().parent(), egg.body.get());
        EXPECT_FALSE(egg.originalModel->activeSelf()) << "the heap shows the light model";
        EXPECT_TRUE(egg.optimizedModel->activeSelf());
        EXPECT_LT(Triangles(*egg.optimizedModel), 1000);
        EXPECT_GT(Triangles(*egg.originalModel), 4 * Triangles(*egg.optimizedModel));
        // The first renderer found is the shell, which the foil step repaints on arrival.
        EXPECT_EQ(root.GetComponentInChildren<engine::MeshRenderer>()->gameObject().name(), "Shell");

        ASSERT_TRUE(egg.rb);
        EXPECT_EQ(egg.rb.get(), root.GetComponent<engine::Rigidbody>());
        EXPECT_FALSE(egg.rb->isKinematic());
        EXPECT_TRUE(egg.rb->useGravity());
        ASSERT_TRUE(egg.collider);
        EXPECT_FALSE(egg.collider->isTrigger());
        EXPECT_TRUE(egg.collider->inWorld());
        // Weighted at its middle, the egg topples onto its side rather than standing up again.
        EXPECT_LT(Vector3::Distance(egg.rb->worldCenterOfMass(), Vector3(0, EggTemplate::kHeight / 2, 0)), 0.05f);
        const engine::Bounds shape = egg.collider->bounds();
        EXPECT_NEAR(shape.size().y, EggTemplate::kHeight, 0.05f);
        EXPECT_NEAR(shape.size().x, EggTemplate::kWidth, 0.05f);
        engine::Destroy(root);
        world.Step();
    }
}

TEST_F(ChoiceTemplatesTest, EveryEggsTitleSpellsItsSetInLettersWithKinematicBodiesAndAVisualBelow) {
    for (const SetArt& set : CollectionArt::Sets()) {
        SCOPED_TRACE(set.setType);
        Egg& egg = MakeEgg(set);
        world.Step();
        ASSERT_TRUE(egg.titleSpot);
        EXPECT_EQ(egg.titleSpot->parent(), egg.body.get()) << "the letters grow with the chosen egg";
        std::string spelled;
        for (engine::Transform* letter : egg.titleSpot->children()) {
            const std::string name = letter->gameObject().name();
            ASSERT_EQ(name.rfind("Letter_", 0), 0u) << name;
            spelled += name.substr(7);
            auto* body = letter->gameObject().GetComponent<engine::Rigidbody>();
            ASSERT_NE(body, nullptr) << name;
            EXPECT_TRUE(body->isKinematic()) << name;
            // Thrown off, a letter has nothing to hit: it only falls and spins.
            EXPECT_EQ(letter->gameObject().GetComponentInChildren<engine::Collider>(), nullptr) << name;
            ASSERT_EQ(letter->childCount(), 1) << name;
            auto* visual = letter->GetChild(0)->gameObject().GetComponent<engine::MeshFilter>();
            ASSERT_NE(visual, nullptr) << name;
            EXPECT_GT(visual->sharedMesh()->vertexCount(), 0) << name;
            // On the front of the egg, facing out of it.
            const Vector3 out = letter->position() - egg.titleSpot->position();
            EXPECT_LT(Vector3::Dot(out.normalized(), Vector3::back()), 1.01f);
            EXPECT_GT(Vector3::Dot(-letter->forward(), Vector3(out.x, 0, out.z).normalized()), 0.95f) << name;
        }
        EXPECT_EQ(spelled, Upper(set.setType));
        engine::Destroy(egg.gameObject());
        world.Step();
    }
}

// A throw gives the egg the drag's last step times 350 as an impulse: at the finger's speed, a
// heavy toy egg leaves the hand a little slower than the finger, so it is tossed, not fired.
TEST_F(ChoiceTemplatesTest, AnEggLetGoInADragLeavesTheHandSlowerThanTheFinger) {
    // One physics step a frame, so each drag step is one frame's.
    world.SetFrameTime(0.02);
    Egg& egg = MakeEgg(CollectionArt::Sets().front(), {0, 5, 0});
    world.Step();
    egg.rb->SetUseGravity(false);
    constexpr float kFingerSpeed = 6;
    Vector3 finger = egg.transform().position();
    for (int step = 0; step < 40; ++step) {
        finger += Vector3(kFingerSpeed * 0.02f, 0, 0);
        egg.UpdateGripPosition(finger);
        world.Step();
    }
    egg.UnGrip();
    world.Step();
    const float speed = egg.rb->velocity().magnitude();
    EXPECT_GT(speed, 0.4f * kFingerSpeed);
    EXPECT_LT(speed, 1.0f * kFingerSpeed);
}

TEST_F(ChoiceTemplatesTest, ThePhaseTemplateHasEveryPartSet) {
    ChoicePhase& phase = MakePhase();
    ASSERT_TRUE(phase.phaseView && phase.itemChooser && phase.choicePoint && phase.epicBubble);
    EXPECT_FALSE(phase.phaseView->enabled()) << "only its pose and lens are read";
    EXPECT_EQ(phase.itemChooser->gripMask, 1u << GameLayers::kChoose);
    EXPECT_EQ(phase.itemChooser->choicePoint.get(), phase.choicePoint.get());

    ChoicePoint& zone = *phase.choicePoint;
    ASSERT_TRUE(zone.checkCenter && zone.chooseCenter && zone.fx && zone.choiceContainer);
    EXPECT_EQ(zone.choicePhase.get(), &phase);
    EXPECT_TRUE(zone.fx->isPlaying());
    auto* trigger = zone.GetComponent<engine::Collider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    // The drag ray passes the trigger by.
    EXPECT_EQ(zone.gameObject().layer(), engine::Layers::IgnoreRaycast);

    EpicBubble& bubble = *phase.epicBubble;
    ASSERT_TRUE(bubble.percentTMP && bubble.scaleBody);
    EXPECT_EQ(bubble.startScale, Vector3::one());
    EXPECT_TRUE(bubble.scaleBody->IsChildOf(bubble.transform()));
    EXPECT_TRUE(bubble.percentTMP->transform().IsChildOf(*bubble.scaleBody));

    ChoiceContainer& container = Container(phase);
    EXPECT_EQ(zone.choiceContainer.get(), &container);
    ASSERT_TRUE(container.eggSpawnPoint && container.eggSpawnPointNew);
    EXPECT_GT(container.newEggsDropForce, 0);
}

// Everything the player must reach or watch lies inside the bowl and before the view: the zone
// and its bubble, the sphere the heap falls from and the disc a new set drops from, clear of
// the wall and under the lid with room for an egg.
TEST_F(ChoiceTemplatesTest, TheZoneAndTheSpawnPointsAreInsideTheBowlAndInView) {
    ChoicePhase& phase = MakePhase();
    const engine::Camera& view = *phase.phaseView;
    ChoiceContainer& container = Container(phase);
    ChoicePoint& zone = *phase.choicePoint;
    struct Place {
        const char* what;
        Vector3 centre;
        float radius;
    };
    const Place places[] = {
        {"zone", zone.checkCenter->position(), zone.chooseRadius},
        {"heap sphere", container.eggSpawnPoint->position(), container.spawnRadius},
        {"new set disc", container.eggSpawnPointNew->position(), container.spawnRadiusNewEggs},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        EXPECT_LT(FromBowlAxis(place.centre) + place.radius, Bowl::kRimRadius);
        EXPECT_LT(place.centre.y + EggTemplate::kHeight, Bowl::kLidHeight);
        for (Vector3 edge : {Vector3::left(), Vector3::right(), Vector3::forward(), Vector3::back()}) {
            const Vector3 seen = view.WorldToViewportPoint(place.centre + edge * place.radius);
            EXPECT_GT(seen.x, 0.05f);
            EXPECT_LT(seen.x, 0.95f);
            EXPECT_GT(seen.y, 0.2f) << "above the accept button";
            EXPECT_LT(seen.y, 0.88f) << "below the top card";
        }
    }
    EXPECT_GT(container.eggSpawnPoint->position().y - container.spawnRadius, Bowl::kBowlCentre.y);
    EXPECT_GT(container.eggSpawnPointNew->position().y, container.eggSpawnPoint->position().y) << "the new set drops from above";
    const Vector3 bubble = view.WorldToViewportPoint(phase.epicBubble->transform().position());
    EXPECT_GT(bubble.x, 0.15f);
    EXPECT_LT(bubble.x, 0.85f);
    EXPECT_GT(bubble.y, 0.25f);
    EXPECT_LT(bubble.y, 0.85f);
    // The whole rim, so every egg against the wall is on the screen.
    for (int i = 0; i < 24; ++i) {
        const float angle = 2 * 3.14159265f * static_cast<float>(i) / 24;
        const Vector3 rim =
            Bowl::kBowlCentre + Vector3(std::sin(angle) * Bowl::kRimRadius, 0, std::cos(angle) * Bowl::kRimRadius * Bowl::kStretch);
        for (float height : {0.0f, Bowl::kRimHeight}) {
            const Vector3 seen = view.WorldToViewportPoint(rim + Vector3(0, height, 0));
            EXPECT_GT(seen.x, 0) << angle;
            EXPECT_LT(seen.x, 1) << angle;
            EXPECT_GT(seen.y, 0.12f) << angle;
            EXPECT_LT(seen.y, 0.9f) << angle;
        }
    }
}

// The heap at its fullest, fallen in from the spawn sphere at the game's frame rate and at a
// slow phone's, settles inside the bowl and in view within eight seconds.
TEST_F(ChoiceTemplatesTest, AHeapOfEveryToysEggRestsInsideTheBowlAndOnScreen) {
    for (double frame : {1.0 / 60, 1.0 / 24}) {
        SCOPED_TRACE(frame);
        world.SetFrameTime(frame);
        // The container's heap falls from the same points every run.
        engine::Random::InitState(5);
        ChoicePhase& phase = MakePhase();
        std::vector<Egg*> eggs = DropEveryToysEgg(phase);
        ASSERT_GE(eggs.size(), 20u);
        world.StepSeconds(8);
        for (Egg* egg : eggs) {
            ExpectInBowlAndSeen(*phase.phaseView, *egg);
            EXPECT_LT(egg->rb->velocity().magnitude(), 0.3f) << egg->gameObject().name() << " still moving";
        }
        engine::Destroy(phase.gameObject());
        world.Step();
    }
}

// Thrown hard every way out of the heap, or punched out of the zone with the strongest punch,
// an egg bounces off the walls and the lid and comes to rest in the bowl, in view.
TEST_F(ChoiceTemplatesTest, EggsThrownOrPunchedHardStayInTheBowl) {
    ChoicePhase& phase = MakePhase();
    std::vector<Egg*> heap = DropEveryToysEgg(phase);
    world.StepSeconds(3);
    const Vector3 throws[] = {{-1, 0.3f, 0}, {1, 0.3f, 0}, {0, 0.2f, -1}, {0, 0.4f, 1}, {0.2f, 1, -0.3f}};
    std::vector<Egg*> thrown;
    for (Vector3 direction : throws) {
        Egg& egg = MakeEgg(CollectionArt::Sets()[thrown.size() % CollectionArt::Sets().size()],
                           Container(phase).eggSpawnPoint->position() + Vector3(0, 0.8f, 0));
        world.Step();
        // The drag's last step of a fast flick: half a unit in one physics step.
        egg.lastDirection = direction.normalized() * 0.5f;
        egg.UnGrip();
        thrown.push_back(&egg);
    }
    Egg& punched = MakeEgg(CollectionArt::Sets().front(), phase.choicePoint->chooseCenter->position());
    world.Step();
    punched.DoPunch(ChoicePoint::kReplacedPunch);
    thrown.push_back(&punched);
    world.StepSeconds(5);
    for (Egg* egg : thrown) ExpectInBowlAndSeen(*phase.phaseView, *egg);
    for (Egg* egg : heap) ExpectInBowlAndSeen(*phase.phaseView, *egg);
}

// The finger's ray over the pedestal reaches it through the invisible walls, lid and trigger,
// and both where it lands and the held egg lifted by the grip offset are inside the zone, so a
// drag onto the pedestal draws the egg in; over the heap it lands on the floor, not the lid.
TEST_F(ChoiceTemplatesTest, TheDragRayReachesThePedestalAndTheFloorThroughTheInvisibleColliders) {
    ChoicePhase& phase = MakePhase();
    const engine::Camera& view = *phase.phaseView;
    ChoicePoint& zone = *phase.choicePoint;
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(ViewRay(view, zone.chooseCenter->position()), hit));
    EXPECT_TRUE(zone.CheckForChoose(hit.point, 0)) << hit.point;
    EXPECT_TRUE(zone.CheckForChoose(hit.point + phase.itemChooser->gripOffset, 0)) << hit.point;
    EXPECT_NEAR(hit.point.y, Bowl::kBowlCentre.y + Bowl::kPedestalHeight, 0.05f) << hit.collider->gameObject().name();

    // Over the heap: an egg of it, or the floor where none lies.
    const Vector3 heap = Container(phase).eggSpawnPoint->position();
    ASSERT_TRUE(engine::Physics::Raycast(ViewRay(view, {heap.x, Bowl::kBowlCentre.y, heap.z}), hit));
    const GameObject& reached = hit.collider->gameObject();
    if (reached.layer() != GameLayers::kChoose) {
        EXPECT_NEAR(hit.point.y, Bowl::kBowlCentre.y, 0.05f) << reached.name();
    }
}

// Drawn into the zone, an egg stands on the pedestal grown to 1.4 with its detailed model, all
// of it on the screen above the accept button, its title toward the view.
TEST_F(ChoiceTemplatesTest, AChosenEggStandsOnThePedestalInFullViewAboveTheButton) {
    ChoicePhase& phase = MakePhase();
    ChoicePoint& zone = *phase.choicePoint;
    Egg& egg = MakeEgg(CollectionArt::Sets().front(), zone.checkCenter->position() + Vector3(0.3f, 0, 0.2f));
    world.Step();
    zone.MagniteChooseable(egg);
    world.StepSeconds(1.5);
    EXPECT_TRUE(egg.IsChoosed());
    EXPECT_LT(Vector3::Distance(egg.transform().position(), zone.chooseCenter->position()), 0.02f);
    EXPECT_NEAR(egg.body->localScale().x, Egg::kChoosedScale, 0.02f);
    EXPECT_TRUE(egg.originalModel->activeInHierarchy());
    const engine::Camera& view = *phase.phaseView;
    for (engine::MeshRenderer* part : egg.GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Bounds box = part->bounds();
        for (Vector3 corner : {box.min(), box.max()}) {
            const Vector3 seen = view.WorldToViewportPoint(corner);
            EXPECT_GT(seen.x, 0.05f) << part->gameObject().name();
            EXPECT_LT(seen.x, 0.95f) << part->gameObject().name();
            EXPECT_GT(seen.y, 0.3f) << part->gameObject().name() << ": behind the accept button";
            EXPECT_LT(seen.y, 0.88f) << part->gameObject().name();
        }
    }
    const Vector3 toView = (view.transform().position() - egg.titleSpot->position()).normalized();
    EXPECT_GT(Vector3::Dot(-egg.transform().forward(), toView), 0.6f) << "the title faces the view";
}

// Once the egg is accepted its letters fly off: each a falling, spinning body of its own at the
// scene root, gone two seconds later, while the egg keeps its models.
TEST_F(ChoiceTemplatesTest, AnAcceptedEggsLettersFlyOffAndAreGoneTwoSecondsLater) {
    Egg& egg = MakeEgg(CollectionArt::Sets().front(), {0, 3, 0});
    world.Step();
    egg.rb->SetIsKinematic(true);
    std::vector<engine::Ref<engine::Transform>> letters;
    for (engine::Transform* letter : egg.titleSpot->children()) letters.emplace_back(letter);
    ASSERT_FALSE(letters.empty());
    const float startY = letters.front()->position().y;
    egg.HideTitlePoint(0);
    world.Step();
    for (const auto& letter : letters) {
        ASSERT_TRUE(letter);
        EXPECT_EQ(letter->parent(), nullptr);
        EXPECT_FALSE(letter->gameObject().GetComponent<engine::Rigidbody>()->isKinematic());
    }
    // A hop, not a launch: the letters stay near the egg, in view, as they fall away.
    float highest = startY;
    for (int frame = 0; frame < 72; ++frame) {
        world.Step();
        for (const auto& letter : letters) highest = std::max(highest, letter->position().y);
    }
    EXPECT_LT(highest, startY + 1.5f);
    EXPECT_GT(highest, startY + 0.2f);
    for (const auto& letter : letters) EXPECT_LT(letter->position().y, startY) << "falling";
    world.StepSeconds(1);
    for (const auto& letter : letters) EXPECT_FALSE(letter) << "destroyed";
    EXPECT_TRUE(egg.optimizedModel->activeInHierarchy());
}

} // namespace
