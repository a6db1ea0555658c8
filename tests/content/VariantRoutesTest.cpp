/*
 * Compares three sources that must agree: the rows of the foil, crash and capsule registries, the
 * list of model sets, and the variant templates in the asset catalogue. The registries are first
 * flattened into one shape, so a single loop can check them all. That loop also gathers the
 * variants a routed set can reach, and the catalogue is held against them at the end. Build has to
 * run first, because the registries and the sets are read from the ModelSetSystem instance.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "game/core/ILevelPhase.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/CapsulePhaseLinksData.h"
#include "game/core/CrashPhaseLinksData.h"
#include "game/core/FoilPhaseLinksData.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetData.h"
#include "game/core/ModelSetSystem.h"
#include "tests/content/ShippedSceneTest.h"

namespace {

// Every themed variant is played only through a set whose type its registry row names, so a
// row without a set, a set without a row or a variant no set reaches is content nobody plays.
class VariantRoutesTest : public ShippedSceneTest {
protected:
    struct Registry {
        std::string name;
        // Each row's set type and the variant template it names, in row order.
        std::vector<std::pair<ModelSetType, std::string>> rows;
    };

    // Works for any row type that offers SetType() and FoilPhaseReference(). Crash and capsule
    // rows are read through FoilPhaseReference() too, despite its name.
    template <typename Row>
    static Registry Rows(const std::string& name, const std::vector<Row>& rows) {
        Registry registry{name, {}};
        for (const Row& row : rows)
            registry.rows.emplace_back(row.SetType(), Code::Utility::AddressablesUtility::GetName(row.FoilPhaseReference()));
        return registry;
    }

    std::vector<Registry> Registries() const {
        ModelSetSystem& system = *ModelSetSystem::Instance();
        return {Rows("FoilPhaseLinksData", system.foilPhaseData->foilPhases),
                Rows("CrashPhaseLinksData", system.crashPhaseData->crashPhases),
                Rows("CapsulePhaseLinksData", system.capsulePhase->capsulePhases)};
    }

    static const std::vector<std::shared_ptr<ModelSet>>& Sets() { return ModelSetSystem::Instance()->ModelSetData()->modelSetList; }

    // The names of the catalogued templates that are themed variants of a registry's step.
    static std::set<std::string> VariantTemplates() {
        auto& assets = engine::Scene::Current().System<engine::AssetSystem>();
        // Names are collected first and loaded afterwards, so no template is loaded while the
        // catalogue is being walked.
        std::vector<std::string> names;
        assets.catalog().ForEach([&names](const engine::AssetEntry& entry) {
            if (entry.type == "template" && entry.name.find("Phase") != std::string::npos) names.push_back(entry.name);
        });
        std::set<std::string> variants;
        for (const std::string& name : names) {
            auto phase = assets.LoadAsync<engine::ObjectTemplate>(name).WaitForCompletion();
            // Skips both a failed load and a loaded template that is itself empty.
            if (!phase || !*phase) continue;
            engine::GameObject& made = engine::Instantiate(*phase);
            // The name filter only makes a shortlist. What counts is a foil, crash or capsule
            // phase component on the root, so a template that merely has "Phase" in its name is
            // left out.
            if (made.GetComponent<IFoilPhase>() || made.GetComponent<ICrashPhase>() || made.GetComponent<ICapsulePhase>())
                variants.insert(name);
            engine::Destroy(made);
        }
        return variants;
    }

    // The sets the set route reaches: the first of the list with each flow tag.
    static std::set<ModelSetType> RoutedTypes() {
        // insert reports true only the first time a tag is seen. With sets tagged A, B, A, the
        // types of the first two are routed and the third set adds nothing.
        std::set<std::string> tags;
        std::set<ModelSetType> routed;
        for (const auto& set : Sets())
            if (tags.insert(set->FlowTag()).second) routed.insert(set->setType);
        return routed;
    }
};

TEST_F(VariantRoutesTest, EveryRowHasASetEverySetARowAndEveryVariantASetTheRouteReaches) {
    Build();
    std::set<ModelSetType> setTypes;
    for (const auto& set : Sets()) setTypes.insert(set->setType);
    const std::set<ModelSetType> routed = RoutedTypes();
    std::set<std::string> reachedVariants;
    for (const Registry& registry : Registries()) {
        SCOPED_TRACE(registry.name);
        std::set<ModelSetType> withRow;
        // Several rows may name the same variant, and one routed row is enough. A new entry starts
        // as false and stays true once a routed type has been seen.
        std::map<std::string, bool> variantRouted;
        for (const auto& [type, variant] : registry.rows) {
            withRow.insert(type);
            EXPECT_TRUE(setTypes.count(type)) << "the row of " << ModelSetTypeName(type) << " (" << variant << ") has no set";
            variantRouted[variant] = variantRouted[variant] || routed.count(type);
        }
        // Each of the three registries must cover every set type by itself; a row in another
        // registry does not make up for a missing one.
        for (ModelSetType type : setTypes) EXPECT_TRUE(withRow.count(type)) << "the set type " << ModelSetTypeName(type) << " has no row";
        for (const auto& [variant, reached] : variantRouted) {
            EXPECT_TRUE(reached) << variant << " is reached by no set the set route can open";
            if (reached) reachedVariants.insert(variant);
        }
    }
    const std::set<std::string> variants = VariantTemplates();
    // Without this, an empty search would let the last loop pass without checking a single
    // variant.
    EXPECT_GE(variants.size(), 2u) << "the catalogue's variants were not found";
    for (const std::string& variant : variants) EXPECT_TRUE(reachedVariants.count(variant)) << variant << " is in no row a routed set reaches";
}

} // namespace
