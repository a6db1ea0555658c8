/*
 * Checks how a toy's LocationModel turns saved sticker records into sticker objects while their
 * pictures load asynchronously. The fixture registers fake pictures, lists them in the shelves'
 * catalogue, and builds toys by hand. A test saves its records first, then builds the toy and
 * calls InitializeStickers, and finally steps the fake loader. Stickers with a known picture exist
 * as soon as that call returns, while their name, scale and render queue are checked only after
 * the picture has arrived. A picture can therefore be late, fail, or arrive after the toy is gone,
 * and these tests cover those cases.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/templates/StickerTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/collection/ShelvesContainer.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/PlayerData.h"
#include "game/core/StickersCollectionData.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/location/LocationModel.h"
#include "game/phases/sticker/Sticker.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::LogLevel;
using engine::Vector3;
using Mode = gametest::FakeAssets::Mode;
using Kind = gametest::FakeAssets::Kind;

// Positions and scales go through float transforms, so they are compared by distance with a
// tolerance of 0.0001 and not for equality.
bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; }

// A toy in a room, named as its saved stickers name it, with an animated body ("Animated" and
// under it "Body") or without one; the shelves' catalogue lists the pictures "star", "heart" (held
// until the test lets it finish) and "torn" (whose load fails).
class LocationModelStickersTest : public gametest::GameTest {
protected:
    // The pictures are registered before the loop because the catalogue refers to them by the guid
    // that the fakes give for each name.
    LocationModelStickersTest() {
        fakes.Add("star", Mode::Finishes, Kind::Sprite);
        fakes.Add("heart", Mode::Held, Kind::Sprite);
        fakes.Add("torn", Mode::Fails, Kind::Sprite);
        auto catalogue = std::make_shared<StickersCollectionData>();
        for (const char* name : {"star", "heart", "torn"})
            catalogue->stickerSprites.emplace_back(fakes.Guid(name));
        catalogue->PrepareRawData();
        // The toy is never handed a catalogue by BuildToy, so this shared instance has to hold it
        // before InitializeStickers runs.
        ShelvesContainer::Instance()->stickersCollectionData = catalogue;
    }

    LocationModel& BuildToy(const std::string& name, bool animatedBody = true) {
        // The scope lives until the function returns, so the hierarchy, the animator link and the
        // sticker prefab are all set within it.
        engine::ConstructionScope scope;
        engine::GameObject& root = engine::GameObject::Create(name);
        LinkModel& link = root.AddComponent<LinkModel>();
        if (animatedBody) {
            engine::GameObject& animated = engine::GameObject::Create("Animated");
            animated.transform().SetParent(&root.transform(), false);
            link.projectionAnimator = &animated.AddComponent<engine::Animator>();
            engine::GameObject& body = engine::GameObject::Create("Body");
            body.transform().SetParent(&animated.transform(), false);
        }
        // Added last, when the LinkModel and the optional animated body are already in place.
        LocationModel& model = root.AddComponent<LocationModel>();
        model.stickerPrefab = stickerTemplate;
        return model;
    }

    // Only the z part of the angle goes into localRotation, while the whole vector is kept as
    // stickerAngleOffset. An angle of (0, 0, 200) thus gives a turn of 200 degrees about z in both
    // places.
    static PlayerData::SavedSticker Record(const std::string& model, const std::string& sticker, Vector3 scale,
                                           Vector3 angle, Vector3 mainScale, Vector3 position) {
        PlayerData::SavedSticker record;
        record.modelName = model;
        record.stickerName = sticker;
        record.localScale = scale;
        record.stickerAngleOffset = angle;
        record.mainLocalScale = mainScale;
        record.localPosition = position;
        record.localRotation = engine::Quaternion::Euler(0, 0, angle.z);
        return record;
    }
    // Replaces the whole saved list and does not append, so a test passes all its records in one
    // call, before InitializeStickers.
    void Save(std::vector<PlayerData::SavedSticker> records) {
        PlayerData::Instance()->savedStickers.EditValue() = std::move(records);
    }
    // The index counts the stickers made, not the saved records: with records for robot, other,
    // robot, index 1 is the third record. An index past the end throws, and the entry must still
    // be alive because it is dereferenced.
    static Sticker& StickerOf(const LocationModel& model, size_t i) {
        return *model.stickers.at(i)->GetComponent<Sticker>();
    }
    // The expected queue is 3000 plus the record's position among the toy's own records, so the
    // second record of a toy gives 3001. Records of other toys do not count.
    static int PreviewQueue(Sticker& sticker) { return sticker.stickerMeshRenderer->sharedMaterial()->renderQueue(); }

    gametest::FakeAssets fakes{world};
    // Uses the content's own builder, so the tests work on the sticker hierarchy that
    // StickerTemplate makes.
    std::shared_ptr<engine::ObjectTemplate> stickerTemplate =
        std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"Sticker", StickerTemplate::Build});
};

TEST_F(LocationModelStickersTest, AToyWithoutRecordsWarnsAndMakesNoSticker) {
    Save({Record("another toy", "star", Vector3::one(), {}, Vector3::one(), {})});
    LocationModel& model = BuildToy("robot");
    // Cleared after the build, so the warning found below can only come from InitializeStickers or
    // the frames after it.
    world.ClearLog();
    model.InitializeStickers();
    fakes.Step(2);
    EXPECT_TRUE(world.HasLog(LogLevel::Warning, "There is no saved stickers for robot model."));
    EXPECT_TRUE(model.stickers.empty());
    EXPECT_FALSE(engine::FindObjectOfType<Sticker>());
}

// Each sticker takes its own record's values, whichever picture arrives first: the second
// record's picture is in already, the first one's arrives frames later.
TEST_F(LocationModelStickersTest, EachStickerIsInitializedFromItsOwnRecordWhateverOrderThePicturesArriveIn) {
    // Waiting here means the star picture is loaded before any sticker asks for it, while heart
    // stays held. The second sticker can then finish before the first.
    Code::Utility::AddressablesUtility::PreloadAssetAsync(
        engine::AssetReferenceT<engine::Sprite>(fakes.Guid("star"))).WaitForCompletion();
    // The record of the other toy sits between the two and has a scale of 9, so values taken from
    // the wrong record would show up in the checks.
    Save({Record("robot", "heart", {1.5f, 1, 1}, {0, 0, 40}, {0.8f, 0.8f, 0.8f}, {0.1f, 0.2f, -0.3f}),
          Record("other", "star", {9, 9, 9}, {}, Vector3::one(), {}),
          Record("robot", "star", {0.5f, 2, 1}, {0, 0, 200}, {1.25f, 1.25f, 1.25f}, {-0.2f, 0.4f, -0.1f})});
    LocationModel& model = BuildToy("robot");
    model.InitializeStickers();
    ASSERT_EQ(model.stickers.size(), 2u);
    engine::Transform* body = model.transform().FindDeepChild("Body");
    Sticker& heart = StickerOf(model, 0);
    Sticker& star = StickerOf(model, 1);
    for (Sticker* sticker : {&heart, &star}) EXPECT_EQ(sticker->transform().parent(), body);
    // Parent, position and rotation are checked before any frame is stepped: they must not wait
    // for the picture.
    EXPECT_TRUE(Near(heart.transform().localPosition(), {0.1f, 0.2f, -0.3f}));
    EXPECT_TRUE(Near(star.transform().localPosition(), {-0.2f, 0.4f, -0.1f}));
    EXPECT_NEAR(star.transform().localEulerAngles().z, 200, 1e-3);

    fakes.Step(2);
    EXPECT_EQ(star.Name(), "star");
    EXPECT_EQ(PreviewQueue(star), 3001);
    // Two scales are kept apart: the record's localScale and angle go to the scaleable part, and
    // mainLocalScale goes to the sticker's root.
    EXPECT_TRUE(Near(star.StickerScaleable().localScale(), {0.5f, 2, 1}));
    EXPECT_NEAR(star.StickerScaleable().localEulerAngles().z, 200, 1e-3);
    EXPECT_TRUE(Near(star.transform().localScale(), {1.25f, 1.25f, 1.25f}));
    EXPECT_EQ(heart.Name(), "") << "its picture is still loading";

    fakes.Finish("heart");
    fakes.Step(2);
    EXPECT_EQ(heart.Name(), "heart");
    EXPECT_EQ(PreviewQueue(heart), 3000);
    EXPECT_TRUE(Near(heart.StickerScaleable().localScale(), {1.5f, 1, 1}));
    EXPECT_NEAR(heart.StickerScaleable().localEulerAngles().z, 40, 1e-3);
    EXPECT_TRUE(Near(heart.transform().localScale(), {0.8f, 0.8f, 0.8f}));
    EXPECT_TRUE(Near(star.StickerScaleable().localScale(), {0.5f, 2, 1})) << "the later load left the other alone";
    EXPECT_EQ(PreviewQueue(star), 3001);
    EXPECT_TRUE(Errors().empty()) << Errors();
}

TEST_F(LocationModelStickersTest, AnUnknownPictureIsSkippedAndOneThatFailsToLoadLeavesNoSticker) {
    // The first picture is not in the catalogue and the third is listed but fails to load, so the
    // two failures take different paths: one makes no sticker at all, the other makes one and
    // removes it later.
    Save({Record("robot", "ghost", Vector3::one(), {}, Vector3::one(), {}),
          Record("robot", "star", {2, 2, 2}, {}, Vector3::one(), {}),
          Record("robot", "torn", Vector3::one(), {}, Vector3::one(), {})});
    // Without an animated body the stickers sit on the toy itself.
    LocationModel& model = BuildToy("robot", false);
    model.InitializeStickers();
    EXPECT_NE(Errors().find("ghost"), std::string::npos) << Errors();
    // Three records less the unknown one; the torn sticker still counts, as its load has not
    // failed yet.
    ASSERT_EQ(model.stickers.size(), 2u);
    Sticker& star = StickerOf(model, 0);
    EXPECT_EQ(star.transform().parent(), &model.transform());
    // The failed sticker's entry stays in the list and turns empty, which keeps the indexes of the
    // others. Both outcomes are awaited together, as they need not fall in the same frame.
    EXPECT_TRUE(fakes.StepUntil([&] { return star.Name() == "star" && !model.stickers[1]; }));
    // The star is entry 0 of the stickers but record 1 of the toy, and the skipped record keeps
    // its number, hence 3001 and not 3000.
    EXPECT_EQ(PreviewQueue(star), 3001) << "its own record's number";
}

TEST_F(LocationModelStickersTest, AToyGoneBeforeItsPictureArrivesTakesItsStickersWithIt) {
    Save({Record("robot", "heart", Vector3::one(), {}, Vector3::one(), {})});
    LocationModel& model = BuildToy("robot");
    model.InitializeStickers();
    ASSERT_EQ(model.stickers.size(), 1u);
    // A separate reference is kept because the model, and its list with it, is gone by the time of
    // the check.
    engine::Ref<engine::GameObject> sticker = model.stickers[0];
    engine::Destroy(model.gameObject());
    // This frame lets the destruction take effect before the picture is released, so the load
    // finishes for a toy that no longer exists.
    fakes.Step();
    fakes.Finish("heart");
    fakes.Step(2);
    EXPECT_FALSE(sticker);
    EXPECT_TRUE(Errors().empty()) << Errors();
}

} // namespace
