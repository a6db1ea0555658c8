/*
 * Compares content with the asset catalogue and gathers the mismatches in a Report, which logs
 * each one and keeps it for the caller. One check matches templates and catalogue entries in both
 * directions; the other walks a collection's sets and keeper views and looks up their references
 * by GUID. Neither stops at the first problem, so one run lists them together.
 */
#include "content/check/ContentCheck.h"

#include <algorithm>
#include <unordered_set>

#include "content/templates/ContentTemplates.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace {

class Report {
public:
    void Add(std::string problem) {
        // Logging comes first because the next line moves the text away.
        engine::Log::Error("Content check: " + problem);
        problems.push_back(std::move(problem));
    }

    std::vector<std::string> problems;
};

// Notes `reference` when it is set and the catalogue has no asset of its GUID. An unset
// reference is the data's own business (a set may have no progress picture).
void CheckReference(Report& report, const engine::AssetCatalog& catalog, const engine::AssetReference& reference,
                    const std::string& where) {
    if (reference.guid().empty() || catalog.FindByGuid(reference.guid())) return;
    report.Add(engine::Format("{0} names GUID {1}, which the catalogue lacks", where, reference.guid()));
}

} // namespace

std::vector<std::string> ContentCheck::CheckTemplates(const engine::AssetCatalog& catalog) {
    Report report;
    std::vector<const engine::AssetEntry*> entries;
    catalog.ForEach([&](const engine::AssetEntry& entry) {
        if (entry.type == "template") entries.push_back(&entry);
    });
    // Sorting by name gives the problems an order that doesn't depend on how the catalogue is
    // walked.
    std::ranges::sort(entries, {}, &engine::AssetEntry::name);
    std::unordered_set<std::string> catalogued;
    for (const engine::AssetEntry* entry : entries) {
        // Recorded even when the template turns out to be unregistered; the loop below needs the
        // complete set of locations before it can tell which templates have no entry.
        catalogued.insert(entry->location);
        if (!engine::ObjectTemplates::Find(entry->location))
            report.Add(engine::Format("catalogue entry \"{0}\" ({1}) names template \"{2}\", which is not registered", entry->name,
                                      entry->guid, entry->location));
    }
    for (const engine::ObjectTemplate& objectTemplate : ContentTemplates::All())
        if (!catalogued.contains(objectTemplate.name))
            report.Add(engine::Format("template \"{0}\" has no catalogue entry", objectTemplate.name));
    return report.problems;
}

std::vector<std::string> ContentCheck::CheckCollection(const ModelSetData& collection, const engine::AssetCatalog& catalog) {
    Report report;
    for (size_t i = 0; i < collection.modelSetList.size(); ++i) {
        // A null set is skipped without a report, but `i` still counts it, so the number in a
        // message is the real place in the list.
        if (!collection.modelSetList[i]) continue;
        const ModelSet& set = *collection.modelSetList[i];
        std::string where = engine::Format("set {0} ({1})", i, set.FullTag());
        if (set.modelInfos.empty()) report.Add(where + " has no toys");
        CheckReference(report, catalog, set.eggPrefab, where + " eggPrefab");
        CheckReference(report, catalog, set.shelfPrefab, where + " shelfPrefab");
        CheckReference(report, catalog, set.progressBackSprite, where + " progressBackSprite");
        CheckReference(report, catalog, set.progressForSprite, where + " progressForSprite");
        // Null toys are passed over in the same way. A list holding nothing but nulls isn't empty,
        // so it doesn't count as having no toys.
        for (size_t k = 0; k < set.modelInfos.size(); ++k)
            if (set.modelInfos[k]) CheckReference(report, catalog, set.modelInfos[k]->prefab, engine::Format("{0} toy {1}", where, k));
    }
    for (size_t i = 0; i < collection.shelfKeeperViews.size(); ++i) {
        const ShelfKeeperView& view = collection.shelfKeeperViews[i];
        std::string where = engine::Format("keeper view {0} ({1})", i, view.keeperName);
        CheckReference(report, catalog, view.unlockSprite, where + " unlockSprite");
        CheckReference(report, catalog, view.setRoomPrefab, where + " setRoomPrefab");
        CheckReference(report, catalog, view.shelfObjectPrefab, where + " shelfObjectPrefab");
    }
    return report.problems;
}
