/*
 * Checks the data of a single sticker and the part of a toy that stickers go on. The first tests
 * cover a sticker's defaults, its aspect ratio and how values read from JSON replace those
 * defaults one by one. The rest build a small toy with an animator, a body, two colliders and some
 * planes. They call the model's methods directly and look at what changed in the objects, stepping
 * the world where a change takes time.
 */
#include "game/phases/sticker/StickerModel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Animator.h"
#include "game/core/DataAssetReader.h"
#include "game/phases/assembly/StickerInfo.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::Vector3;

// Colour-like offsets and angles are compared as whole vectors, by distance, so one call covers
// the three components.
bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-6f; }

// These values also stand in for whatever a set file leaves out or gives in the wrong type.
TEST(StickerInfoTest, AFreshStickerHasItsDefaults) {
    const StickerInfo sticker;
    EXPECT_FLOAT_EQ(sticker.flipSpeed, 25);
    EXPECT_FLOAT_EQ(sticker.textureScale, 1);
    EXPECT_FLOAT_EQ(sticker.uiSpriteScale, 1);
    EXPECT_FLOAT_EQ(sticker.flipBookScale.x, 1);
    EXPECT_FLOAT_EQ(sticker.flipBookScale.y, 1);
    EXPECT_TRUE(Near(sticker.glitteryOutline, {0.7f, 0, 0}));
    EXPECT_TRUE(Near(sticker.outerOutline, {0.75f, 0.02f, 0}));
    EXPECT_TRUE(Near(sticker.innerOutline, {0, 0, 0}));
    EXPECT_EQ(sticker.innerOutlineColor, engine::Color::white());
    EXPECT_EQ(sticker.rewardKey, "sticker_");
    EXPECT_FALSE(sticker.isFlipBook);
    EXPECT_FLOAT_EQ(sticker.AspectX(), 1);
}

TEST(StickerInfoTest, AspectIsWidthOverHeight) {
    struct Case {
        Vector3 scale;
        float aspect;
    };
    // Depth plays no part: 3 over 1.5 is 2 whatever z is. A height of 0 gives 1 instead of a
    // division by zero.
    for (const Case c : {Case{{2, 1, 1}, 2}, Case{{1, 4, 1}, 0.25f}, Case{{3, 1.5f, 9}, 2}, Case{{2, 0, 1}, 1}}) {
        StickerInfo sticker;
        sticker.scale = c.scale;
        EXPECT_FLOAT_EQ(sticker.AspectX(), c.aspect) << c.scale.x << " x " << c.scale.y;
    }
}

