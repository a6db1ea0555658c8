/*
 * Builds the sticker step's template in a test world and judges it through the step's own
 * reference camera: what it frames, what a finger's ray meets, and which picture the emblem wears.
 * Each test makes its own phase through the base fixture, then reads meshes, viewport points or
 * raycast hits from it. The emblem tests also switch the read-only data folder, because the
 * picture is looked up there when a phase is built or taken. Log checks depend on clearing the log
 * just before the build they concern, so an error can be pinned to that build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "content/phases/LinkPhaseTemplate.h"
#include "content/phases/StickerPhaseTemplate.h"
#include "content/templates/CollectionArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/DataPaths.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/sticker/MeshDecal.h"
#include "game/phases/sticker/Sticker.h"
#include "game/phases/sticker/StickerPhase.h"
#include "tests/content/PhaseTemplateTest.h"
#include "tests/game/support/TempFolder.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class StickerPhaseTemplateTest : public contenttest::PhaseTemplateTest {
protected:
    // A point on the part's surface the view sees: its vertex nearest the view, a little inward.
    static Vector3 FrontOf(const LinkModelPart& part, const engine::Camera& view) {
        // Mesh vertices are in the renderer's local space while the eye and the bounds centre are
        // in world space, so each vertex goes through this transform before its distance is
        // compared.
        const engine::Transform& at = part.Renderer()->transform();
        const Vector3 eye = view.transform().position();
        const Vector3 centre = part.Renderer()->bounds().center;
        // Starting from the centre means a vertex replaces it only when it is closer to the eye. A
        // mesh with no such vertex, or with no vertices at all, therefore yields the centre.
        Vector3 nearest = centre;
        for (const Vector3& vertex : part.Renderer()->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices()) {
            const Vector3 world = at.TransformPoint(vertex);
            if (Vector3::Distance(world, eye) < Vector3::Distance(nearest, eye)) nearest = world;
        }
        // Going a tenth of the way towards the centre takes the target off the very edge of the
        // mesh, where a ray could slip past the collider. With the vertex 1.0 from the centre, the
        // target lies 0.9 from it.
        return Vector3::Lerp(nearest, centre, 0.1f);
    }

    StickerPhase& MakePhase() { return MakeComponent<StickerPhase>("StickerPhase"); }
};

TEST_F(StickerPhaseTemplateTest, BuildsWithItsViewStickerEffectsAndSettings) {
    // Anything logged while the world was set up is dropped, so the Errors() check below speaks
    // only for building the phase.
    world.ClearLog();
    StickerPhase& phase = MakePhase();
    EXPECT_EQ(Errors(), "");
    ASSERT_TRUE(phase.phaseView);
    EXPECT_FALSE(phase.phaseView->enabled()) << "a reference view only, never drawn through";
    EXPECT_EQ(phase.stickersToOpenButton, 1);
    EXPECT_FLOAT_EQ(phase.tutorialRepeatDelay, 3);
    ASSERT_TRUE(phase.stickerPrefab);
    // The prefab is instantiated because holding a reference does not show that it makes a usable
    // object; the copy has to carry a Sticker component.
    GameObject& sticker = engine::Instantiate(phase.stickerPrefab);
    EXPECT_NE(sticker.GetComponent<Sticker>(), nullptr);
    ASSERT_TRUE(phase.stickedFx);
    ASSERT_FALSE(phase.completeFxes.empty());
    // Both effects must wait for the step to start them. The first check covers the setting and
    // the second the actual state, as an effect could be started by other means than play on
    // awake.
    for (engine::ParticleSystem* fx : {phase.stickedFx.get(), phase.completeFxes.front().get()}) {
        EXPECT_FALSE(fx->main().playOnAwake);
        EXPECT_FALSE(fx->isPlaying());
    }
}

// The emblem's picture is decoded once and shared by every phase built after; a folder without
// it is told of at each build, and the first build once it is there wears it.
TEST_F(StickerPhaseTemplateTest, TheEmblemIsDecodedOnceAndAMissingOneIsToldAtEachBuild) {
    // The cast gives null both for an empty texture slot and for a texture of another kind, so a
    // truthy result means that a Texture2D is in place.
    auto emblemTexture = [](StickerPhase& phase) {
        return std::dynamic_pointer_cast<engine::Texture2D>(
            phase.GetComponentInChildren<MeshDecal>()->material()->GetTexture(Sticker::kBaseMap));
    };
    const auto first = emblemTexture(MakePhase());
    ASSERT_TRUE(first);
    // This compares pointers, not pictures: a second decode with equal pixels would fail here.
    EXPECT_EQ(emblemTexture(MakePhase()), first);

    // The folder is empty, and the picture decoded above is still held by `first`. The builds
    // below must follow the current data path and not fall back on that earlier picture.
    gametest::TempFolder bare;
    engine::DataPaths::SetReadOnlyDataPath(bare.path());
    // Two rounds show that a miss is not remembered in silence. The log is cleared in each round,
    // so the second build has to report the missing file itself.
    for (int build = 0; build < 2; ++build) {
        world.ClearLog();
        EXPECT_FALSE(emblemTexture(MakePhase())) << build;
        EXPECT_NE(Errors().find("sticker_heroes_star"), std::string::npos) << build << ": " << Errors();
    }
    // Copying a file does not create its parent folders, so the subfolder has to exist first.
    std::filesystem::create_directories(bare.path() / "stickers");
    std::filesystem::copy_file(std::filesystem::path(TOYEGGS_CONTENT_DATA) / StickerPhaseTemplate::kEmblemImage,
                               bare.path() / StickerPhaseTemplate::kEmblemImage);
    world.ClearLog();
    const auto found = emblemTexture(MakePhase());
    EXPECT_EQ(Errors(), "");
    ASSERT_TRUE(found);
    // The file now comes from another folder and may be a different texture object, so the pixels
    // are compared and not the pointers.
    EXPECT_EQ(found->pixels32(), first->pixels32());
}

// The phase keeps a spare built ahead: the picture is still the one of the folder the phase is
// taken in, not of the one it was built in.
TEST_F(StickerPhaseTemplateTest, ASpareTakesTheEmblemOfTheFolderItIsTakenIn) {
    const engine::ObjectTemplate& objectTemplate = *engine::ObjectTemplates::Find("StickerPhase");
    ASSERT_TRUE(objectTemplate.keepsSpare);
    engine::Scene& scene = engine::Scene::Current();
    // The spare has to be finished while the data path still leads to the real picture. If it were
    // built after the switch below, the missing emblem would prove nothing about a spare being
    // refreshed when taken.
    scene.KeepSpare(objectTemplate);
    ASSERT_TRUE(scene.BuildSpare());
    ASSERT_EQ(scene.spareCount(), 1u);

    gametest::TempFolder bare;
    engine::DataPaths::SetReadOnlyDataPath(bare.path());
    world.ClearLog();
    GameObject& made = Make("StickerPhase");
    EXPECT_EQ(scene.spareCount(), 0u) << "the spare was taken";
    // A frame runs before the emblem and the log are read, so work put off to the taken object's
    // first frame is counted too.
    world.Step();
    MeshDecal& emblem = *made.GetComponentInChildren<MeshDecal>();
    EXPECT_FALSE(emblem.material()->GetTexture(Sticker::kBaseMap));
    EXPECT_NE(Errors().find("sticker_heroes_star"), std::string::npos) << Errors();
    // Triangles are stored as three indices each, so the bound is 24 indices, or eight triangles.
    // A plain quad has only 6 and would fail.
    EXPECT_GE(emblem.mesh()->triangles(0).size(), 3u * 8) << "the cut came with the spare";
}

// The emblem is a real cut of the stand's drum, facing the view, with its sticker picture.
TEST_F(StickerPhaseTemplateTest, TheStandWearsAStarEmblemCutOntoItsFront) {
    world.ClearLog();
    StickerPhase& phase = MakePhase();
    EXPECT_EQ(Errors(), "");
    auto* emblem = phase.GetComponentInChildren<MeshDecal>();
    ASSERT_NE(emblem, nullptr);
    std::shared_ptr<engine::Mesh> mesh = emblem->mesh();
    ASSERT_TRUE(mesh);
    EXPECT_GE(mesh->triangles(0).size(), 3u * 8) << "cut over the curve";
    EXPECT_TRUE(emblem->meshRenderer().enabled());
    ASSERT_TRUE(emblem->material());
    EXPECT_TRUE(emblem->material()->GetTexture(Sticker::kBaseMap)) << StickerPhaseTemplate::kEmblemImage;

    const engine::Camera& view = *phase.phaseView;
    // Viewport coordinates run from 0 to 1 across the view, with y growing upwards. A centre at
    // (0.5, 0.4) passes, while (0.5, 0.3) would sit too low.
    const Vector3 centre = emblem->meshRenderer().bounds().center;
    const Vector3 onScreen = view.WorldToViewportPoint(centre);
    EXPECT_GT(onScreen.x, 0.3f);
    EXPECT_LT(onScreen.x, 0.7f);
    EXPECT_GT(onScreen.y, 0.33f) << "above the tray";
    engine::RaycastHit hit;
    // No layer mask is given, so whatever collider stands first on the line from the view to the
    // emblem is the one reported, and anything in front of the drum would show up here.
    ASSERT_TRUE(engine::Physics::Raycast(ViewRay(view, centre), hit));
    // An emblem without a parent gives a null expectation, which makes the check fail instead of
    // dereferencing a missing parent.
    EXPECT_EQ(&hit.collider->gameObject(), emblem->transform().parent() ? &emblem->transform().parent()->gameObject() : nullptr)
        << "on the drum's face: " << hit.collider->gameObject().name();
}

// Every shipped toy, left by the assembly step where it stood, fills the view above the tray;
// the finger's ray over a part meets that part first, and only parts stick.
TEST_F(StickerPhaseTemplateTest, EveryShippedToyIsFramedAndItsPartsTakeStickers) {
    StickerPhase& phase = MakePhase();
    const engine::Camera& view = *phase.phaseView;
    // The mask must hold exactly this one layer's bit: a layer numbered 8, say, would give 256. A
    // mask with further layers fails as well as one lacking it.
    EXPECT_EQ(phase.layerMask, 1u << engine::Layers::NameToLayer("choose"));
    for (const SetArt& set : CollectionArt::Sets())
        for (const ToyArt& art : set.toys) {
            SCOPED_TRACE(art.name);
            world.ClearLog();
            GameObject& object = Make(art.name, LinkPhaseTemplate::kModelSpot);
            world.Step();
            LinkModel& toy = *object.GetComponent<LinkModel>();
            // The layer the assembly step leaves the parts on.
            for (const auto& part : toy.UseableParts()) part->UseRaycast();
            world.Step();
            EXPECT_EQ(Errors(), "");
            // The two start at opposite ends of the viewport so that corners inside it pull them
            // apart. Corners at 0.4 and 0.8 give low 0.4, high 0.8 and a height of 0.4.
            float low = 1, high = 0;
            for (const engine::MeshRenderer* drawn : object.GetComponentsInChildren<engine::MeshRenderer>()) {
                const engine::Bounds bounds = drawn->bounds();
                // Two opposite corners stand for each renderer's box, so the limits and the
                // measured height rest on those points.
                for (const Vector3& corner : {bounds.min(), bounds.max()}) {
                    const Vector3 onScreen = view.WorldToViewportPoint(corner);
                    EXPECT_GT(onScreen.x, 0.02f) << drawn->gameObject().name();
                    EXPECT_LT(onScreen.x, 0.98f) << drawn->gameObject().name();
                    EXPECT_LT(onScreen.y, 0.96f) << drawn->gameObject().name();
                    low = std::min(low, onScreen.y);
                    high = std::max(high, onScreen.y);
                }
            }
            for (const auto& part : toy.UseableParts()) {
                const Vector3 front = FrontOf(*part, view);
                engine::RaycastHit hit;
                const engine::Ray ray = ViewRay(view, front);
                // This ray carries no mask, so stage colliders can stop it as well. That is what
                // shows that nothing but a part stands between the view and the aimed point.
                ASSERT_TRUE(engine::Physics::Raycast(ray, hit, StickerPhase::kRayLength)) << part->gameObject().name();
                // Any collider with a LinkModelPart is accepted, including that of another part
                // standing in front of this one.
                EXPECT_NE(hit.collider->GetComponent<LinkModelPart>(), nullptr)
                    << part->gameObject().name() << " hidden by " << hit.collider->gameObject().name();
                // The same ray is cast again with the phase's own mask, which ties the layer set
                // by UseRaycast to the layer the step looks for.
                EXPECT_TRUE(engine::Physics::Raycast(ray, hit, StickerPhase::kRayLength, phase.layerMask));
            }
            EXPECT_GT(low, 0.3f) << "clear of the tray";
            EXPECT_GT(high - low, 0.25f) << "big in frame";
            // Each toy is made at the same spot, so one left standing would take the rays meant
            // for the next.
            engine::Destroy(object);
            world.Step();
        }
}

// Off the toy the finger's ray meets the stage, so the tray picture comes back; it never sticks.
TEST_F(StickerPhaseTemplateTest, OffTheToyTheRayMeetsTheStageNotTheMask) {
    StickerPhase& phase = MakePhase();
    const engine::Camera& view = *phase.phaseView;
    // The points lie to the left, to the right, and slightly below the toy's spot. No toy is made
    // in this test, so the unmasked hits come from the stage, and the masked misses show that its
    // colliders there are outside the mask.
    for (const Vector3& aside : {Vector3(-1.2f, 0.6f, 0), Vector3(1.2f, 1.0f, 0), Vector3(0, -0.1f, -0.2f)}) {
        const Vector3 through = StickerPhaseTemplate::kModelSpot + aside;
        engine::RaycastHit hit;
        EXPECT_TRUE(engine::Physics::Raycast(ViewRay(view, through), hit, StickerPhase::kRayLength)) << aside.x;
        EXPECT_FALSE(engine::Physics::Raycast(ViewRay(view, through), hit, StickerPhase::kRayLength, phase.layerMask));
    }
}

} // namespace
