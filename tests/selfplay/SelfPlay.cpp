/*
 * Steps the game at a fixed 1/60 s and plays it through queued pointer gestures. Run sets up
 * files, the log sink and the engine, then loops: the gesture queue feeds input, the frame runs,
 * and Observe reads the scene, counts levels, looks for a stall and lets one strategy queue
 * gestures for later frames. A non-empty failure_ ends that loop. Limits are measured on clock_,
 * which counts frames and not real time, so a slow machine does not trip them. A picture is asked
 * for by name after one frame and drawn on the next.
 */
#include "tests/selfplay/SelfPlay.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "content/scene/MainScene.h"
#include "engine/app/AppServices.h"
#include "engine/app/CommandLine.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/app/GraphicsDevice.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/DataPaths.h"
#include "engine/time/FrameLoop.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetType.h"
#include "game/interface/MoravelApp.h"
#include "tests/selfplay/strategies/AssemblyStrategy.h"
#include "tests/selfplay/strategies/CapsuleHoldStrategy.h"
#include "tests/selfplay/strategies/ChoiceStrategy.h"
#include "tests/selfplay/strategies/CrashSweepStrategy.h"
#include "tests/selfplay/strategies/EpicToyOfferStrategy.h"
#include "tests/selfplay/strategies/FinishStrategy.h"
#include "tests/selfplay/strategies/FoilPeelStrategy.h"
#include "tests/selfplay/strategies/RoomStrategy.h"
#include "tests/selfplay/strategies/StickerStrategy.h"

