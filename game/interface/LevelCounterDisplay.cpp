/*
 * Finds a label once, then writes the saved level into it at each enable.
 */
#include "game/interface/LevelCounterDisplay.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/PlayerData.h"

void LevelCounterDisplay::OnCreate() {
    if (!_levelNumberDisplay) _levelNumberDisplay = GetComponentInChildren<engine::Text>();
}

void LevelCounterDisplay::OnEnable() {
    if (!_levelNumberDisplay) throw std::runtime_error("Gorbel there is no reference for _levelNumberDisplay");
    // A saved level of 4 with addValueToLevel 1 reads "Level 5", or "5" without the prefix.
    std::string number = std::to_string(PlayerData::Instance()->level.Value() + addValueToLevel);
    _levelNumberDisplay->SetText(usePrefix ? "Level " + number : number);
}
