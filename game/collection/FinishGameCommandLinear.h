#pragma once

#include "engine/core/Ref.h"
#include "game/collection/FinishGameCommandBase.h"

// The level finish of the linear flow: shelf keepers open in list order on a fixed rhythm,
// once every 50 global levels, after the toy has landed.
class FinishGameCommandLinear : public FinishGameCommandBase {
public:
    static constexpr int kKeeperRhythm = 50;

protected:
    engine::Sequence BeforeKeeperSlide() override { co_return; }
    engine::Sequence AfterLanding() override;
    bool TakesTargetKeeperAtTap() const override { return false; }
    bool VibratesOnLanding() const override { return false; }
    int FullOpenCountOnDebugEnvironment() const override { return 4; }
    const char* CommandName() const override { return "FinishGameCommandLinear"; }
    void AfterOpenShelfKeeperAccepted() override;

private:
    bool IsKeeperOpeningDue() const;
    engine::Sequence AfterOpenNewKeeper();

    // The keeper being opened; none when no opening runs.
    engine::Ref<ShelvesKeeper> newKeeper;
    int newKeeperId = 0;
};
