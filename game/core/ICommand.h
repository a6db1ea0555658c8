#pragma once

// A step of the game's top-level flow, run by the command invoker. Every command shows its
// own object when executed and hides it when stopped.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Register() = 0;
    virtual void Execute() = 0;
    virtual void UpdateState() = 0;
    virtual void Stop() = 0;
};
