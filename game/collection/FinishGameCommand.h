#pragma once

#include "game/collection/FinishGameCommandBase.h"

// The level finish: the toy's keeper, when it was never opened, is announced and opened on the
// way to the shelf.
class FinishGameCommand : public FinishGameCommandBase {
protected:
    engine::Sequence BeforeKeeperSlide() override;
    engine::Sequence AfterLanding() override;
    bool TakesTargetKeeperAtTap() const override { return true; }
    bool VibratesOnLanding() const override { return true; }
    int FullOpenCountOnDebugEnvironment() const override { return 5; }
    const char* CommandName() const override { return "FinishGameCommand"; }
};