namespace selfplay {

namespace {

constexpr int kScene = 0;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What the lockstep made the frames wait for loader and projection threads so far.
double LockstepWaitSeconds() {
    return engine::Scene::Current().System<engine::AssetSystem>().lockstepWaitSeconds() +
           engine::DecalProjector::lockstepWaitSeconds();
}

} // namespace

// PickStrategy takes the first entry that says it plays, so this order is the priority when
// several match.
SelfPlay::SelfPlay(SelfPlayOptions options) : options_(std::move(options)) {
    // Overlays first: they cover the step under them.
    strategies_.push_back(std::make_unique<EpicToyOfferStrategy>());
    strategies_.push_back(std::make_unique<FinishStrategy>());
    strategies_.push_back(std::make_unique<ChoiceStrategy>());
    strategies_.push_back(std::make_unique<FoilPeelStrategy>());
    strategies_.push_back(std::make_unique<CrashSweepStrategy>());
    strategies_.push_back(std::make_unique<CapsuleHoldStrategy>());
    strategies_.push_back(std::make_unique<AssemblyStrategy>());
    strategies_.push_back(std::make_unique<StickerStrategy>());
    strategies_.push_back(std::make_unique<RoomStrategy>());
    // Entries are dropped by their name(): with "assembly" in the set no hand carries the loose
    // parts, and the stall limit can be reached. A name that matches none removes nothing.
    std::erase_if(strategies_, [this](const auto& strategy) { return options_.idle.contains(strategy->name()); });
}

// Defined here because unique_ptr must see the whole GraphicsDevice to delete it, and the header
// only declares that class.
SelfPlay::~SelfPlay() = default;

std::string SelfPlay::SetRouteConfig(const std::string& setType) {
    const auto type = ModelSetTypeFromName(setType);
    if (!type) return "";
    // The tag as the game makes it for such a set.
    ModelSet set;
    set.setType = *type;
    // The reskin values follow the base ones, from the Monsters reskin on.
    set.isReskin = *type >= MonstersReskin;
    // nlohmann reads a list of name and value pairs as an object, hence the doubled braces: with
    // single ones the inner pair would become an array.
    return nlohmann::json{{"gameConfig", {{"eggFlow1", set.FlowTag()}}}}.dump();
}

bool SelfPlay::PrepareSetRoute() {
    if (options_.setType.empty()) return true;
    const std::string config = SetRouteConfig(options_.setType);
    if (config.empty()) failure_ = "unknown set type " + options_.setType;
    else if (!options_.configFile.empty()) failure_ = "the set route writes its own configuration: drop --config";
    else if (options_.dataDir.empty()) failure_ = "the set route needs a fresh data folder";
    else if (std::filesystem::exists(std::filesystem::path(options_.dataDir) / "prefs.json"))
        failure_ = "the set route needs a fresh data folder: " + options_.dataDir + " holds progress";
    if (!failure_.empty()) return false;
    // std::ofstream makes no folders, so this comes first. The stream is a temporary that closes
    // at the end of its statement, before Run calls PrepareFiles.
    std::filesystem::create_directories(options_.dataDir);
    std::ofstream(std::filesystem::path(options_.dataDir) / "remote-config.json") << config;
    return true;
}

bool SelfPlay::Run() {
    if (!PrepareSetRoute()) return false;
    if (!options_.contentDir.empty()) engine::DataPaths::SetReadOnlyDataPath(options_.contentDir);
    engine::CommandLine commandLine;
    commandLine.headless = true;
    commandLine.dataDir = options_.dataDir;
    commandLine.configFile = options_.configFile;
    commandLine.seed = options_.seed;
    if (std::string problem = commandLine.PrepareFiles(); !problem.empty()) {
        failure_ = problem;
        return false;
    }
    if (!options_.screenshotDir.empty()) {
        std::filesystem::create_directories(options_.screenshotDir);
        engine::WindowOptions window;
        window.offscreen = true;
        window.vsync = false;
        std::string error;
        graphics_ = engine::GraphicsDevice::Open(window, error);
        if (!graphics_) {
            failure_ = "cannot draw screenshots: " + error;
            return false;
        }
    }
    // The text is copied because the view may not outlive the call. The returns above all come
    // before the sink is added, so none leaves it registered.
    const int sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors_.emplace_back(text);
        else if (level == engine::LogLevel::Warning) warnings_.emplace_back(text);
    });
    {
        // The block ends the loop, the scene and the services, in that order, while the sink still
        // listens, so errors logged during their teardown count as well.
        engine::AppServices services(commandLine);
        engine::RegisterEngineAssetLoaders();
        engine::AudioSystem::SetDefaultBackend(engine::AudioBackendKind::Null);
        MoravelApp::SetConfigFile(commandLine.configFile);
        engine::Application::RunStartupHooks();
        engine::FrameLoop::ResetClock();
        engine::Scene scene;
        engine::FrameLoop loop(scene);
        if (graphics_) scene.System<engine::RenderSystem>();
        scene.System<engine::AssetSystem>().SetLockstep(true);
        engine::DecalProjector::SetLockstep(true);
        engine::Scene::RegisterScene(kScene, MainScene::Build);
        if (!scene.LoadSceneNow(kScene)) failure_ = "the main scene did not load";
        // One allowance for the whole run, not one per level: 3 levels give 1800 s of game time,
        // and a slow level may use what quick ones left.
        const double budget = kLevelBudgetSeconds * options_.levels;
        while (failure_.empty() && levelsPlayed_ < options_.levels) {
            // Input goes in before the frame that reads it; what Observe queues after this frame
            // is first sent on the next pass.
            gesture_.Tick(scene.System<engine::InputSystem>());
            RunFrame(loop);
            Observe();
            if (failure_.empty() && clock_ > budget)
                failure_ = "the levels took over " + std::to_string(static_cast<int>(budget)) + " s of game time";
        }
        // A stall's picture is drawn on one more frame.
        if (!pendingShot_.empty()) RunFrame(loop);
    }
    engine::Log::RemoveSink(sink);
    // Logged errors do not stop the loop; they fail the run only here, and an earlier reason is
    // kept.
    if (failure_.empty() && !errors_.empty()) failure_ = "errors were logged";
    return failure_.empty();
}

void SelfPlay::RunFrame(engine::FrameLoop& loop) {
    // Only the photographed frames are drawn: the others would cost a software renderer the run.
    const bool shoot = graphics_ && !pendingShot_.empty();
    if (graphics_) graphics_->backend().SetWantsFrames(shoot);
    const double waited = LockstepWaitSeconds();
    const double cpuStart = ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    loop.RunFrame(kFrameSeconds);
    if (options_.onFrame) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The waits during this frame are taken off the wall time: 10 ms with 4 ms of waiting is
        // reported as 6 ms. StepName still describes the scene as it stood before this frame,
        // since view_ is updated later, in Observe.
        options_.onFrame(seconds - (LockstepWaitSeconds() - waited), ThreadCpuSeconds() - cpuStart, StepName());
    }
    clock_ += kFrameSeconds;
    if (shoot)
        graphics_->WriteScreenshot((std::filesystem::path(options_.screenshotDir) / (pendingShot_ + ".png")).string());
    pendingShot_.clear();
}

// TrackLevel goes before the stall check so that a finished level is counted first. Once stalled,
// no strategy is picked, so no other moment can replace the stall's pending picture.
void SelfPlay::Observe() {
    view_.Update();
    pastStartUp_ = pastStartUp_ || view_.screen() != TypeScreen::NONE;
    TrackLevel();
    if (Stalled()) return;
    PickStrategy();
    // A hand waits for the last screen to fade before it reaches for the new one.
    if (!playing_ || view_.screenFrames() < kScreenFadeFrames) return;
    playing_->Tick(view_, gesture_);
    // The moment is the strategy's first gesture: by then what it plays on has settled.
    if (!dueMoment_.empty() && gesture_.busy()) {
        Moment(dueMoment_);
        dueMoment_.clear();
    }
}

