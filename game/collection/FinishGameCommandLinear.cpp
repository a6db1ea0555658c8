/*
 * Ends a level by reporting the landed toy and bringing up its environment, then either opens the
 * next shelf keeper or goes straight to the shelves screen. When that keeper has a view,
 * AfterLanding stops at the unlocked screen and the player's accept later starts
 * AfterOpenNewKeeper; without a view, AfterLanding awaits the slide itself. newKeeper carries the
 * choice along both paths and is cleared once the slide is over.
 */
#include "game/collection/FinishGameCommandLinear.h"

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/sequence/Awaitables.h"
#include "game/collection/ShelvesContainer.h"
#include "game/collection/ShelvesKeeper.h"
#include "game/core/PlayerData.h"
#include "game/interface/UIScreens.h"

namespace {

constexpr float kAfterLanding = 0.5f;
constexpr float kBeforeKeeperScreen = 1;
constexpr float kBeforeKeeperSlide = 0.3f;

void ShowShelvesScreen() { UI::UIScreens::Instance()->GoToScreen(TypeScreen::SHELVES_SCREEN, false); }

} // namespace

// Read before the accept raises the counters.
bool FinishGameCommandLinear::IsKeeperOpeningDue() const {
    const PlayerData* playerData = PlayerData::Instance();
    // Global level 100 leaves remainder 0 and passes, 101 leaves 1 and does not.
    return LargestAchieveLevel() >= playerData->level.Value() && playerData->globalLevel.Value() % kKeeperRhythm == 0;
}

engine::Sequence FinishGameCommandLinear::AfterLanding() {
    ReportLanding();
    ShowShelfEnvironment();
    co_await engine::Wait(kAfterLanding);
    newKeeper = nullptr;
    if (IsKeeperOpeningDue()) {
        // The saved count is the next index: two saved keepers give id 2, the third in the list.
        newKeeperId = static_cast<int>(PlayerData::Instance()->shelfKeepers.Value().size());
        const auto& keepers = shelvesContainer->ShelvesKeepers();
        if (newKeeperId < static_cast<int>(keepers.size()) && keepers[newKeeperId])
            newKeeper = keepers[newKeeperId];
        else
            engine::Log::Error(engine::Format("FinishGameCommandLinear: there is no shelf keeper {0} to open", newKeeperId));
    }
    if (newKeeper && !IsKeeperSaved(*newKeeper)) {
        if (HasViewFor(newKeeperId)) {
            co_await engine::Wait(kBeforeKeeperScreen);
            // The reference is checked again because the keeper can be destroyed during the wait.
            if (!newKeeper) {
                ShowShelvesScreen();
                co_return;
            }
            ShowOpenShelfKeeperPogress(newKeeperId);
            // Saved as the screen shows: the move to it follows the player's accept.
            SaveKeeper(*newKeeper);
            co_return;
        }
        // AfterOpenNewKeeper clears newKeeper at its end, so this copy is what remains to be saved
        // after the slide.
        engine::Ref<ShelvesKeeper> chosen = newKeeper;
        co_await AfterOpenNewKeeper();
        if (chosen) SaveKeeper(*chosen);
        co_return;
    }
    newKeeper = nullptr;
    ShowShelvesScreen();
}

void FinishGameCommandLinear::AfterOpenShelfKeeperAccepted() { StartSequence(AfterOpenNewKeeper()); }

engine::Sequence FinishGameCommandLinear::AfterOpenNewKeeper() {
    if (newKeeper) {
        co_await engine::Wait(kBeforeKeeperSlide);
        if (ShelvesKeeper* keeper = newKeeper.get()) {
            shelvesContainer->PrepareNextKeeper(*keeper);
            co_await shelvesContainer->TranslateKeepers();
        }
    } else {
        co_await engine::NextFrame();
    }
    ShowShelvesScreen();
    newKeeper = nullptr;
}
