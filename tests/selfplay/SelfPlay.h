#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/selfplay/Gesture.h"
#include "tests/selfplay/LevelLine.h"
#include "tests/selfplay/SceneView.h"
#include "tests/selfplay/SelfPlayOptions.h"
#include "tests/selfplay/Strategy.h"

namespace engine {
class FrameLoop;
class GraphicsDevice;
} // namespace engine

namespace selfplay {

// Plays the real game headless in this process as a player would: it reads the scene each
// frame and sends pointer events only. A level is done when the game counts it; a step or
// screen that makes no progress for a minute of game time fails the run. The game's start-up
// hooks run once a process: a later run in the same process keeps the first one's publisher
// settings, so runs with a config of their own want a process each (ctest gives every test one).
class SelfPlay {
public:
    explicit SelfPlay(SelfPlayOptions options);
    ~SelfPlay();

    // Once per driver. True when every level was played with no error logged.
    bool Run();

    // Every level's line, unless the options keep none.
    const std::vector<LevelLine>& lines() const { return lines_; }
    // Why the run failed; empty when it did not.
    const std::string& failure() const { return failure_; }
    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& warnings() const { return warnings_; }
    // The named moments met, in turn; each is a screenshot when a folder was given.
    const std::vector<std::string>& moments() const { return moments_; }

    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr double kStallSeconds = 60;
    static constexpr int kScreenFadeFrames = 30;
    // Steps that keep changing without the level ending (a restart loop) end the run here.
    static constexpr double kLevelBudgetSeconds = 600;

    // The set route's remote configuration for that set type, else empty for an unknown name.
    static std::string SetRouteConfig(const std::string& setType);

private:
    bool PrepareSetRoute();
    // One frame of the game, drawn and photographed when a moment waits for its picture.
    void RunFrame(engine::FrameLoop& loop);
    void Observe();
    void PickStrategy();
    void TrackLevel();
    // The first level of the set route offers and plays that set alone.
    void CheckSetRoute();
    bool Stalled();
    void Moment(const std::string& name);
    std::string StepName() const;

    SelfPlayOptions options_;
    SceneView view_;
    Gesture gesture_;
    std::vector<std::unique_ptr<Strategy>> strategies_;
    Strategy* playing_ = nullptr;
    std::unique_ptr<engine::GraphicsDevice> graphics_;
    std::string pendingShot_;
    // The moment of the strategy that has just taken over, met at its first gesture.
    std::string dueMoment_;

    std::vector<LevelLine> lines_;
    int levelsPlayed_ = 0;
    LevelLine current_;
    double levelStart_ = 0;
    int levelGlobal_ = 0;
    double clock_ = 0;
    // Once a screen has shown, a frame with none is a change of screens, not the start-up.
    bool pastStartUp_ = false;
    std::string progressKey_;
    double progressAt_ = 0;
    std::string failure_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    std::vector<std::string> moments_;
};

} // namespace selfplay
