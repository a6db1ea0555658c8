#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "game/savekeeper/KeeperScreen.h"
#include "game/savekeeper/SaveContainer.h"

namespace Dorvik::SaveKeeper {

// Where a tester names a new snapshot.
class SaveCreationScreen : public KeeperScreen {
public:
    // Describes a snapshot of now on this device from the two inputs and hides the screen; the
    // snapshot is not kept.
    SaveContainer CreateSave();
    void ClearAll();

    engine::Ref<engine::InputField> labelInput;
    engine::Ref<engine::InputField> descriptionInput;
};

} // namespace Dorvik::SaveKeeper