TEST(StickerInfoTest, ASetFileMayGiveEveryValueAndABadOneKeepsItsDefault) {
    // "textureScale" comes twice, and the parser keeps the later value, so the reader meets the
    // text "big" and not 1.5. "flipSpeed2" matches no field. Several vectors name just some of
    // their components.
    const auto json = nlohmann::ordered_json::parse(R"({
        "scale": {"x": 2, "y": 1, "z": 1}, "angleOffset": {"z": 30}, "isFlipBook": true,
        "flipBookScale": {"x": 4, "y": 2}, "flipSpeed": 12, "textureScale": 1.5, "uiSpriteScale": 0.8,
        "glitteryOutline": {"x": 0.5}, "outerOutline": {"x": 0.6, "y": 0.03}, "innerOutline": {"x": 0.1},
        "innerOutlineColor": {"r": 1, "g": 0.5, "b": 0.25, "a": 1}, "rewardKey": "sticker_star", "flipSpeed2": 1, "textureScale": "big"})");
    DataAssetReader reader;
    StickerInfo sticker;
    // One value of the wrong type does not make the whole read fail; it is listed among the
    // reader's problems instead.
    ASSERT_TRUE(ReadDataAsset(reader, json, sticker));
    EXPECT_FLOAT_EQ(sticker.AspectX(), 2);
    // The components left out of the file, x and y, come out as 0.
    EXPECT_TRUE(Near(sticker.angleOffset, {0, 0, 30}));
    EXPECT_TRUE(sticker.isFlipBook);
    EXPECT_FLOAT_EQ(sticker.flipBookScale.x, 4);
    EXPECT_FLOAT_EQ(sticker.flipBookScale.y, 2);
    EXPECT_FLOAT_EQ(sticker.flipSpeed, 12);
    EXPECT_FLOAT_EQ(sticker.uiSpriteScale, 0.8f);
    EXPECT_TRUE(Near(sticker.glitteryOutline, {0.5f, 0, 0}));
    EXPECT_TRUE(Near(sticker.outerOutline, {0.6f, 0.03f, 0}));
    EXPECT_TRUE(Near(sticker.innerOutline, {0.1f, 0, 0}));
    EXPECT_EQ(sticker.innerOutlineColor, engine::Color(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(sticker.rewardKey, "sticker_star");
    EXPECT_FLOAT_EQ(sticker.textureScale, 1) << "a text is no scale";
    // Just the text is reported; the unknown key "flipSpeed2" passes without a problem.
    ASSERT_EQ(reader.problems().size(), 1u);
    EXPECT_NE(reader.problems()[0].path.find("textureScale"), std::string::npos);
}

// A toy's sticker side: two surface colliders (convex, as physics wants them elsewhere), an
// animator over the body, and planes to hide.
class StickerModelTest : public gametest::GameTest {
protected:
    // The hierarchy is toy, animator, body, then the two collider objects, with the planes
    // directly under the toy. The model's colliders and planes are linked here but its
    // projectionAnimator is not, so a test that needs it sets it or calls PopulateLinks.
    StickerModel& Build(int planes) {
        engine::ConstructionScope scope;
        engine::GameObject& root = engine::GameObject::Create("toy");
        model = &root.AddComponent<StickerModel>();
        engine::GameObject& animated = Child("animator", root);
        animator = &animated.AddComponent<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>("body");
        controller->AddTrigger("complete");
        animator->SetController(controller);
        body = &Child("body", animated);
        for (const char* name : {"head", "arm"}) {
            auto& collider = Child(name, *body).AddComponent<engine::MeshCollider>();
            // Starts as convex so that Initialize has something to change.
            collider.SetConvex(true);
            model->colliders.emplace_back(&collider);
        }
        for (int i = 0; i < planes; ++i) model->hidePlanes.emplace_back(&Child("plane " + std::to_string(i), root));
        return *model;
    }

    // Parents without keeping the world pose, so the new object sits at its parent's origin.
    static engine::GameObject& Child(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetParent(&parent.transform(), false);
        return object;
    }

    StickerModel* model = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* body = nullptr;
};

TEST_F(StickerModelTest, InitializeMakesTheSurfacesExactAndHidesThePlanes) {
    // Without planes the loop over them has nothing to do, and the colliders must still be
    // changed.
    for (int planes : {0, 2}) {
        StickerModel& toy = Build(planes);
        toy.Initialize();
        for (const auto& collider : toy.colliders) EXPECT_FALSE(collider->convex()) << planes;
        for (const auto& plane : toy.hidePlanes) EXPECT_FALSE(plane->activeSelf()) << planes;
        EXPECT_TRUE(toy.gameObject().activeSelf()) << "only the planes go";
        EXPECT_TRUE(body->activeSelf());
    }
}

TEST_F(StickerModelTest, PopulatingLinksGathersTheCollidersAndTheAnimatorBelowTheToy) {
    StickerModel& toy = Build(0);
    // The links made by Build are dropped first, so what is found afterwards comes from the
    // hierarchy.
    toy.colliders.clear();
    toy.projectionAnimator = nullptr;
    toy.PopulateLinks();
    ASSERT_EQ(toy.colliders.size(), 2u);
    EXPECT_EQ(toy.colliders[0]->gameObject().name(), "head");
    EXPECT_EQ(toy.colliders[1]->gameObject().name(), "arm");
    EXPECT_EQ(toy.projectionAnimator.get(), animator);
    // The projection body is the animator's child, here the one named "body", and not the
    // animator's own object.
    EXPECT_EQ(toy.ProjectionBody(), &body->transform());
    toy.PopulateLinks();
    EXPECT_EQ(toy.colliders.size(), 2u) << "a second run does not add twice";
}

TEST_F(StickerModelTest, TheAnimationCompletesStopsAndResumes) {
    StickerModel& toy = Build(0);
    toy.projectionAnimator = animator;
    world.Step();
    toy.Complete();
    EXPECT_TRUE(animator->GetBool("complete"));
    toy.StopAnimation();
    world.StepSeconds(0.1);
    // After 0.1 s the speed is on its way from 1 to 0. The wide bounds only ask that it is neither
    // untouched nor stopped, whatever the easing curve.
    EXPECT_GT(animator->speed(), 0.05f);
    EXPECT_LT(animator->speed(), 0.95f);
    // The extra sixtieth of a second is one more frame, so an ease that ends right on a frame
    // boundary has been applied before the exact comparison.
    world.StepSeconds(0.1 + 1.0 / 60);
    EXPECT_FLOAT_EQ(animator->speed(), 0);
    toy.UnStopAnimation();
    world.StepSeconds(0.2 + 1.0 / 60);
    EXPECT_FLOAT_EQ(animator->speed(), 1);
}

TEST_F(StickerModelTest, WithoutAnAnimatorNothingBreaks) {
    StickerModel& toy = Build(0);
    toy.projectionAnimator = nullptr;
    EXPECT_EQ(toy.ProjectionBody(), nullptr);
    toy.Complete();
    toy.StopAnimation();
    world.StepSeconds(0.3);
    // The toy still has an animator in its hierarchy, but the model has no link to it. Its speed
    // staying at 1 after 0.3 s, longer than a stop takes, shows that the model does not search for
    // one by itself.
    EXPECT_FLOAT_EQ(animator->speed(), 1);
}

} // namespace
