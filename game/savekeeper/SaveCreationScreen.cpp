/*
 * Fills a new SaveContainer from the two inputs and the runtime info, and empties those inputs on
 * request; either input may be unset and then counts as empty text. `values` stays empty.
 */
#include "game/savekeeper/SaveCreationScreen.h"

#include "engine/storage/DateTimeText.h"
#include "engine/storage/Guid.h"
#include "game/interface/QvManager.h"

namespace Dorvik::SaveKeeper {

SaveContainer SaveCreationScreen::CreateSave() {
    const auto& runtime = MoravelInternal::QvManager::Instance().RuntimeInfo;
    SaveContainer save;
    save.date = engine::DateTimeText::LocalNow();
    save.description = descriptionInput ? descriptionInput->text() : "";
    save.label = labelInput ? labelInput->text() : "";
    save.device = runtime.deviceModel;
    save.version = runtime.version;
    save.id = engine::Guid::NewGuid().ToString();
    // Hiding does not call ClearAll, so resetting the inputs is up to the caller.
    Hide();
    return save;
}

void SaveCreationScreen::ClearAll() {
    if (labelInput) labelInput->SetText("");
    if (descriptionInput) descriptionInput->SetText("");
}

} // namespace Dorvik::SaveKeeper
