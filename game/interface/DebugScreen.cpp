/*
 * Drives a debug panel that edits two kinds of state. The boolean GameStash values change as soon
 * as their switch does, while the rows for the sets take effect only on Accept. One table ties
 * each fixed switch to its handler and its stashed value, and attaching, detaching and restoring
 * all walk that table. Show fetches the set list afresh and rebuilds the rows; Accept and a
 * successful OpenShelves both end by loading scene 0.
 */
#include "game/interface/DebugScreen.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "game/core/GameStash.h"
#include "game/savekeeper/SaveKeeper.h"

namespace {

constexpr int kFirstScene = 0;

} // namespace

// The table holds pointers to members, so one static copy serves any instance: `this->*` picks
// that instance's own switch. A new switch needs an entry here to be attached, detached and
// restored with the others.
const std::vector<DebugScreen::SwitchBinding>& DebugScreen::Switches() {
    static const std::vector<SwitchBinding> switches = {
        {&DebugScreen::shelvesProjectionToggle, &DebugScreen::OnProjectionChanged, &GameStash::showRealModelOnShelves},
        {&DebugScreen::shelvesEnvironmentToggle, &DebugScreen::OnEnvironmentChanged,
         &GameStash::showCompleteEnvironmentOnShelves},
        {&DebugScreen::shelvesFxAfterModelToggle, &DebugScreen::OnFxAfterModelChanged,
         &GameStash::spawnCompleteFXAfterEveryModel},
        {&DebugScreen::shelvesHideAdsToggle, &DebugScreen::OnHideAdsChanged, &GameStash::isAdsOff},
        {&DebugScreen::shelvesUseEpicStickersToggle, &DebugScreen::OnUseEpicStickersChanged,
         &GameStash::useEpicStickers},
        {&DebugScreen::greenScreenToggle, &DebugScreen::OnGreenScreenChanged, &GameStash::useGreen},
        {&DebugScreen::hideUIToggle, &DebugScreen::OnHideUIChanged, &GameStash::disableUI},
    };
    return switches;
}

void DebugScreen::Show() {
    // Activation comes first because OnEnable attaches the handlers, and the switches set below
    // rely on them.
    gameObject().SetActive(true);
    modelSetSystem = ModelSetSystem::Instance();
    modelSetData = modelSetSystem->ModelSetData();
    // This is a copy of the list that shares the sets themselves, so a later reordering of the
    // data's own list does not move the entries here. Without data it is empty and no rows are
    // built.
    modelSets = modelSetData ? modelSetData->modelSetList : std::vector<std::shared_ptr<ModelSet>>{};
    SetSwitchesFromStash();
    RebuildSetToggles();
}

void DebugScreen::Hide() { gameObject().SetActive(false); }

void DebugScreen::OpenSaveKeeper() {
    if (auto* keeper = Dorvik::SaveKeeper::SaveKeeper::Instance()) keeper->Show();
}

// The handlers are attached by now, so a switch that changes runs its handler here: the
// environment switch thereby sets the FX switch before the FX switch is set itself.
void DebugScreen::SetSwitchesFromStash() {
    for (const SwitchBinding& binding : Switches())
        if (engine::Toggle* toggle = (this->*binding.toggle).get()) toggle->SetIsOn(*binding.stashed);
}

void DebugScreen::RebuildSetToggles() {
    for (const auto& toggle : toggles)
        if (toggle) engine::Destroy(toggle->gameObject());
    // Cleared before the checks below, so an early return leaves an empty list instead of
    // references to destroyed rows.
    toggles.clear();
    if (!togglePrefab || !togglesSpot) {
        engine::Log::Error("DebugScreen has no set switch template or no place for the switches; no set switches");
        return;
    }
    for (const auto& set : modelSets) {
        auto* toggle = engine::Instantiate(togglePrefab, togglesSpot.get()).GetComponent<DebugCollectionToggle>();
        if (!toggle) {
            engine::Log::Error(engine::Format(
                "DebugScreen: the set switch template \"{0}\" carries no DebugCollectionToggle", togglePrefab.name));
            return;
        }
        toggle->Initilalize(set);
        toggles.emplace_back(toggle);
    }
}

