/*
 * Declares the component through which a shelf drives its decorations: it gathers the
 * IShelfEnvironmentItem children on creation and forwards both calls.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/collection/IShelfEnvironmentItem.h"

// A shelf's decorations, shown and hidden together.
class ShelfEnvironment : public engine::Behaviour {
public:
    void Show(bool immediate);
    void Hide(bool immediate);

    std::vector<engine::Ref<IShelfEnvironmentItem>> shelfEnvironmentItems;

protected:
    void OnCreate() override;
};
