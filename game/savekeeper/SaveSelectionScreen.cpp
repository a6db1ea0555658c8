/*
 * Builds one row per snapshot from the entry template and narrows the list by switching rows on
 * and off. Filter works on the rows held in `_entries`; Recreate does not remember a filter, so
 * one in use has to be applied again afterwards.
 */
#include "game/savekeeper/SaveSelectionScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace Dorvik::SaveKeeper {

void SaveSelectionScreen::Recreate(const std::vector<SaveContainer>& saves) {
    // Emptied before the checks, so a call that fails them leaves no entries to filter.
    _entries.clear();
    if (!entriesDomain || !saveEntryPrefab) {
        engine::Log::Error("SaveSelectionScreen has no entry template or no place for the entries; no entries");
        return;
    }
    for (int i = 0; i < entriesDomain->childCount(); ++i) engine::Destroy(entriesDomain->GetChild(i)->gameObject());
    for (const SaveContainer& save : saves) {
        auto* entry = engine::Instantiate(saveEntryPrefab, entriesDomain.get()).GetComponent<SaveEntryUI>();
        if (!entry) {
            engine::Log::Error(engine::Format("SaveSelectionScreen: the entry template \"{0}\" carries no SaveEntryUI",
                                              saveEntryPrefab.name));
            return;
        }
        // `_keeper` is null if the screen was never set up; the row's Remove then does nothing.
        entry->Setup(save, _keeper.get());
        _entries.emplace_back(entry);
    }
}

void SaveSelectionScreen::Filter(const std::string& filter) {
    for (const auto& entry : _entries)
        if (entry) entry->gameObject().SetActive(entry->InFilter(filter));
}

} // namespace Dorvik::SaveKeeper
