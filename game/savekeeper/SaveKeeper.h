#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/savekeeper/SaveContainer.h"

namespace Dorvik::SaveKeeper {

// The studio's debug tool for keeping snapshots of the saved progress. Here it is a shell: its
// object is made from the template "DorvikSaveKeeper", stays inactive and outlives scene loads,
// and it keeps, shows and restores nothing.
class SaveKeeper : public engine::Behaviour {
public:
    static constexpr const char* kTemplateName = "DorvikSaveKeeper";

    // The one keeper, made on the first call; null, with an error, when the template is missing
    // or carries no keeper.
    static SaveKeeper* Instance();

    void Show() {}
    void CreateSave(const SaveContainer& save) {}
    void RemoveSave(const SaveContainer& save) {}
    void RestoreSave(const SaveContainer& save) {}

private:
    static inline engine::Ref<SaveKeeper> instance;
};

} // namespace Dorvik::SaveKeeper
