#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetData.h"
#include "game/core/ModelSetSystem.h"
#include "game/interface/DebugCollectionToggle.h"

// The testers' panel: the debug switches of GameStash, a switch per set to unlock or lock it,
// marking the first shelves collected, and the save keeper. Accepting either reloads the game
// from its loader, which keeps the switches and the sets' order in memory.
class DebugScreen : public engine::Behaviour {
public:
    void Show();
    void Hide();
    void OpenSaveKeeper();

    const std::vector<engine::Ref<DebugCollectionToggle>>& Toggles() const { return toggles; }

    engine::ObjectTemplate togglePrefab;
    engine::Ref<engine::Transform> togglesSpot;
    engine::Ref<engine::Button> accepButton;
    engine::Ref<engine::Toggle> shelvesProjectionToggle;
    engine::Ref<engine::Toggle> shelvesEnvironmentToggle;
    engine::Ref<engine::Toggle> shelvesFxAfterModelToggle;
    engine::Ref<engine::Toggle> shelvesHideAdsToggle;
    engine::Ref<engine::Toggle> shelvesUseEpicStickersToggle;
    engine::Ref<engine::Toggle> greenScreenToggle;
    engine::Ref<engine::Toggle> hideUIToggle;
    engine::Ref<engine::Button> openShelvesAcceptButton;
    engine::Ref<engine::InputField> shelvesCountToOpenField;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct SwitchBinding {
        engine::Ref<engine::Toggle> DebugScreen::*toggle;
        void (DebugScreen::*onChanged)(bool);
        bool* stashed;
    };
    // The seven switches, their handlers and the GameStash values they set, in table order.
    static const std::vector<SwitchBinding>& Switches();
    // The text as a decimal whole number, or nothing.
    static std::optional<int> ParseShelvesCount(const std::string& text);

    void SetSwitchesFromStash();
    void RebuildSetToggles();
    void Accept();
    void OpenShelves();

    void OnProjectionChanged(bool value);
    void OnEnvironmentChanged(bool value);
    void OnFxAfterModelChanged(bool value);
    void OnHideAdsChanged(bool value);
    void OnUseEpicStickersChanged(bool value);
    void OnGreenScreenChanged(bool value);
    void OnHideUIChanged(bool value);

    std::vector<engine::Ref<DebugCollectionToggle>> toggles;
    engine::Ref<ModelSetSystem> modelSetSystem;
    std::shared_ptr<ModelSetData> modelSetData;
    std::vector<std::shared_ptr<ModelSet>> modelSets;
};
