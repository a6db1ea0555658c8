/*
 * Checks how shell parts die: what a kill does to the body, collider, layer and parent, in what
 * order linked deaths follow, and which neighbours a part takes with it. Tests build a shell
 * through ShellFixture, kill parts directly or within a physics step, then step the world and read
 * the parts back. FriendsTest uses a hub whose neighbours don't cascade, so the dead are just the
 * ones the operation chose. The last test covers the search that fills the neighbour lists. Kills
 * are announced through a static event, so a test that subscribes must also unsubscribe.
 */
#include "game/phases/crash/EggPart.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "tests/game/phases/crash/ShellFixture.h"

namespace crashtest {
namespace {

using EggPartTest = ShellFixture;

// Both Kill and DissolveKill leave the part on this layer.
int IgnoreRaycast() { return engine::Layers::NameToLayer("Ignore Raycast"); }

TEST_F(EggPartTest, AKillWithoutForceLeavesThePartInPlaceYetMovesItUnderThePhase) {
    // With fifteen parts all linked to each other, losing one takes no others along, so the single
    // event counted below belongs to this part.
    ChocolateEgg& shell = BuildShell(FullyConnected(15));
    EggPart& part = Part(shell, 0);
    const engine::Vector3 before = part.transform().position();
    int raised = 0;
    const engine::Transform* parentDuringRaise = nullptr;
    // The event is static and the callback refers to locals, so the token must be removed before
    // the test returns. An ASSERT between here and the removal could leave early and skip it.
    const auto token = EggPart::OnKillPart.Add([&] {
        ++raised;
        parentDuringRaise = part.transform().parent();
    });

    part.Kill(false);
    // Gives gravity time to move the part visibly if its body had been released.
    world.Step(30);

    EXPECT_TRUE(part.IsKilled());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(parentDuringRaise, &shell.transform()) << "cascades run before the part moves";
    EXPECT_TRUE(part.rigidbody->isKinematic());
    EXPECT_FALSE(part.meshCollider->enabled());
    EXPECT_EQ(part.gameObject().layer(), IgnoreRaycast());
    EXPECT_EQ(part.transform().parent(), &phase->transform());
    EXPECT_LT((part.transform().position() - before).magnitude(), 1e-5f);

    // A kill with force would release the body, so finding it still kinematic shows that the call
    // stops before it touches a dead part.
    part.Kill(true);
    part.DissolveKill();
    EXPECT_EQ(raised, 1) << "a dead part never dies again";
    EXPECT_TRUE(part.rigidbody->isKinematic());
    EggPart::OnKillPart.Remove(token);
}

TEST_F(EggPartTest, APartKilledWithForceFliesOutwardAndFalls) {
    ChocolateEgg& shell = BuildShell(FullyConnected(15), {0, 2, 0});
    EggPart& part = Part(shell, 0); // one unit right of the shell's centre
    const engine::Vector3 centre = shell.transform().position();
    const engine::Vector3 before = part.transform().position();

    part.Kill(true);
    world.StepSeconds(0.5);

    const engine::Vector3 after = part.transform().position();
    EXPECT_FALSE(part.rigidbody->isKinematic());
    // At 2.25 m/s the part covers about 1.1 units outward in half a second, well beyond the 0.3
    // asked for here.
    EXPECT_GT((after - centre).magnitude(), (before - centre).magnitude() + 0.3f) << "pushed away from the centre";
    EXPECT_LT(after.y, before.y - 0.3f) << "falling under gravity";
    EXPECT_EQ(part.transform().parent(), &phase->transform());
}

// Kills its parts inside a physics step, as the hammer's blow does.
class Blow : public engine::Behaviour {
public:
    std::vector<EggPart*> parts;

protected:
    void OnFixedUpdate() override {
        for (EggPart* part : parts) part->Kill(true);
        // Emptied after the first fixed step, so the later steps of the same run strike nothing.
        parts.clear();
    }
};

// Parts on the far side have had their colliders off for a while when a cascade takes them:
// they still fly out and fall.
TEST_F(EggPartTest, FarSidePartsKilledWithForceInOneStepFlyOutAndFall) {
    ChocolateEgg& shell = BuildShell(FullyConnected(15), {0, 2, 0});
    const engine::Vector3 centre = shell.transform().position();
    std::vector<EggPart*> far;
    for (int i = 0; i < 5; ++i) {
        EggPart& part = Part(shell, i);
        // Half a unit deeper takes the part past the depth at which the shell switches colliders
        // off. The steps after this loop give the shell time to do so.
        part.transform().SetLocalPosition(part.transform().localPosition() + engine::Vector3(0, 0, 0.5f));
        far.push_back(&part);
    }
    world.Step(30);
    std::vector<engine::Vector3> before;
    for (EggPart* part : far) {
        EXPECT_FALSE(part->meshCollider->enabled()) << part->gameObject().name() << " is beyond the depth limit";
        before.push_back(part->transform().position());
    }

    holder->AddComponent<Blow>().parts = far;
    world.StepSeconds(0.5);

    // Thrown away from the centre at 2.25 m/s (a mass of 1), then falling freely for 0.5 s.
    constexpr float kSeconds = 0.5f;
    // Free fall is half of g times t squared: 0.5 × 0.5 × 0.5 = 0.125 times gravity, which points
    // down already.
    const engine::Vector3 fall = engine::Physics::gravity() * (0.5f * kSeconds * kSeconds);
    for (size_t i = 0; i < far.size(); ++i) {
        // The constant is negative, so the minus sign turns it into a speed away from the centre.
        // On a mass of 1 an impulse of 2.25 gives 2.25 m/s.
        const engine::Vector3 outward = (before[i] - centre).normalized() * -EggPart::kDirectionalForce;
        const engine::Vector3 expected = before[i] + outward * kSeconds + fall;
        EXPECT_TRUE(far[i]->IsKilled());
        // The tolerance takes up the gap between motion summed over fixed steps and the exact
        // formula.
        EXPECT_LT((far[i]->transform().position() - expected).magnitude(), 0.05f) << far[i]->gameObject().name();
    }
}

TEST_F(EggPartTest, AutoKillPartsDieWithThePartInOrderAfterItsCascade) {
    ChocolateEgg& shell = BuildShell(FullyConnected(15));
    recorded = &shell;
    // Listed as 7 before 3 so that the recorded deaths can tell the order of the list from the
    // order of the indexes.
    Part(shell, 0).autoKillParts = {&Part(shell, 7), &Part(shell, 3)};

    Part(shell, 0).Kill(false);

    EXPECT_EQ(deaths, (std::vector<int>{0, 7, 3}));
    EXPECT_FALSE(Part(shell, 7).rigidbody->isKinematic()) << "auto kills throw the part";
}

TEST_F(EggPartTest, APartWithoutALevelPhaseGoesToTheSceneRootWithAnError) {
    engine::GameObject& loose = engine::GameObject::Create("loose");
    {
        engine::ConstructionScope scope;
        loose.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    }
    EggPart& part = loose.AddComponent<EggPart>();
    // A parent with no phase above it. Starting under a parent is what gives the null parent below
    // its meaning: the part was moved out, not left where it began.
    engine::GameObject& holderOfLoose = engine::GameObject::Create("no phase");
    loose.transform().SetParent(&holderOfLoose.transform(), false);

    part.Kill(true);

    EXPECT_EQ(part.transform().parent(), nullptr);
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "[EggPart] loose has no level phase above it"));
}

