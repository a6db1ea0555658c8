#pragma once

#include <string>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/savekeeper/KeeperScreen.h"
#include "game/savekeeper/SaveContainer.h"
#include "game/savekeeper/SaveEntryUI.h"

namespace Dorvik::SaveKeeper {

// The list of kept snapshots, with a filter.
class SaveSelectionScreen : public KeeperScreen {
public:
    // Replaces the entries with one per container, in order.
    void Recreate(const std::vector<SaveContainer>& saves);
    // Shows the entries the filter lets through and hides the others.
    void Filter(const std::string& filter);

    const std::vector<engine::Ref<SaveEntryUI>>& Entries() const { return _entries; }

    engine::ObjectTemplate saveEntryPrefab;
    engine::Ref<engine::Transform> entriesDomain;

private:
    std::vector<engine::Ref<SaveEntryUI>> _entries;
};

} // namespace Dorvik::SaveKeeper
