/*
 * Checks that an object template registered by name can be loaded through the asset system and
 * instantiated. BuildCrate is registered once at namespace scope, and the tests reach it by its
 * own name or through a catalogue entry whose location is that name. A load is only requested by
 * LoadAsync; stepping the world or waiting on the handle completes it. The last test needs no
 * world and talks to the template registry directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ObjectTemplates.h"
#include "tests/engine/assets/AssetTestSupport.h"

using namespace engine;
using engine::testing::AssetWorldTest;

namespace {

constexpr const char* kCrateGuid = "b0000000-0000-0000-0000-00000000c0de";

// Notes its hooks, to show an instantiated template is live.
class Marker : public Behaviour {
public:
    // Static because the instances come from Instantiate, so a test holds no Marker to ask. It
    // outlives each test, hence the clear in SetUp.
    static inline std::vector<std::string> events;
    std::string label = "unset";

protected:
    // The label is read when the hook runs: "create crate" rather than "create unset" shows that
    // BuildCrate's assignment came first.
    void OnCreate() override { events.push_back("create " + label); }
};

GameObject& BuildCrate() {
    GameObject& root = GameObject::Create("Crate");
    root.AddComponent<Marker>().label = "crate";
    GameObject& lid = GameObject::Create("Lid");
    lid.transform().SetParent(&root.transform(), false);
    return root;
}

} // namespace

// Lookups use this name, not the root object's name "Crate".
ENGINE_OBJECT_TEMPLATE("Test Crate", BuildCrate)

namespace {

class TemplateLoadTest : public AssetWorldTest {
protected:
    void SetUp() override { Marker::events.clear(); }
};

TEST_F(TemplateLoadTest, ResolvesByNameWithoutACatalogueEntryAtTheNextFrameStart) {
    auto handle = assets().LoadAsync<ObjectTemplate>("Test Crate");
    EXPECT_EQ(handle.status(), AssetStatus::Loading);  // never done inside LoadAsync
    world().Step();
    ASSERT_EQ(handle.status(), AssetStatus::Succeeded) << handle.error();
    EXPECT_EQ(handle.result()->name, "Test Crate");
}

TEST_F(TemplateLoadTest, ResolvesByReferenceAndByCatalogueNameToOneLoad) {
    // The catalogue name "Crate" is what callers ask for; the last argument is the template name
    // it leads to.
    ASSERT_TRUE(assets().catalog().Register(kCrateGuid, "Crate", "template", "Test Crate"));
    auto byReference = assets().LoadAsync(AssetReferenceT<ObjectTemplate>(kCrateGuid));
    auto byName = assets().LoadAsync<ObjectTemplate>("Crate");
    world().Step();
    ASSERT_EQ(byReference.status(), AssetStatus::Succeeded) << byReference.error();
    EXPECT_EQ(byReference.result(), byName.result());
    EXPECT_EQ(byReference.result()->name, "Test Crate");
}

TEST_F(TemplateLoadTest, LoadedTemplateInstantiatesALiveHierarchy) {
    auto handle = assets().LoadAsync<ObjectTemplate>("Test Crate");
    auto result = handle.WaitForCompletion();
    ASSERT_NE(result, nullptr);
    GameObject& first = Instantiate(*result);
    GameObject& second = Instantiate(*result);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.name(), "Crate");
    ASSERT_EQ(first.transform().childCount(), 1);
    EXPECT_EQ(first.transform().GetChild(0)->gameObject().name(), "Lid");
    // One entry per Instantiate, as Lid has no Marker. A third entry would mean that loading had
    // itself brought an object to life.
    EXPECT_EQ(Marker::events, (std::vector<std::string>{"create crate", "create crate"}));
}

TEST_F(TemplateLoadTest, TemplateCatalogueEntryNamingNoTemplateFails) {
    // Registering succeeds although no such template exists; the bad name only surfaces when the
    // entry is loaded.
    ASSERT_TRUE(assets().catalog().Register(kCrateGuid, "Ghost", "template", "Ghost Template"));
    auto handle = assets().LoadAsync(AssetReferenceT<ObjectTemplate>(kCrateGuid));
    world().Step();
    EXPECT_EQ(handle.status(), AssetStatus::Failed);
    EXPECT_TRUE(world().HasLog(LogLevel::Error, "Failed to load asset \"Ghost\" (" + std::string(kCrateGuid) +
                                                    "): no object template named \"Ghost Template\" is registered"));
}

TEST(ObjectTemplatesTest, FindsRegisteredTemplatesAndRefusesDuplicatesAndEmptyOnes) {
    const ObjectTemplate* crate = ObjectTemplates::Find("Test Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->name, "Test Crate");
    EXPECT_TRUE(static_cast<bool>(*crate));
    // Names are matched case-sensitively.
    EXPECT_EQ(ObjectTemplates::Find("test crate"), nullptr);

    engine::testing::LogCapture log;
    // The return type must be spelled out: a deduced one would drop the reference and return a
    // GameObject by value.
    EXPECT_FALSE(ObjectTemplates::Register("Test Crate", []() -> GameObject& { return GameObject::Create("Other"); }));
    EXPECT_FALSE(ObjectTemplates::Register("", BuildCrate));
    EXPECT_FALSE(ObjectTemplates::Register("Empty Builder", {}));
    EXPECT_EQ(ObjectTemplates::Find("Empty Builder"), nullptr);
    auto errors = log.Texts(LogLevel::Error);
    // Must stop the test on a mismatch, since the lines below index three entries.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Object template \"Test Crate\" is registered twice; the first one stays");
    EXPECT_EQ(errors[1], "Object template \"\" not registered: its name is empty");
    EXPECT_EQ(errors[2], "Object template \"Empty Builder\" not registered: its builder is empty");
    // The first registration still builds.
    EXPECT_EQ(ObjectTemplates::Find("Test Crate"), crate);
}

} // namespace
