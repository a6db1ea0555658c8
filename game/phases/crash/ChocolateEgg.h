#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "game/interface/EggPartSound.h"
#include "game/phases/crash/EggPart.h"

namespace engine {
class Transform;
}

// A breakable shell: its parts, and the cascade that lets loose regions crumble once their
// neighbours are gone. Only enabled shells take part in cascades.
class ChocolateEgg : public engine::Behaviour {
public:
    engine::Event<> OnAllPartKilled;

    int destroyableCount = 2;
    bool updateColliders = true;
    bool checkForMinimum = false;
    int minimumCount = 10;
    EggPartSound hitSoundType = EggPartSound::None;

    EggPartSound HitSoundType() const { return hitSoundType; }
    const std::vector<engine::Ref<EggPart>>& EggParts() const { return eggParts; }

    void HideParts();
    void CalculateMeshColliders();
    void FindConnectedParts(bool clear);
    virtual void OnKillEggPartHandler();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool AllPartsKilled() { return FirstLiveIndex() == eggParts.size(); }
    // Kills the first part left with too few live neighbours, then the next, each nesting its
    // own run of this handler; a gone part counts as dead.
    template <typename KillPart>
    void KillLoneParts(KillPart&& killPart);
    // Every part before it is dead. A part never comes back, so the runs of a cascade, nested
    // ones included, need not look at those again.
    size_t FirstLiveIndex();

    engine::Ref<engine::Transform> parent;
    std::vector<engine::Ref<EggPart>> eggParts;
    bool allKillInvoked = false;

private:
    void KillRemainingAtMinimum();

    size_t firstLive = 0;
};

template <typename KillPart>
void ChocolateEgg::KillLoneParts(KillPart&& killPart) {
    // Indexes, not iterators: the nested runs read the same array while this loop waits.
    for (size_t i = FirstLiveIndex(); i < eggParts.size(); i = std::max(i + 1, FirstLiveIndex())) {
        EggPart* part = eggParts[i].get();
        if (part && !part->IsKilled() && part->LiveNeighbourCount() < destroyableCount) killPart(*part);
    }
}
