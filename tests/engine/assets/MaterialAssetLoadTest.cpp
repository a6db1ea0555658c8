/*
 * Tests materials that are registered in code under a name and built by a function. Loading by
 * name, loading through a catalogue reference and asking the registry must all yield the same
 * shared object. The registry outlives the single tests, so "Test Paint", registered at namespace
 * scope, serves the whole run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/MaterialAssets.h"
#include "engine/render/Material.h"
#include "tests/engine/assets/AssetTestSupport.h"

using namespace engine;
using engine::testing::AssetWorldTest;

namespace {

constexpr const char* kPaintGuid = "c0000000-0000-0000-0000-0000000a17e5";

// Never reset, so it counts builds over the whole run, not per test.
int paintBuilds = 0;

std::shared_ptr<Material> BuildPaint() {
    ++paintBuilds;
    auto material = std::make_shared<Material>(nullptr, "Test Paint");
    material->SetFloat("_Gloss", 0.75f);
    return material;
}

// An initialiser is what lets the call run at namespace scope; the result is kept for a test to
// assert.
const bool paintRegistered = MaterialAssets::Register("Test Paint", BuildPaint);

class MaterialLoadTest : public AssetWorldTest {};

TEST_F(MaterialLoadTest, ResolvesByNameAndByCatalogueReferenceToTheOneSharedMaterial) {
    ASSERT_TRUE(paintRegistered);
    ASSERT_TRUE(assets().catalog().Register(kPaintGuid, "Paint", "material", "Test Paint"));
    auto byName = assets().LoadAsync<Material>("Test Paint");
    auto byReference = assets().LoadAsync(AssetReferenceT<Material>(kPaintGuid));
    EXPECT_EQ(byName.status(), AssetStatus::Loading);
    world().Step();
    ASSERT_EQ(byName.status(), AssetStatus::Succeeded) << byName.error();
    ASSERT_EQ(byReference.status(), AssetStatus::Succeeded) << byReference.error();
    EXPECT_EQ(byReference.result(), byName.result());
    EXPECT_EQ(byName.result(), MaterialAssets::Find("Test Paint")) << "the registry's own, not a copy";
    EXPECT_FLOAT_EQ(byName.result()->GetFloat("_Gloss"), 0.75f);
    EXPECT_EQ(paintBuilds, 1) << "built once, on first find";
}

TEST_F(MaterialLoadTest, ACatalogueEntryNamingNoMaterialFailsTheLoad) {
    ASSERT_TRUE(assets().catalog().Register(kPaintGuid, "Ghost", "material", "No Such Paint"));
    auto handle = assets().LoadAsync(AssetReferenceT<Material>(kPaintGuid));
    world().Step();
    EXPECT_EQ(handle.status(), AssetStatus::Failed);
    // Looks only for the missing material's name, leaving the rest of the wording free.
    EXPECT_NE(handle.error().find("No Such Paint"), std::string::npos) << handle.error();
}

TEST(MaterialAssetsTest, BadRegistrationsAreRefusedAndTheFirstStays) {
    struct Case {
        const char* label;
        std::string name;
        std::function<std::shared_ptr<Material>()> build;
    };
    auto other = [] { return std::make_shared<Material>(nullptr, "Other"); };
    // Each case breaks one rule and is valid otherwise, so the label names the reason for a
    // refusal. The nullptr becomes an empty std::function.
    for (const Case& c : {Case{"empty name", "", other}, Case{"no builder", "Test Unbuilt", nullptr},
                          Case{"taken name", "Test Paint", other}})
        EXPECT_FALSE(MaterialAssets::Register(c.name, c.build)) << c.label;
    EXPECT_EQ(MaterialAssets::Find("Test Unbuilt"), nullptr);
    ASSERT_NE(MaterialAssets::Find("Test Paint"), nullptr);
    // "Other" here would mean that the refused registration had replaced the first.
    EXPECT_EQ(MaterialAssets::Find("Test Paint")->name(), "Test Paint");
}

// A builder may take its look from another registered material while being built.
TEST(MaterialAssetsTest, ABuilderFindingAnotherMaterialDoesNotDeadlock) {
    // The name must be one that no other test registers, since a taken name is refused.
    ASSERT_TRUE(MaterialAssets::Register("Test Varnish", [] {
        // Runs while the outer Find for "Test Varnish" is still building. A non-recursive lock
        // held around the builder would hang here.
        auto base = MaterialAssets::Find("Test Paint");
        // Copies the material, so that the renaming below leaves the shared "Test Paint" as it is
        // while _Gloss carries over as 0.75.
        auto varnish = std::make_shared<Material>(*base);
        varnish->SetName("Test Varnish");
        return varnish;
    }));
    auto varnish = MaterialAssets::Find("Test Varnish");
    ASSERT_NE(varnish, nullptr);
    EXPECT_FLOAT_EQ(varnish->GetFloat("_Gloss"), 0.75f);
}

} // namespace
