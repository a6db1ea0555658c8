#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/savekeeper/SaveContainer.h"
#include "game/savekeeper/SaveKeeper.h"

namespace Dorvik::SaveKeeper {

// One kept snapshot in the keeper's list.
class SaveEntryUI : public engine::Behaviour {
public:
    void Setup(const SaveContainer& container, SaveKeeper* keeper);
    // True for an empty or blank filter, or when one of the shown texts holds it, in any case.
    bool InFilter(const std::string& filter) const;
    void Remove();
    // Restoring a snapshot means starting over: the application quits.
    void Restore();

    const SaveContainer& SaveData() const { return _saveData; }

    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> version;
    engine::Ref<engine::Text> device;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> date;

private:
    engine::Ref<SaveKeeper> _keeper;
    SaveContainer _saveData;
};

} // namespace Dorvik::SaveKeeper
