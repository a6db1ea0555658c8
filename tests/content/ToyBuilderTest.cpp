/*
 * Builds a small figure, hands it to ToyBuilder with a list of loose pieces, and checks the
 * LinkModel that comes back. Build notes where the wanted pieces stand before the builder takes
 * the figure apart, then steps one frame, so tests can hold the finished parts and slots against
 * those noted places. The tests cover lookup by name and occurrence, a piece hanging on another, a
 * theme without stickers, and two toys on one controller. The world's log keeps growing across
 * builds, so a test that judges errors clears it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/Figure.h"
#include "content/templates/toys/ToyBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "game/core/DataAssetLoaders.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/assembly/LinkModelPartProjection.h"
#include "game/phases/sticker/StickerModel.h"
#include "tests/game/support/GameTest.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;

namespace {

// A little figure with two pieces of one name and a piece inside another: a head with two ears
// and a hat whose pom sits on it.
class ToyBuilderTest : public gametest::GameTest {
protected:
    // partsAt holds world positions in the order of the request. A piece that is not found adds no
    // entry, so the list can be shorter than the request but still lines up with the toy's parts.
    struct Built {
        LinkModel* toy = nullptr;
        std::vector<Vector3> partsAt;
    };

    Built Build(const std::vector<ToyBuilder::Loose>& loose) {
        Built built;
        {
            engine::ConstructionScope scope;
            Figure figure("Test_Toy");
            auto plastic = ToonMaterial::Plastic("Plastic", engine::Color::white());
            GameObject& head = figure.Part("Head", PrimitiveMesh::Sphere(0.3f), plastic, {0, 0.6f, 0});
            // The left ear (x = -0.28) is made first, so it is occurrence 0 and the right ear is
            // occurrence 1. Swapping the sides would swap which ear a test asks for.
            for (float side : {-1.0f, 1.0f})
                figure.Part("Ear", PrimitiveMesh::Sphere(0.08f), plastic, {side * 0.28f, 0.2f, 0}, {0, 0, side * 30},
                            {1, 1.4f, 0.5f}, &head);
            GameObject& hat =
                figure.Part("Hat", PrimitiveMesh::Cone(0.2f, 0.3f), plastic, {0, 0.3f, 0}, {}, Vector3::one(), &head);
            figure.Part("Pom", PrimitiveMesh::Sphere(0.05f), plastic, {0, 0.32f, 0}, {}, Vector3::one(), &hat);
            // Positions must be read before ToyBuilder::Build, which moves loose pieces out from
            // under their figure parents.
            for (const ToyBuilder::Loose& part : loose) {
                // Counts down over the matches: for occurrence 1 the first ear sees 1, the second
                // sees 0 and is recorded, and later ones see negative numbers. So at most one
                // match is taken, and none when the occurrence is past the last.
                int skip = part.occurrence;
                for (GameObject* object : Named(figure.root(), part.name))
                    if (skip-- == 0) built.partsAt.push_back(object->transform().position());
            }
            built.toy = ToyBuilder::Build(figure, loose).GetComponent<LinkModel>();
        }
        world.Step();
        return built;
    }

    // Depth first, as the figure was built.
    static std::vector<GameObject*> Named(GameObject& root, const std::string& name) {
        // A match is listed before the matches below it, and siblings keep their order, which is
        // what gives occurrence numbers their meaning. The root itself is not tested.
        std::vector<GameObject*> named;
        for (engine::Transform* child : root.transform().children()) {
            if (child->gameObject().name() == name) named.push_back(&child->gameObject());
            for (GameObject* below : Named(child->gameObject(), name)) named.push_back(below);
        }
        return named;
    }
};

struct LookUpCase {
    const char* label;
    std::vector<ToyBuilder::Loose> loose;
    // The parts the toy should end up with, after unknown pieces are dropped: four requested with
    // one unknown leaves 3.
    size_t parts;
    // The message expected after the toy's name, or null when the build should log no error.
    const char* error;
};

TEST_F(ToyBuilderTest, PiecesAreFoundByNameAndOccurrenceAsTheFigureWasBuilt) {
    // A bad entry costs only itself: the remaining pieces still become parts. Even the two-part
    // request gives a toy, along with its error.
    const std::vector<LookUpCase> cases = {
        {"both ears, the second by occurrence", {{"Ear"}, {"Ear", 1}, {"Hat"}}, 3, nullptr},
        {"a piece inside another loose piece", {{"Hat"}, {"Pom", 0, 0}, {"Ear"}}, 3, nullptr},
        {"a name that matches nothing", {{"Ear"}, {"Horn"}, {"Ear", 1}, {"Hat"}}, 3, "no drawn part Horn #0"},
        {"an occurrence past the last", {{"Ear"}, {"Ear", 2}, {"Hat"}, {"Pom"}}, 3, "no drawn part Ear #2"},
        {"too few parts for a toy", {{"Ear"}, {"Hat"}}, 2, "2 loose parts, 3 to 5 wanted"},
    };
    for (const LookUpCase& c : cases) {
        SCOPED_TRACE(c.label);
        world.ClearLog();
        Built built = Build(c.loose);
        ASSERT_NE(built.toy, nullptr);
        const auto& parts = built.toy->UseableParts();
        // Both sizes are asserted because the loop below indexes the two lists together.
        ASSERT_EQ(parts.size(), c.parts);
        ASSERT_EQ(built.partsAt.size(), c.parts);
        for (size_t i = 0; i < parts.size(); ++i) {
            // Each part where the figure had it, its slot in the same place.
            EXPECT_LT((parts[i]->transform().position() - built.partsAt[i]).magnitude(), 5e-3f) << i;
            EXPECT_LT((parts[i]->Projection()->transform().position() - built.partsAt[i]).magnitude(), 5e-3f) << i;
        }
        // A case with a message only checks that the message is there; a case without one expects
        // an error count of zero.
        if (c.error) EXPECT_TRUE(world.HasLog(LogLevel::Error, std::string("toy Test_Toy: ") + c.error));
        else EXPECT_EQ(world.CountLog(LogLevel::Error, ""), 0);
        engine::Destroy(built.toy->gameObject());
        world.Step();
    }
}

// The pom's ghost rides in the hat's ghost, and it waits on the hat while the hat is not placed.
TEST_F(ToyBuilderTest, APieceHangingOnAnotherWaitsOnItAndItsSlotFollowsThatSlot) {
    // Two parts are below the builder's wanted three, so this build logs an error. The toy is
    // still made, and the log is not judged here.
    Built built = Build({{"Hat"}, {"Pom", 0, 0}});
    ASSERT_NE(built.toy, nullptr);
    LinkModelPart& hat = *built.toy->UseableParts()[0];
    LinkModelPart& pom = *built.toy->UseableParts()[1];
    EXPECT_EQ(pom.ConnectedTo(), &hat);
    EXPECT_EQ(pom.Projection()->transform().parent(), &hat.Projection()->transform());
    EXPECT_NE(pom.transform().parent(), &hat.transform()) << "the pom comes off on its own";
    ASSERT_EQ(hat.sockets.size(), 1u);
    EXPECT_EQ(hat.sockets[0].modelPart.get(), &pom);
    // The aim point sits under the loose hat, not under its ghost, so it moves along when the hat
    // is dragged.
    EXPECT_TRUE(hat.sockets[0].socketAim->IsChildOf(hat.transform()));
}

// A theme with no sticker set in the catalogue: the toy is still made, without stickers to offer,
// and the missing set is reported.
TEST_F(ToyBuilderTest, AToyOfAThemeWithoutAStickerSetIsReportedAndOffersNone) {
    DataAssetLoaders::Register();
    Built built = Build({{"Ear"}, {"Ear", 1}, {"Hat"}});
    ASSERT_NE(built.toy, nullptr);
    // Cleared after the build, so the error found below can only come from WithStickerSet.
    world.ClearLog();
    ToyBuilder::WithStickerSet(built.toy->gameObject(), "Nowhere");
    EXPECT_EQ(built.toy->GetComponent<StickerModel>()->StickerSetData(), nullptr);
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "StickerSet_Nowhere"));
}

// Every toy's body plays from one controller; what one toy's animator is doing stays its own.
TEST_F(ToyBuilderTest, ToysShareTheirControllerAndEachAnimatesOnItsOwn) {
    Built first = Build({{"Ear"}, {"Ear", 1}, {"Hat"}});
    Built second = Build({{"Ear"}, {"Ear", 1}, {"Hat"}});
    ASSERT_TRUE(first.toy && second.toy);
    auto* shaken = first.toy->gameObject().GetComponentInChildren<engine::Animator>();
    auto* still = second.toy->gameObject().GetComponentInChildren<engine::Animator>();
    ASSERT_TRUE(shaken && still);
    EXPECT_EQ(shaken->runtimeAnimatorController(), still->runtimeAnimatorController());
    shaken->SetTrigger("shake");
    // At 0.1 s the shake is still running, and at 0.7 s in total it must be over. A longer shake
    // clip would need the second wait raised.
    world.StepSeconds(0.1);
    EXPECT_TRUE(shaken->GetCurrentAnimatorStateInfo(0).IsName("shake"));
    EXPECT_TRUE(still->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    world.StepSeconds(0.6);
    EXPECT_TRUE(shaken->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

} // namespace