// While the ad shows, next stays null: the gesture under way is cancelled, and the strategy that
// takes over after the ad is reset and starts afresh.
void SelfPlay::PickStrategy() {
    Strategy* next = nullptr;
    if (!view_.adShowing())
        for (const auto& strategy : strategies_)
            if (strategy->Plays(view_)) {
                next = strategy.get();
                break;
            }
    if (next == playing_) return;
    // A drag meant for the old step must not run on into the new one.
    gesture_.Cancel();
    playing_ = next;
    if (!playing_) return;
    playing_->Reset();
    std::string moment = "level" + std::to_string(view_.level()) + "-" + playing_->name();
    for (char& c : moment)
        if (c == ' ') c = '-';
    // A strategy that takes over again in its level (the finish, screen after screen) keeps the
    // picture of its first turn.
    if (std::find(moments_.begin(), moments_.end(), moment) == moments_.end()) dueMoment_ = std::move(moment);
}

void SelfPlay::TrackLevel() {
    if (view_.level() <= 0) return;
    if (current_.level == 0) {
        current_.level = view_.level();
        levelGlobal_ = view_.globalLevel();
        levelStart_ = clock_;
    }
    // heap() is empty outside a choice, so the line gathers names over the frames instead of
    // copying the latest reading.
    current_.heap.insert(view_.heap().begin(), view_.heap().end());
    if (view_.setName() != "none") current_.set = view_.setName();
    if (!view_.variant().empty()) current_.variants.insert(view_.variant());
    // The level counter also falls back to 1 when a complete collection starts over, while a
    // level is being set up, not played: the global level counts the levels.
    if (view_.globalLevel() == levelGlobal_) {
        // If the level drops from 12 to 1 while the global count stands still, the open line is
        // relabelled 1 and nothing is counted.
        if (view_.level() < current_.level) current_.level = view_.level();
        return;
    }
    current_.seconds = clock_ - levelStart_;
    ++levelsPlayed_;
    if (options_.keepLines) lines_.push_back(current_);
    engine::Log::Info("[SelfPlay] " + current_.Text());
    if (levelsPlayed_ == 1) CheckSetRoute();
    if (options_.onLevel) options_.onLevel(current_);
    current_ = LevelLine{};
    current_.level = view_.level();
    levelGlobal_ = view_.globalLevel();
    levelStart_ = clock_;
}

// Called once, for the first level counted. With set type A, a heap of only A passes, A and B
// together fail, and an empty heap is not judged.
void SelfPlay::CheckSetRoute() {
    if (options_.setType.empty()) return;
    // Without a choice step no set is chosen, and the route cannot show.
    if (current_.set != "none" && current_.set != options_.setType)
        failure_ = "the set route to " + options_.setType + " opened " + current_.set + " at level " +
                   std::to_string(current_.level);
    else if (!current_.heap.empty() && current_.heap != std::set<std::string>{options_.setType})
        failure_ = "the set route to " + options_.setType + " offered other eggs: " + current_.Text();
}

std::string SelfPlay::StepName() const {
    if (view_.screen() == TypeScreen::NONE) return pastStartUp_ ? "between screens" : "start-up";
    std::string name = TypeScreenName(view_.screen());
    if (!view_.variant().empty()) name += " (" + view_.variant() + ")";
    return name;
}

bool SelfPlay::Stalled() {
    // A change of level, phase, screen or variant counts as progress and restarts the timer. The
    // first key always differs from the empty progressKey_ because of its slashes. A loop that
    // keeps changing the key is ended only by Run's budget.
    const std::string key = std::to_string(view_.level()) + "/" + std::to_string(view_.phaseId()) + "/" +
                            TypeScreenName(view_.screen()) + "/" + view_.variant();
    if (key != progressKey_) {
        progressKey_ = key;
        progressAt_ = clock_;
        return false;
    }
    if (clock_ - progressAt_ < kStallSeconds) return false;
    failure_ = "no progress in " + StepName() + " for 60 s of game time, level " + std::to_string(view_.level());
    Moment("stall");
    return true;
}

// One picture can wait at a time: a second name before the next frame would replace the first,
// though both stay in moments_.
void SelfPlay::Moment(const std::string& name) {
    moments_.push_back(name);
    pendingShot_ = name;
}

} // namespace selfplay
