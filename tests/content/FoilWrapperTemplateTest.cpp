/*
 * Checks the foil round the chocolate egg at three levels: the cut sheet with the peel poses
 * computed from it, whole wrappers animated in a simulated world, and the meshes and prints that
 * wrappers share. Geometry is judged against an egg equation written out here, so the mesh code is
 * not measured by its own helpers. The peel tests need no world, as Pose turns a time straight
 * into bone poses that are read against the sheet's rows by index. The wrapper and pack tests
 * register the templates before they build packs under a spot object. The sharing tests compare
 * pointers, which tells one shared object from an equal copy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "content/look/FoilLook.h"
#include "content/meshes/EggShape.h"
#include "content/meshes/FoilSheetMesh.h"
#include "content/phases/FoilPrints.h"
#include "content/phases/FoilPackTemplate.h"
#include "content/phases/FoilPeel.h"
#include "content/phases/FoilWrapperTemplate.h"
#include "content/templates/ContentTemplates.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/MaterialAssets.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/World.h"

namespace {

using engine::Vector3;

// The pose's local +Z is the outer side of the foil at that row, so a negative dot with the
// direction to the viewer means the inside is showing.
Vector3 Forward(const FoilPeel::BonePose& pose) { return pose.rotation * Vector3(0, 0, 1); }

// Degrees round the vertical axis: 0 at +Z, 90 at +X, 180 at -Z. The result jumps between 180 and
// -180, so differences have to be wrapped before they are compared.
float Longitude(Vector3 p) { return std::atan2(p.x, p.z) * engine::Mathf::Rad2Deg; }

// Above 1 outside the chocolate egg, below 1 inside it: the egg's own equation, a squashed
// sphere narrowing toward the top, at the point (the egg's centre at the origin).
float Lift(Vector3 p) {
    // Height as a fraction of the half-height: -1 at the bottom, 0 in the middle, 1 at the top.
    float up = p.y / (0.5f * EggShape::kHeight);
    // The half-width is scaled by 1.12 at the bottom, 1 in the middle and 0.88 at the top. A point
    // at middle height, one half-width from the axis, has across 1 and up 0, so its Lift is
    // exactly 1.
    float across = std::sqrt(p.x * p.x + p.z * p.z) / (0.5f * EggShape::kWidth * (1 - 0.12f * up));
    return std::sqrt(across * across + up * up);
}

// Out of the egg's surface near `p`: the way its level rises fastest.
Vector3 EggNormal(Vector3 p) {
    // Central differences along the three axes; the division by 2e is left out because normalizing
    // drops the length anyway.
    constexpr float e = 1e-3f;
    return Vector3(Lift(p + Vector3(e, 0, 0)) - Lift(p - Vector3(e, 0, 0)), Lift(p + Vector3(0, e, 0)) - Lift(p - Vector3(0, e, 0)),
                   Lift(p + Vector3(0, 0, e)) - Lift(p - Vector3(0, 0, e)))
        .normalized();
}

// Starts inside out, so the first point added becomes both corners. With no points Size is
// enormous, which makes an upper limit on it fail rather than pass.
struct Extent {
    Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    void Add(Vector3 p) {
        low = Vector3(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = Vector3(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
    // The length of the box's diagonal, not of its longest side.
    float Size() const { return (high - low).magnitude(); }
};

// The skinned outside of a wrapper in world space.
Extent WorldExtent(const Foil& foil) {
    const engine::SkinnedMeshRenderer* skin = foil.OutsideRenderer();
    // The returned bounds are dropped; the call is there to come before skinnedMesh() is read.
    skin->bounds();
    Extent extent;
    for (Vector3 v : skin->skinnedMesh().vertices()) extent.Add(foil.transform().TransformPoint(v));
    return extent;
}

// The peel is built from the sheet, so the sheet must stay declared above it: members are
// initialized in order of declaration.
class FoilPeelTest : public ::testing::Test {
protected:
    FoilSheetMesh::Sheet sheet = FoilSheetMesh::Build({});
    FoilPeel peel{sheet};
    std::vector<FoilPeel::BonePose> poses;
};

TEST_F(FoilPeelTest, TheSheetSitsJustOutsideTheChocolateAndFacesOut) {
    const auto& vertices = sheet.outside->vertices();
    const auto& normals = sheet.outside->normals();
    // The default settings give a grid of 21 by 21, 441 vertices.
    ASSERT_EQ(vertices.size(), 21u * 21u);
    int facingIn = 0;
    for (size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_GT(Lift(vertices[i]), 1.01f) << "vertex " << i;
        EXPECT_LT(Lift(vertices[i]), 1.08f) << "vertex " << i;
        // Counts vertices whose normal leans 60 degrees or more away from the egg's own, since a
        // dot of unit vectors below 0.5 means an angle above 60. Crinkles may tilt the normals,
        // but not that far.
        facingIn += Vector3::Dot(normals[i], EggNormal(vertices[i])) < 0.5f;
    }
    EXPECT_EQ(facingIn, 0) << "crinkled normals still face out of the egg";
    const auto& inside = sheet.inside->vertices();
    // Both sides are indexed alike, so vertex i inside lies under vertex i outside, and the two
    // layers never touch or cross at a vertex.
    for (size_t i = 0; i < inside.size(); ++i) ASSERT_LT(Lift(inside[i]), Lift(vertices[i])) << "vertex " << i;
}

// Table of times: what the rows must show at each stage of the peel.
TEST_F(FoilPeelTest, TheCurlSweepsDownShowingTheInsideThenTheSheetLeavesAndCrumples) {
    const size_t last = sheet.rows.size() - 1;
    // Time 0 must give back the sheet as cut: each bone at its row's origin and at full scale.
    peel.Pose(0, poses);
    for (size_t i = 0; i <= last; ++i) {
        EXPECT_LT((poses[i].position - sheet.rows[i].origin).magnitude(), 1e-4f) << "row " << i << " wrapped at 0";
        EXPECT_FLOAT_EQ(poses[i].scale, 1);
    }
    // Every row round the roll and on the first quarter of the bend behind it shows its inside
    // to a viewer in front of the egg and above it; rows ahead of the curl lie where they were.
    const Vector3 viewer = sheet.facing * 6 + Vector3(0, 3, 0);
    const float length = sheet.rows.back().arc;
    for (float time : {0.2f, 0.4f, 0.5f, 0.6f, 0.75f}) {
        peel.Pose(time, poses);
        // How far along the sheet the curl has come, as arc length. It grows linearly with time
        // and reaches kCurlReach times the sheet's length at kCurlEnd.
        const float curl = time / FoilPeel::kCurlEnd * FoilPeel::kCurlReach * length;
        int turned = 0;
        for (size_t i = 0; i <= last; ++i) {
            // Arc length by which the curl has passed this row. With the curl at 0.5, a row at arc
            // 0.7 gives -0.2 and still lies on the egg, while a row at 0.1 gives 0.4.
            const float behind = curl - sheet.rows[i].arc;
            // Half the roll's circumference: a row this far behind the front has gone half a turn
            // round the roll.
            const float rolled = engine::Mathf::PI * FoilPeel::kRollRadius;
            // The band past the roll that spans a quarter turn of the bend. Rows with behind
            // between 0 and rolled, or beyond this band, get just the check against entering the
            // chocolate.
            if (behind > rolled && behind < rolled + FoilPeel::kBendRadius * engine::Mathf::PI / 2) {
                ++turned;
                EXPECT_LT(Vector3::Dot(Forward(poses[i]), viewer - poses[i].position), 0) << "row " << i << " at " << time;
            } else if (behind < 0) {
                EXPECT_LT((poses[i].position - sheet.rows[i].origin).magnitude(), 1e-4f) << "row " << i << " at " << time;
            }
            EXPECT_GT(Lift(poses[i].position), 1.0f) << "row " << i << " never goes into the chocolate at " << time;
        }
        // Without this a time at which no row falls in the band would pass with nothing checked.
        EXPECT_GT(turned, 0) << time;
    }
    peel.Pose(FoilPeel::kLeaveEnd, poses);
    for (size_t i = 0; i <= last; ++i) EXPECT_GT(Lift(poses[i].position), 1.1f) << "row " << i << " has left the egg";
    peel.Pose(1, poses);
    // Measured from the bone positions, not from the skinned vertices; the wrapper test below
    // measures the drawn surface.
    Extent wad;
    for (const auto& pose : poses) {
        wad.Add(pose.position);
        EXPECT_FLOAT_EQ(pose.scale, FoilPeel::kCrumpledScale);
    }
    EXPECT_LT(wad.Size(), 0.3f);
    EXPECT_GT(wad.low.y, 0) << "the wad rests above the sheet's y 0";
}

TEST_F(FoilPeelTest, TimesOutsideZeroToOneHoldTheEnds) {
    std::vector<FoilPeel::BonePose> below, above, start, end;
    // Times are clamped, so the positions must match exactly and not just nearly: -0.5 gives the
    // pose of 0, and 1.5 the pose of 1.
    peel.Pose(-0.5f, below), peel.Pose(0, start), peel.Pose(1.5f, above), peel.Pose(1, end);
    for (size_t i = 0; i < start.size(); ++i) {
        EXPECT_EQ(below[i].position, start[i].position);
        EXPECT_EQ(above[i].position, end[i].position);
    }
}

// A wrapper in a world: the animator's "time" poses the sheet, and the swiped wrapper falls
// to lie crumpled on the table whatever the frame time.
class FoilWrapperTest : public ::testing::TestWithParam<double> {
protected:
    // The test parameter is the world's frame time in seconds.
    FoilWrapperTest() : world(GetParam()) {
        ContentTemplates::Register();
        // Raised above the table, so that a swiped wrapper has a real drop to make.
        spot.transform().SetPosition({0, 1.4f, 0});
        packs = FoilPackTemplate::Build(spot.transform(), {});
        world.Step();
    }

    // Declared before the spot, so the world exists by the time the spot's initializer creates an
    // object.
    engine::testing::World world;
    engine::GameObject& spot = engine::GameObject::Create("EggSpot");
    FoilPackTemplate::Packs packs;
};

TEST_P(FoilWrapperTest, ASwipedWrapperFallsAndLiesCrumpledOnTheTable) {
    Foil& foil = *packs.frontFoils[0];
    Extent wrapped = WorldExtent(foil);
    EXPECT_GT(wrapped.Size(), 1.0f);
    foil.UpdateTargetAnimationTime(0.5f);
    // Gives the animation a simulated second to follow the new target time before the sheet is
    // measured.
    world.StepSeconds(1);
    Extent half = WorldExtent(foil);
    // Adds up how far both corners of the box have moved, so a change at either end counts even if
    // the size stays the same.
    EXPECT_GT((half.high - wrapped.high).magnitude() + (half.low - wrapped.low).magnitude(), 0.05f) << "the sheet moved";
    foil.OnBigSwipe(0.8f);
    world.StepSeconds(1.5);
    Extent fallen = WorldExtent(foil);
    EXPECT_LT(fallen.Size(), 0.35f) << "crumpled small";
    EXPECT_LT(fallen.high.y, 0.4f) << "down on the table";
    // A falling wrapper may overshoot the table by one frame's travel. At 1/25 s a frame that is
    // 0.04 * kFallSpeed, plus 0.02 of slack, so the limit is widest at the slowest frame rate.
    EXPECT_GT(fallen.low.y, -FoilWrapperTest::GetParam() * Foil::kFallSpeed - 0.02f) << "not through it";
    EXPECT_TRUE(foil.gameObject().activeSelf());
}

TEST_P(FoilWrapperTest, TheOutsideAndInsideFollowTheSameBones) {
    Foil& foil = *packs.backFoils[1];
    auto* inside = foil.transform().Find(FoilWrapperTemplate::kInsideName)->gameObject().GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(inside, nullptr);
    // Compares the whole bone lists. With separate bones the two sides could drift apart as the
    // sheet curls.
    EXPECT_EQ(inside->bones(), foil.OutsideRenderer()->bones());
    ASSERT_NE(foil.animator.get(), nullptr);
    EXPECT_TRUE(foil.animator->HasParameter(engine::Animator::StringToHash(FoilWrapperTemplate::kTimeParameter)));
}

// Runs both wrapper tests at 60, 25 and 144 frames a second, so a result that depends on the frame
// time shows up.
INSTANTIATE_TEST_SUITE_P(FrameTimes, FoilWrapperTest, ::testing::Values(1.0 / 60, 1.0 / 25, 1.0 / 144));

class FoilPackTest : public ::testing::Test {
protected:
    // Builds no pack here, because the tests below choose their own settings.
    FoilPackTest() { ContentTemplates::Register(); }

    engine::testing::World world;
    engine::GameObject& spot = engine::GameObject::Create("EggSpot");
};

// The phase judges completion on the packs' children and drives the pairs: they must agree.
TEST_F(FoilPackTest, EveryFoilUnderAPackIsInItsPairInOrder) {
    for (int perPack : {2, 3}) {
        FoilPackTemplate::Settings settings;
        settings.wrappersPerPack = perPack;
        auto packs = FoilPackTemplate::Build(spot.transform(), settings);
        // Vector equality checks the pointers and their order together. The true argument takes in
        // inactive foils too.
        EXPECT_EQ(packs.front->gameObject().GetComponentsInChildren<Foil>(true), packs.frontFoils);
        EXPECT_EQ(packs.back->gameObject().GetComponentsInChildren<Foil>(true), packs.backFoils);
        EXPECT_EQ(packs.frontFoils.size(), static_cast<size_t>(perPack));
        // No foil may belong to both halves, or peeling one pack would also count for the other.
        std::set<Foil*> front(packs.frontFoils.begin(), packs.frontFoils.end());
        for (Foil* foil : packs.backFoils) EXPECT_FALSE(front.contains(foil));
    }
}

// Every bearing round the egg is under some wrapper of the right pack, with room to spare.
TEST_F(FoilPackTest, EachPackCoversItsHalfWithoutGaps) {
    struct Case {
        Vector3 toViewer;
    };
    // Two viewing directions, at longitudes 180 and 90, show that the packs turn with toViewer
    // instead of being fixed to one axis.
    for (Case c : {Case{{0, 0, -1}}, Case{{1, 0, 0}}}) {
        FoilPackTemplate::Settings settings;
        settings.toViewer = c.toViewer;
        auto packs = FoilPackTemplate::Build(spot.transform(), settings);
        float front = Longitude(c.toViewer);
        // True when a single foil has vertices more than a degree to both sides of the bearing. A
        // foil from 30 to 90 degrees, asked about 60, gives low -30 and high 30.
        auto covered = [](const std::vector<Foil*>& foils, float longitude) {
            for (Foil* foil : foils) {
                float low = 1e9f, high = -1e9f;
                for (Vector3 v : foil->OutsideRenderer()->sharedMesh()->vertices()) {
                    // Looks at the band round the middle alone; near the poles longitudes crowd
                    // together and say little about gaps.
                    if (std::fabs(v.y) > 0.5f) continue;
                    // Wraps the difference into -180 to 180: 179 against -179 is 358 apart by
                    // subtraction but -2 after the remainder.
                    float d = std::remainder(Longitude(v) - longitude, 360.0f);
                    low = std::min(low, d), high = std::max(high, d);
                }
                if (low < -1 && high > 1) return true;
            }
            return false;
        };
        for (float d = -89; d <= 89; d += 1) {
            EXPECT_TRUE(covered(packs.frontFoils, front + d)) << "front gap at " << d;
            EXPECT_TRUE(covered(packs.backFoils, front + 180 + d)) << "back gap at " << d;
        }
    }
}

// Reads the whole file into memory before parsing. A file that cannot be opened reaches the parser
// as empty text.
nlohmann::ordered_json ReadData(const std::string& file) {
    std::ifstream in(std::string(TOYEGGS_CONTENT_DATA) + "/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return engine::JsonReader::Parse(text.str());
}

// Each set's first foil material, through the catalogue as the game loads it, is a registered
// printed foil of its own.
TEST(FoilPrintsTest, EverySetOfTheCollectionNamesARegisteredPrintedFoil) {
    ContentTemplates::Register();
    std::map<std::string, nlohmann::ordered_json> catalogue;
    // Held in a named variable so that the array looped over below outlives the loop's header.
    const auto catalogueFile = ReadData("catalog.json");
    for (const auto& entry : catalogueFile["assets"]) catalogue[entry["guid"].get<std::string>()] = entry;
    std::set<const engine::Material*> seen;
    // Taken by value: the parsed document is a temporary, and a reference into it would dangle
    // after this line.
    const auto sets = ReadData("collection/ModelSetData.json")["modelSetList"];
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(sets.empty());
    for (const auto& set : sets) {
        const std::string type = set["setType"].get<std::string>();
        ASSERT_TRUE(set.contains("foilMaterials") && !set["foilMaterials"].empty()) << type;
        const auto entry = catalogue.find(set["foilMaterials"][0]["guid"].get<std::string>());
        ASSERT_NE(entry, catalogue.end()) << type;
        EXPECT_EQ(entry->second["type"], "material") << type;
        auto material = engine::MaterialAssets::Find(entry->second["location"].get<std::string>());
        ASSERT_NE(material, nullptr) << type;
        // Pointer equality: the catalogue's route and ForSet must lead to the same material
        // object, not to two that look alike.
        EXPECT_EQ(material, FoilPrints::ForSet(type)) << type;
        EXPECT_NE(material->GetTexture("_MainTex"), nullptr) << type << " has its print";
        EXPECT_TRUE(seen.insert(material.get()).second) << type << " shares another set's foil";
    }
    for (const char* name : {FoilPrints::kDefaultName, FoilPrints::kInsideName}) {
        bool catalogued = std::any_of(catalogue.begin(), catalogue.end(), [&](const auto& e) { return e.second["name"] == name; });
        EXPECT_TRUE(catalogued) << name;
    }
    EXPECT_NE(FoilPrints::Default(), nullptr);
    // An unknown set gets null and not the default foil, so choosing a fallback is left to the
    // caller.
    EXPECT_EQ(FoilPrints::ForSet("NoSuchSet"), nullptr);
}

// Wrappers of equal settings share one cut sheet; a sheet differing in any setting is cut
// for itself, so no two wrappers of a pack crinkle alike or sit at one lift.
TEST(FoilSheetSharingTest, EqualSettingsShareTheSheetAndAnyDifferenceCutsItsOwn) {
    const FoilSheetMesh::Settings base{};
    const FoilSheetMesh::Sheet sheet = FoilSheetMesh::Build(base);
    const FoilSheetMesh::Sheet again = FoilSheetMesh::Build(base);
    // The same mesh object, not a second mesh with equal vertices.
    EXPECT_EQ(again.outside, sheet.outside);
    EXPECT_EQ(again.inside, sheet.inside);
    EXPECT_EQ(again.rows.size(), sheet.rows.size());

    struct Case {
        const char* change;
        void (*apply)(FoilSheetMesh::Settings&);
    };
    // One setting is changed per row, so a failure names the setting that the sharing overlooked.
    const Case cases[] = {
        {"seed", [](FoilSheetMesh::Settings& s) { s.seed = 2; }},
        {"lift", [](FoilSheetMesh::Settings& s) { s.lift = 1.035f; }},
        {"longitudes", [](FoilSheetMesh::Settings& s) { s.longitudeTo = -10; }},
        {"crinkle", [](FoilSheetMesh::Settings& s) { s.crinkle = 0.1f; }},
        {"rows", [](FoilSheetMesh::Settings& s) { s.rows = 12; }},
    };
    for (const Case& c : cases) {
        // Starts again from the base each time, so changes do not pile up from case to case.
        FoilSheetMesh::Settings settings = base;
        c.apply(settings);
        const FoilSheetMesh::Sheet other = FoilSheetMesh::Build(settings);
        EXPECT_NE(other.outside, sheet.outside) << c.change;
        // A separate mesh object is not enough: the positions or the normals must really differ,
        // or the setting would have had no effect on the cut.
        const bool sameSurface = other.outside->vertices() == sheet.outside->vertices() &&
                                 other.outside->normals() == sheet.outside->normals();
        EXPECT_FALSE(sameSurface) << c.change;
    }
}

// Prints are drawn once and shared, from any thread: the same print asked for from several
// threads at once is one texture, pixel for pixel the one drawn alone; any other input is
// drawn for itself.
TEST(FoilPrintSharingTest, APrintAskedFromManyThreadsIsOneTextureAndOtherInputsDrawTheirOwn) {
    const engine::Color field(0.2f, 0.4f, 0.9f, 1), ink(1, 0.9f, 0.3f, 1);
    // Sized before the threads start, so the slots do not move while threads write to them, and
    // each thread has its own.
    std::vector<std::shared_ptr<engine::Texture2D>> drawn(6);
    std::vector<std::thread> threads;
    for (auto& texture : drawn)
        threads.emplace_back(
            [&texture, field, ink] { texture = FoilLook::PatternTexture("Shared test print", FoilLook::Pattern::Hearts, field, ink); });
    // All threads must be joined before the slots are read; until then a slot may still be being
    // written.
    for (std::thread& thread : threads) thread.join();
    for (const auto& texture : drawn) {
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture, drawn.front());
    }
    const auto alone = FoilLook::PatternTexture("Shared test print", FoilLook::Pattern::Hearts, field, ink);
    EXPECT_EQ(alone, drawn.front());
    EXPECT_EQ(alone->name(), "Shared test print");

    // Varies one input at a time from the shared print: the pattern, the two colours swapped, and
    // the last argument.
    const std::shared_ptr<engine::Texture2D> others[] = {
        FoilLook::PatternTexture("Shared test print", FoilLook::Pattern::Dots, field, ink),
        FoilLook::PatternTexture("Shared test print", FoilLook::Pattern::Hearts, ink, field),
        FoilLook::PatternTexture("Shared test print", FoilLook::Pattern::Hearts, field, ink, 4),
    };
    for (const auto& other : others) {
        EXPECT_NE(other, alone);
        EXPECT_NE(other->pixels32(), alone->pixels32());
    }
    // The name takes part in the sharing too: the same pattern and colours under another name make
    // another texture.
    EXPECT_NE(FoilLook::PatternTexture("Another test print", FoilLook::Pattern::Hearts, field, ink), alone);
}

} // namespace
