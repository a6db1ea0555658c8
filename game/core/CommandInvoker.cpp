/*
 * Keeps two lists: the commands found among the children at setup, and those currently active.
 * ExecuteCommand looks a command up in the first list and appends it to the second, which the
 * frame update walks and StopActiveCommands replaces. Separately, it holds a handle to one running
 * sequence.
 */
#include "game/core/CommandInvoker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

void CommandInvoker::Setup() {
    // Registration comes first because hiding walks the list that it fills.
    RegisterCommands();
    HideCommandObjects();
}

void CommandInvoker::OnUpdate() { UpdateActiveCommands(); }

void CommandInvoker::RegisterCommands() {
    registeredCommands.clear();
    for (ICommand* command : GetComponentsInChildren<ICommand>(true)) registeredCommands.emplace_back(command);
    if (registeredCommands.empty()) {
        engine::Log::Warning("No commands registered yeat.");
        return;
    }
    for (const auto& command : registeredCommands)
        if (command) command->Register();
}

void CommandInvoker::HideCommandObjects() {
    // The cast is needed because ICommand alone gives no access to an object; a command that is
    // not a component is passed over.
    for (const auto& command : registeredCommands)
        if (auto* component = dynamic_cast<engine::Component*>(command.get())) component->gameObject().SetActive(false);
}

void CommandInvoker::UpdateActiveCommands() {
    // Read afresh after each call: an update may execute or stop commands.
    for (size_t i = 0; i < activeCommands.size(); ++i) {
        // A copy, not a reference: UpdateState may change activeCommands, which could leave a
        // reference into the vector dangling.
        engine::Ref<ICommand> command = activeCommands[i];
        if (command) command->UpdateState();
    }
}

void CommandInvoker::StopActiveCommands(const std::vector<ICommand*>& exceptCommands) {
    // The commands to stop are gathered first, so a Stop that alters activeCommands cannot disturb
    // the loop. One that was executed twice is listed twice but stopped once.
    std::vector<engine::Ref<ICommand>> stopping;
    for (const auto& command : activeCommands) {
        ICommand* active = command.get();
        bool excepted = std::ranges::find(exceptCommands, active) != exceptCommands.end();
        bool listed = std::ranges::any_of(stopping, [&](const auto& other) { return other.get() == active; });
        if (active && !excepted && !listed) stopping.push_back(command);
    }
    for (const auto& command : stopping)
        if (command) command->Stop();
    // Assigned after the stops, so whatever a Stop added to the list is replaced too. With the
    // default argument the list ends up empty.
    activeCommands.assign(exceptCommands.begin(), exceptCommands.end());
}

void CommandInvoker::ExecuteSequension(engine::Sequence squensions) {
    // The previous sequence is stopped before its handle is overwritten, as afterwards nothing
    // here could reach it.
    squension.Stop();
    squension = StartSequence(std::move(squensions));
}

void CommandInvoker::ClearSquension() {
    squension.Stop();
    squension = {};
}

void CommandInvoker::NextSquension() { waitingSquension = false; }
