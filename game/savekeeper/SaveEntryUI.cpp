/*
 * Puts one snapshot's texts into the labels of a list row and filters the row by those same
 * labels. Setup also stores the snapshot and the keeper that Remove passes it to; without a
 * keeper, Remove does nothing.
 */
#include "game/savekeeper/SaveEntryUI.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Application.h"
#include "game/savekeeper/ContainsExt.h"

namespace Dorvik::SaveKeeper {
namespace {

void Show(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

std::string Shown(const engine::Ref<engine::Text>& text) { return text ? text->text() : ""; }

// An empty text counts as blank, since all_of holds over an empty range.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

void SaveEntryUI::Setup(const SaveContainer& container, SaveKeeper* keeper) {
    Show(label, container.label);
    Show(version, "Version: " + container.version);
    Show(device, "Device: " + container.device);
    Show(description, container.description);
    Show(date, "Date: " + container.date);
    _saveData = container;
    _keeper = keeper;
}

bool SaveEntryUI::InFilter(const std::string& filter) const {
    if (IsBlank(filter)) return true;
    // The labels are searched as displayed, prefixes included: "version: 1" finds a row showing
    // "Version: 1.4". An unset label counts as empty text.
    std::array shown{Shown(label), Shown(version), Shown(device), Shown(description), Shown(date)};
    return std::ranges::any_of(shown,
                               [&](const std::string& text) { return ContainsExt::ContainsUniform(text, filter); });
}

void SaveEntryUI::Remove() {
    if (_keeper) _keeper->RemoveSave(_saveData);
}

void SaveEntryUI::Restore() { engine::Application::Quit(); }

} // namespace Dorvik::SaveKeeper
