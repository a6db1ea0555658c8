#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/sequence/Sequence.h"
#include "game/core/ICommand.h"
#include "game/core/Singleton.h"

// Runs the commands found among its children: registers and hides them once, executes the
// ones Runtime asks for and updates the active ones every frame.
class CommandInvoker : public Singleton<CommandInvoker> {
public:
    // Never set: the flag that NextSquension clears.
    static inline bool waitingSquension = false;

    // Throws when no command of type T is registered.
    template <typename T>
    void ExecuteCommand(bool stopActiveCommands);
    // The first registered command of type T (or derived from it), or null.
    template <typename T>
    T* GetCommand() const;
    template <typename T>
    void StopExecuteCommand();
    // Stops every active command not in the list; the list becomes the active one.
    void StopActiveCommands(const std::vector<ICommand*>& exceptCommands = {});

    void ExecuteSequension(engine::Sequence squensions);
    void ClearSquension();
    void NextSquension();

protected:
    void Setup() override;
    void OnUpdate() override;

private:
    void RegisterCommands();
    void HideCommandObjects();
    void UpdateActiveCommands();

    std::vector<engine::Ref<ICommand>> registeredCommands;
    std::vector<engine::Ref<ICommand>> activeCommands;
    engine::SequenceHandle squension;
};

template <typename T>
void CommandInvoker::ExecuteCommand(bool stopActiveCommands) {
    if (stopActiveCommands) StopActiveCommands();
    T* command = GetCommand<T>();
    if (!command)
        throw std::runtime_error("Coomand of type " + engine::TypeNames::FullName<T>() +
                                 " is not registered. Please create a new one in CommandInvoker.");
    // Active before it runs: a command that hands over inside its own Execute (a level whose
    // phases all complete at once reaches FinishGame there) is then stopped like any other,
    // instead of being listed again after the command it handed over to.
    activeCommands.emplace_back(static_cast<ICommand*>(command));
    command->Execute();
}

template <typename T>
T* CommandInvoker::GetCommand() const {
    for (const auto& command : registeredCommands)
        if (T* match = dynamic_cast<T*>(command.get())) return match;
    return nullptr;
}

template <typename T>
void CommandInvoker::StopExecuteCommand() {
    for (const auto& command : activeCommands) {
        if (T* match = dynamic_cast<T*>(command.get())) {
            match->Stop();
            return;
        }
    }
}
