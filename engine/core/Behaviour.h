#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"

namespace engine {

class Collider;

// A component that gets frame and physics callbacks and owns step sequences.
class Behaviour : public Component {
public:
    Behaviour() { behaviour_ = true; }
    ~Behaviour() override;

    // Runs `sequence` at once up to its first wait; it stops when this object goes inactive
    // in the hierarchy or this component is destroyed. Refused, with a warning, when inactive.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle& handle) { handle.Stop(); }
    void StopAllSequences();

    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

protected:
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}

private:
    friend class Scene;
    friend class SequenceScheduler;

    bool started_ = false;
    int updateSlot_ = -1;
    std::vector<std::shared_ptr<SequenceState>> sequences_;
};

} // namespace engine
