#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Writes the saved level number into its label each time it is enabled; it does not follow
// later changes while it stays enabled.
class LevelCounterDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _levelNumberDisplay;
    int addValueToLevel = 0;
    bool usePrefix = true;

protected:
    // Takes the first label on the object or its active children when none is set.
    void OnCreate() override;
    // Throws, writing nothing, when it has no label.
    void OnEnable() override;
};
