#include "game/collection/FinishGameCommand.h"

#include "engine/core/GameObject.h"
#include "game/collection/FinishLevelStandIn.h"

void FinishGameCommand::Execute() {
    gameObject().SetActive(true);
    FinishLevelStandIn();
}

void FinishGameCommand::Stop() { gameObject().SetActive(false); }
