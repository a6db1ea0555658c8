/*
 * Binds a switch to one set and opens that set by overwriting its achieveLevel when the switch
 * turns on. The set is held through a shared pointer, so other holders see the new level too.
 * Before Initilalize binds a set, switching has no effect.
 */
#include "game/interface/DebugCollectionToggle.h"

#include "engine/core/GameObject.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "game/core/ModelSetType.h"
#include "game/core/PlayerData.h"

void DebugCollectionToggle::OnCreate() {
    if (!toggle) {
        engine::Log::Error(engine::Format("DebugCollectionToggle on '{0}' has no switch", gameObject().name()));
        return;
    }
    toggle->onValueChanged.AddListener(this, &DebugCollectionToggle::OnToggle);
}

void DebugCollectionToggle::Initilalize(std::shared_ptr<::ModelSet> set) {
    if (!set) {
        engine::Log::Error(engine::Format("DebugCollectionToggle on '{0}': no set to bind; the switch stays off",
                                          gameObject().name()));
        if (label) label->SetText("");
        if (toggle) toggle->SetIsOnWithoutNotify(false);
        modelSet.reset();
        return;
    }
    if (label) label->SetText(ModelSetTypeName(set->setType));
    // Set without notifying, or showing the state would run OnToggle and overwrite the level. At
    // player level 7, a set with achieveLevel 5 shows on and one with 9 shows off.
    if (toggle) toggle->SetIsOnWithoutNotify(PlayerData::Instance()->level.Value() >= set->achieveLevel);
    modelSet = std::move(set);
}

void DebugCollectionToggle::OpenSet() {
    if (modelSet) modelSet->achieveLevel = kOpenLevel;
}

void DebugCollectionToggle::CloseSet() {
    if (modelSet) modelSet->achieveLevel = kClosedLevel;
}

void DebugCollectionToggle::OnToggle(bool isOn) {
    if (isOn) OpenSet();
}
