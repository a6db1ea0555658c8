/*
 * Exercises two content checks through the problem texts they return: one compares the registered
 * templates with a catalogue, the other looks up a collection's references in it. The template
 * tests use either the shipped catalogue or one built as JSON text with a template left out and an
 * entry added. The collection tests build small sets in memory with GUIDs taken from the shipped
 * catalogue, so that a problem arises only where a test plants one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/check/ContentCheck.h"
#include "content/templates/ContentTemplates.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"
#include "tests/game/support/GameTest.h"

namespace {

using Problems = std::vector<std::string>;

// Matches a fragment anywhere in a problem, so the order of the problems and the rest of their
// wording stay free.
bool Names(const Problems& problems, const std::string& fragment) {
    return std::ranges::any_of(problems, [&](const std::string& p) { return p.find(fragment) != std::string::npos; });
}

class ContentCheckTest : public gametest::GameTest {
protected:
    ContentCheckTest() { ContentTemplates::Register(); }

    // A catalogue of every content template but `left`, plus the entries of `extra`.
    static engine::AssetCatalog CatalogueWithout(const std::string& left, const std::string& extra = "") {
        std::string text = R"({"assets": [)";
        int n = 0;
        for (const auto& objectTemplate : ContentTemplates::All()) {
            if (objectTemplate.name == left) continue;
            // Holds 32 hex digits and the terminating zero. The counter rises only for templates
            // that are kept, so the first gets a GUID ending in 01 and no comma, the second one
            // ending in 02 with a comma before it.
            char guid[33];
            std::snprintf(guid, sizeof guid, "%032x", ++n);
            text += std::string(n > 1 ? "," : "") + R"({"guid": ")" + guid + R"(", "name": ")" + objectTemplate.name +
                    R"(", "type": "template", "location": ")" + objectTemplate.name + R"("})";
        }
        // Nothing separates the last template from the extra text, so a non-empty extra must begin
        // with its own comma.
        text += extra + "]}";
        engine::AssetCatalog catalog;
        EXPECT_TRUE(catalog.LoadText(text, "test catalogue"));
        return catalog;
    }
};

TEST_F(ContentCheckTest, TheShippedCatalogueNamesEveryContentTemplateAndNothingElse) {
    const engine::AssetCatalog& shipped = engine::Scene::Current().System<engine::AssetSystem>().catalog();
    EXPECT_EQ(ContentCheck::CheckTemplates(shipped), Problems{});
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, "Content check"));
}

TEST_F(ContentCheckTest, ATemplateWithoutAnEntryAndAnEntryWithoutATemplateAreBothNamed) {
    engine::AssetCatalog catalog = CatalogueWithout(
        "Heroes_Spark", R"(,{"guid": "0000000000000000000000000000beef", "name": "OldToy", "type": "template", "location": "OldToy"})");
    Problems problems = ContentCheck::CheckTemplates(catalog);
    // One template left out and one unknown entry added make exactly two; a third would mean that
    // a matched pair was reported too.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_TRUE(Names(problems, "template \"Heroes_Spark\" has no catalogue entry"));
    EXPECT_TRUE(Names(problems, "catalogue entry \"OldToy\" (0000000000000000000000000000beef) names template \"OldToy\""));
    EXPECT_EQ(world.CountLog(engine::LogLevel::Error, "Content check: "), 2);
}

class CollectionCheckTest : public ContentCheckTest {
protected:
    // Has the form of a real GUID, but must stay absent from the shipped catalogue.
    static constexpr const char* kMissing = "0123456789abcdef0123456789abcdef";

    CollectionCheckTest() {
        // Each name must be in the shipped catalogue, because the entry found is dereferenced at
        // once.
        for (const char* name : {"Egg_Heroes", "Heroes_Captain", "SetRoom_Pastel"})
            references[name] = engine::AssetReference(catalog().FindByName(name)->guid);
    }

    const engine::AssetCatalog& catalog() { return engine::Scene::Current().System<engine::AssetSystem>().catalog(); }

    // Toys are keys of the references map, except "missing", which yields the uncatalogued GUID.
    // Any other unknown key makes at() throw, so a new toy must first be added in the constructor.
    std::shared_ptr<ModelSet> Set(ModelSetType type, std::vector<std::string> toys) {
        auto set = std::make_shared<ModelSet>();
        set->setType = type;
        set->eggPrefab = engine::AssetReferenceT<engine::ObjectTemplate>(references.at("Egg_Heroes").guid());
        for (const std::string& toy : toys) {
            auto model = std::make_shared<ModelInfo>();
            model->prefab = engine::AssetReferenceT<engine::ObjectTemplate>(toy == "missing" ? kMissing : references.at(toy).guid());
            set->modelInfos.push_back(model);
        }
        return set;
    }

    std::map<std::string, engine::AssetReference> references;
};

TEST_F(CollectionCheckTest, ASoundCollectionHasNothingToReport) {
    ModelSetData collection;
    collection.modelSetList = {Set(Heroes, {"Heroes_Captain"})};
    // The view's other references stay at their defaults, and the check is expected to pass over
    // them.
    collection.shelfKeeperViews.emplace_back();
    collection.shelfKeeperViews.back().setRoomPrefab =
        engine::AssetReferenceT<engine::ObjectTemplate>(references.at("SetRoom_Pastel").guid());
    EXPECT_EQ(ContentCheck::CheckCollection(collection, catalog()), Problems{});
}

TEST_F(CollectionCheckTest, NamesEveryUncataloguedGuidAndEverySetWithoutToys) {
    ModelSetData collection;
    collection.modelSetList = {Set(Heroes, {"Heroes_Captain", "missing"}), Set(Mages, {})};
    collection.shelfKeeperViews.emplace_back();
    collection.shelfKeeperViews.back().keeperName = "Pastel";
    collection.shelfKeeperViews.back().setRoomPrefab = engine::AssetReferenceT<engine::ObjectTemplate>(kMissing);
    Problems problems = ContentCheck::CheckCollection(collection, catalog());
    // Comparing the whole list fixes the order as well, sets before keeper views. Indexes count
    // from zero: the unknown toy is second in its set, hence toy 1.
    EXPECT_EQ(problems, (Problems{"set 0 (Heroes) toy 1 names GUID 0123456789abcdef0123456789abcdef, which the catalogue lacks",
                                  "set 1 (Mages) has no toys",
                                  "keeper view 0 (Pastel) setRoomPrefab names GUID 0123456789abcdef0123456789abcdef, which the "
                                  "catalogue lacks"}));
}

} // namespace