TEST_F(EggPartTest, DissolveFadesAPrivateCopyOfTheMaterialAndThrowsNothing) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Toon"), "chocolate");
    engine::GameObject& object = engine::GameObject::Create("dissolving");
    object.transform().SetParent(&phase->transform(), false);
    {
        engine::ConstructionScope scope;
        object.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        object.AddComponent<EggPart>();
    }
    EggPart& part = *object.GetComponent<EggPart>();

    part.DissolveKill();
    auto copy = part.meshRenderer->sharedMaterial();
    ASSERT_NE(copy, material);
    // The fade is sampled part of the way at 0.15 s and again at 0.35 s, when it has finished.
    world.StepSeconds(0.15);
    EXPECT_GT(copy->GetFloat("_Level"), 0.1f);
    EXPECT_LT(copy->GetFloat("_Level"), 1.0f);
    world.StepSeconds(0.2);

    EXPECT_FLOAT_EQ(copy->GetFloat("_Level"), 1.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Level"), 0.0f) << "the shared material stays whole";
    EXPECT_TRUE(part.rigidbody->isKinematic());
    EXPECT_EQ(object.layer(), IgnoreRaycast());
}

// Friends: a hub whose five neighbours survive any loss (no cascade), so what dies is what the
// operation killed.
class FriendsTest : public ShellFixture {
protected:
    FriendsTest() {
        // Entry i lists the parts linked to part i. The hub, part 0, lists 1 to 5 in that order,
        // and this is the order that "the first three" refers to in the tests; each outer part
        // lists only the hub.
        shell = &BuildShell<ChocolateEgg>(Neighbours{{1, 2, 3, 4, 5}, {0}, {0}, {0}, {0}, {0}}, {},
                                          [](ChocolateEgg& egg) { egg.destroyableCount = 0; });
    }
    EggPart& Hub() const { return Part(*shell, 0); }
    // Covers the outer parts only, not the hub. A part whose object was destroyed reads as null
    // and is left out, so it doesn't count as killed.
    std::set<int> Killed() const {
        std::set<int> killed;
        for (int i = 1; i <= 5; ++i)
            if (EggPart* part = shell->EggParts()[static_cast<size_t>(i)].get(); part && part->IsKilled())
                killed.insert(i);
        return killed;
    }
    // Turns the listed parts back into their indexes by comparing addresses. A set hides
    // duplicates, so a test that cares about them also compares the list's size. The list must
    // hold a value, since it is dereferenced without a check.
    std::set<int> Listed(const EggPart::Friends& friends) const {
        std::set<int> listed;
        for (const auto& part : *friends)
            for (int i = 1; i <= 5; ++i)
                if (part.get() == shell->EggParts()[static_cast<size_t>(i)].get()) listed.insert(i);
        return listed;
    }
    // Brings nobody back: it points shell at a new copy, 5 units further along z than the last (5,
    // 10, 15 and so on), so the copies don't overlap. Hub and Part(*shell, i) then give parts of
    // the new copy.
    void Revive() {
        shell = &BuildShell<ChocolateEgg>(Neighbours{{1, 2, 3, 4, 5}, {0}, {0}, {0}, {0}, {0}}, {0, 0, 5.0f * ++shells},
                                          [](ChocolateEgg& egg) { egg.destroyableCount = 0; });
    }

