#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/savekeeper/SaveKeeper.h"

namespace Dorvik::SaveKeeper {

// A screen of the save keeper.
class KeeperScreen : public engine::Behaviour {
public:
    void Setup(SaveKeeper& keeper) { _keeper = &keeper; }
    void Show();
    void Hide();

protected:
    KeeperScreen() = default;

    engine::Ref<SaveKeeper> _keeper;
};

} // namespace Dorvik::SaveKeeper
