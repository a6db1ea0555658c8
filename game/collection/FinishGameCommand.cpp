#include "game/collection/FinishGameCommand.h"

#include "engine/sequence/Awaitables.h"
#include "game/collection/ShelvesContainer.h"
#include "game/collection/ShelvesKeeper.h"
#include "game/core/PlayerData.h"
#include "game/interface/OpenShelfKeeperScreen.h"
#include "game/interface/UIScreens.h"

// The keeper check: a keeper not saved yet is announced (when a view is left for it) and saved
// before the slide to it.
engine::Sequence FinishGameCommand::BeforeKeeperSlide() {
    if (!targetKeeper || IsKeeperSaved(*targetKeeper)) co_return;
    const int newKeeperId = static_cast<int>(PlayerData::Instance()->shelfKeepers.Value().size());
    if (HasViewFor(newKeeperId)) {
        ShowOpenShelfKeeperPogress(newKeeperId);
        co_await engine::While([this] { return openShelfKeeperScreen && openShelfKeeperScreen->IsEvaluating(); });
    }
    if (!targetKeeper) co_return;
    SaveKeeper(*targetKeeper);
    shelvesContainer->UpdateCountOfUseableKeepers(false);
}

engine::Sequence FinishGameCommand::AfterLanding() {
    ReportLanding();
    UI::UIScreens::Instance()->GoToScreen(TypeScreen::SHELVES_SCREEN, false);
    ShowShelfEnvironment();
    co_return;
}
