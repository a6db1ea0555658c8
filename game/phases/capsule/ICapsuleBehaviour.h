#pragma once

// An effect on a capsule driven by its opening time until it reports itself done.
class ICapsuleBehaviour {
public:
    virtual ~ICapsuleBehaviour() = default;

    virtual bool IsExecuted() const = 0;
    virtual void Execute(float time) = 0;
};