    ChocolateEgg* shell = nullptr;
    int shells = 0;
};

TEST_F(FriendsTest, DestroyFreindsKillsOneToThreeOfTheFirstThreeAndListsEachOnce) {
    std::set<size_t> sizesSeen;
    // Each seed gives a repeatable set of draws. A draw can hit the same neighbour again, so three
    // draws such as 2, 2, 3 kill two parts; across twenty seeds more than one size has to turn up.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        EggPart::Friends friends;
        Hub().DestroyFreinds(3, friends, 0.0f, 0.0f, false);

        const std::set<int> killed = Killed();
        ASSERT_TRUE(friends.has_value());
        EXPECT_GE(killed.size(), 1u);
        EXPECT_LE(killed.size(), 3u);
        EXPECT_TRUE(std::all_of(killed.begin(), killed.end(), [](int i) { return i <= 3; })) << "seed " << seed;
        EXPECT_EQ(Listed(friends), killed);
        EXPECT_EQ(friends->size(), killed.size()) << "no neighbour listed twice";
        sizesSeen.insert(killed.size());
        Revive();
    }
    EXPECT_GT(sizesSeen.size(), 1u) << "repeated draws happen";
}

TEST_F(FriendsTest, DestroyFreindsBetterRandomKillsExactlyTheFirstN) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        engine::Random::InitState(seed);
        EggPart::Friends friends;
        // This variant draws without repeats, so three picks out of the first three take them all,
        // whatever the seed.
        Hub().DestroyFreindsBetterRandom(3, friends, true);
        EXPECT_EQ(Killed(), (std::set<int>{1, 2, 3})) << "seed " << seed;
        EXPECT_EQ(Listed(friends), (std::set<int>{1, 2, 3}));
        EXPECT_FALSE(Part(*shell, 1).rigidbody->isKinematic()) << "with impulse";
        Revive();
    }
}

TEST_F(FriendsTest, ACountBeyondTheNeighboursIsClampedToThem) {
    EggPart& rim = Part(*shell, 1);
    // Replaces the link to the hub with two others, so asking for 3 can give at most 2 and the hub
    // is out of reach.
    rim.connectedEggs = {&Part(*shell, 4), &Part(*shell, 5)};
    EggPart::Friends friends;
    rim.DestroyFreindsBetterRandom(3, friends, false);
    EXPECT_EQ(Killed(), (std::set<int>{4, 5}));

    Revive();
    // Looked up again because rim still refers to a part of the earlier shell.
    Part(*shell, 1).connectedEggs = {&Part(*shell, 4), &Part(*shell, 5)};
    Part(*shell, 1).DestroyFreinds(3, friends, false);
    const std::set<int> killed = Killed();
    EXPECT_FALSE(killed.empty());
    EXPECT_TRUE(std::includes(std::set<int>{4, 5}.begin(), std::set<int>{4, 5}.end(), killed.begin(), killed.end()));
}