// Handlers go on at each enable and come off at each disable; without that pairing, every
// reopening would add another call per change. Controls that are not set are skipped.
void DebugScreen::OnEnable() {
    if (accepButton) accepButton->onClick.AddListener(this, &DebugScreen::Accept);
    for (const SwitchBinding& binding : Switches())
        if (engine::Toggle* toggle = (this->*binding.toggle).get())
            toggle->onValueChanged.AddListener(this, binding.onChanged);
    if (openShelvesAcceptButton) openShelvesAcceptButton->onClick.AddListener(this, &DebugScreen::OpenShelves);
}

void DebugScreen::OnDisable() {
    if (accepButton) accepButton->onClick.RemoveAllListeners();
    for (const SwitchBinding& binding : Switches())
        if (engine::Toggle* toggle = (this->*binding.toggle).get()) toggle->onValueChanged.RemoveAllListeners();
    if (openShelvesAcceptButton) openShelvesAcceptButton->onClick.RemoveAllListeners();
}

void DebugScreen::Accept() {
    // Each bound row is applied, not just those the tester touched, so a row left off calls
    // CloseSet as well.
    for (const auto& toggle : toggles) {
        if (!toggle || !toggle->BoundSet()) continue;
        if (toggle->IsOn())
            toggle->OpenSet();
        else
            toggle->CloseSet();
    }
    // Sorting waits for the loop, since opening and closing sets changes the levels it sorts by.
    if (modelSetData) modelSetData->SortByAchiveLevel();
    GameStash::useRemote = false;
    engine::LoadScene(kFirstScene);
}

// The whole text has to be consumed: "12" gives 12, while "12a" stops at the letter and gives
// nothing. Leading spaces, a plus sign and values too large for an int are refused too. "-3" does
// parse, so the caller has to check the range.
std::optional<int> DebugScreen::ParseShelvesCount(const std::string& text) {
    int count = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, count);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return count;
}

void DebugScreen::OpenShelves() {
    // A missing field reads as empty text, which fails to parse and ends in the error below.
    std::string text = shelvesCountToOpenField ? shelvesCountToOpenField->text() : "";
    std::optional<int> count = ParseShelvesCount(text);
    if (!count) {
        engine::Log::Error(
            engine::Format("DebugScreen: \"{0}\" is not a whole number of shelves; nothing is opened", text));
        return;
    }
    size_t sets = modelSetData ? modelSetData->modelSetList.size() : 0;
    // The count has to be below the number of sets: with 5 sets, 0 to 4 pass and 5 is refused.
    // Missing data counts as 0 sets, which refuses every count, so modelSetData is never null past
    // this check.
    if (*count < 0 || static_cast<size_t>(*count) >= sets) {
        engine::Log::Error(
            engine::Format("DebugScreen: {0} names no set of the collection, which holds {1}; nothing is "
                           "opened",
                           *count, sets));
        return;
    }
    modelSetData->CompleteShelves(*count);
    engine::LoadScene(kFirstScene);
}

void DebugScreen::OnProjectionChanged(bool value) { GameStash::showRealModelOnShelves = value; }

// The FX value follows the environment value even when the FX switch is not set. If it is set, it
// takes the same value and is visible only while the environment is on; its own handler then
// writes that same value again.
void DebugScreen::OnEnvironmentChanged(bool value) {
    GameStash::showCompleteEnvironmentOnShelves = value;
    GameStash::spawnCompleteFXAfterEveryModel = value;
    if (!shelvesFxAfterModelToggle) return;
    shelvesFxAfterModelToggle->SetIsOn(value);
    shelvesFxAfterModelToggle->gameObject().SetActive(value);
}

void DebugScreen::OnFxAfterModelChanged(bool value) { GameStash::spawnCompleteFXAfterEveryModel = value; }

void DebugScreen::OnHideAdsChanged(bool value) { GameStash::isAdsOff = value; }

void DebugScreen::OnUseEpicStickersChanged(bool value) { GameStash::useEpicStickers = value; }

void DebugScreen::OnGreenScreenChanged(bool value) { GameStash::useGreen = value; }

void DebugScreen::OnHideUIChanged(bool value) { GameStash::disableUI = value; }
