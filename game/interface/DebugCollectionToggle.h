#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/ModelSet.h"

// One set's line in the debug panel: a switch that unlocks the set (achieve level 1) when it
// is turned on, labelled with the set's type.
class DebugCollectionToggle : public engine::Behaviour {
public:
    static constexpr int kOpenLevel = 1;
    static constexpr int kClosedLevel = 100;

    // Labels the switch and sets it on when the saved level has reached the set, without
    // telling its listener, so binding never unlocks anything.
    void Initilalize(std::shared_ptr<ModelSet> modelSet);
    void OpenSet();
    void CloseSet();
    bool IsOn() const { return toggle && toggle->isOn(); }
    const std::shared_ptr<::ModelSet>& BoundSet() const { return modelSet; }

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Text> label;

protected:
    void OnCreate() override;

private:
    void OnToggle(bool isOn);

    std::shared_ptr<::ModelSet> modelSet;
};
