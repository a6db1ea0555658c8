#include "game/collection/FinishLevelStandIn.h"

#include "game/core/PlayerData.h"
#include "game/core/Runtime.h"

void FinishLevelStandIn() {
    PlayerData* playerData = PlayerData::Instance();
    playerData->level.SetValue(playerData->level.Value() + 1);
    playerData->globalLevel.SetValue(playerData->globalLevel.Value() + 1);
    Runtime::Instance()->StartGame();
}
