#include "game/collection/FinishLevelStandIn.h"

#include "engine/core/GameObject.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/core/Runtime.h"
#include "game/interface/UIScreens.h"

void FinishLevelStandIn() {
    PlayerData* playerData = PlayerData::Instance();
    playerData->level.SetValue(playerData->level.Value() + 1);
    playerData->globalLevel.SetValue(playerData->globalLevel.Value() + 1);
    // The shelves will take the level's toy; until they do it goes here, so toys do not pile up.
    if (LinkModel* toy = GameStash::linkModel.get()) engine::Destroy(toy->gameObject());
    // As the finish's own screens do, the level's screens go; with no screens of its own to wait
    // behind, at once, so that the next level shows them afresh and its counter reads the new level.
    UI::UIScreens* screens = UI::UIScreens::Instance();
    for (const auto& element : screens->ShownElements())
        if (element) element->Hide(true);
    screens->GoToScreen(TypeScreen::NONE, false);
    Runtime::Instance()->StartGame();
}