TEST_F(FriendsTest, CountsAndListsAtTheEdges) {
    // Begins with a list that holds a value, so finding none afterwards proves that the call
    // cleared it.
    EggPart::Friends friends = std::vector<engine::Ref<EggPart>>{};
    Hub().DestroyFreinds(0, friends, false);
    EXPECT_FALSE(friends.has_value()) << "count 0 gives none";
    Hub().DestroyFreindsBetterRandom(0, friends, false);
    EXPECT_FALSE(friends.has_value());

    Hub().DestroyFreinds(-2, friends, false);
    ASSERT_TRUE(friends.has_value()) << "a negative count gives an empty list";
    EXPECT_TRUE(friends->empty());
    EXPECT_TRUE(Killed().empty());

    Part(*shell, 1).connectedEggs.clear();
    Part(*shell, 1).DestroyFreinds(2, friends, false);
    EXPECT_FALSE(friends.has_value()) << "no neighbours gives none";

    Part(*shell, 1).Kill(false);
    // A count of 1 narrows the choice to the first neighbour, the part that has just died.
    Hub().DestroyFreindsBetterRandom(1, friends, false);
    ASSERT_TRUE(friends.has_value());
    EXPECT_EQ(Listed(friends), (std::set<int>{1})) << "a dead neighbour is still listed";
}

TEST_F(FriendsTest, AGoneNeighbourIsReportedAndSkipped) {
    engine::Destroy(Part(*shell, 2).gameObject());
    // Lets the destruction go through, so the hub's link reads as gone.
    world.Step();

    EggPart::Friends friends;
    Hub().DestroyFreindsBetterRandom(3, friends, false);

    // The gone neighbour still uses up its place among the first three: part 4 is not taken
    // instead.
    EXPECT_EQ(Killed(), (std::set<int>{1, 3}));
    EXPECT_EQ(friends->size(), 2u);
    // The number in the message is the position in the hub's list, counted from 0, so part 2
    // appears as neighbour 1.
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Error, "neighbour 1 is gone"));
}

} // namespace
} // namespace crashtest

namespace crashtest {
namespace {

// Three boxes side by side, each touching the next: the search at 1.025 scale finds exactly
// the touching pairs and puts everything back as it was.
TEST_F(EggPartTest, TheNeighbourSearchFindsTheTouchingPartsAndRestoresThePose) {
    engine::GameObject& root = engine::GameObject::Create("row");
    root.transform().SetParent(&holder->transform(), false);
    ChocolateEgg* shell = nullptr;
    {
        engine::ConstructionScope scope;
        shell = &root.AddComponent<ChocolateEgg>();
        shell->updateColliders = false;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& object = engine::GameObject::Create("piece " + std::to_string(i));
            object.transform().SetParent(&root.transform(), false);
            // Boxes 0.2 wide at a spacing of 0.2 meet exactly face to face. Scaled by 1.025 a box
            // is 0.205 wide and reaches 0.0025 past each face, into the next box but far short of
            // the one after it.
            object.transform().SetLocalPosition({0.2f * static_cast<float>(i), 0, 0});
            object.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3::one() * 0.2f);
            object.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
            object.AddComponent<EggPart>();
        }
    }
    Part(*shell, 1).connectedEggs = {&Part(*shell, 1)}; // stale, cleared by the search
    shell->FindConnectedParts(true);
    // The search works through physics steps, so the links are read only after these.
    world.Step(6);

    // Sorted by name, so the check doesn't depend on the order in which the touches were found.
    const auto names = [&](int i) {
        std::vector<std::string> found;
        for (const auto& part : Part(*shell, i).connectedEggs) found.push_back(part->gameObject().name());
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(names(0), (std::vector<std::string>{"piece 1"}));
    EXPECT_EQ(names(1), (std::vector<std::string>{"piece 0", "piece 2"}));
    EXPECT_EQ(names(2), (std::vector<std::string>{"piece 1"}));
    EXPECT_TRUE(world.HasLog(engine::LogLevel::Info, "piece 1 adding piece 2"));
    for (int i = 0; i < 3; ++i) {
        EggPart& part = Part(*shell, i);
        EXPECT_TRUE(part.rigidbody->isKinematic());
        EXPECT_FALSE(part.meshCollider->isTrigger());
        EXPECT_EQ(part.transform().localScale(), engine::Vector3::one());
        EXPECT_LT((part.transform().localPosition() - engine::Vector3(0.2f * static_cast<float>(i), 0, 0)).magnitude(),
                  1e-5f);
    }
}

} // namespace
} // namespace crashtest
