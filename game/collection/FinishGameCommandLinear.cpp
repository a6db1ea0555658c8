#include "game/collection/FinishGameCommandLinear.h"

#include "engine/core/GameObject.h"
#include "game/collection/FinishLevelStandIn.h"

void FinishGameCommandLinear::Execute() {
    gameObject().SetActive(true);
    FinishLevelStandIn();
}

void FinishGameCommandLinear::Stop() { gameObject().SetActive(false); }
