#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/app/OverlayInputGate.h"
#include "engine/event/Event.h"
#include "engine/log/Log.h"

namespace engine {

class ImGuiLayer;

// One captured log line. Lines logged off the main thread (asset workers) carry frame -1 and
// realtime -1: the frame clock belongs to the main thread.
struct ConsoleLine {
    LogLevel level = LogLevel::Info;
    long long frame = 0;
    double realtime = 0;
    std::string text;
};

// The in-game log console. It keeps the latest log lines from the moment it exists, shows them
// on demand over the game (the bottom half of the window, above the game's UI) and takes the
// input aimed at it. The game decides when to show it; it has no key of its own. Without
// graphics (headless, or before InitGraphics) it keeps its lines and state and draws nothing.
class DebugConsole {
public:
    static constexpr size_t kDefaultCapacity = 2000;
    // Longer lines are cut (at a character boundary) so one huge message cannot hog the buffer.
    static constexpr size_t kMaxLineBytes = 4096;

    // The process's console; it starts capturing before main.
    static DebugConsole& Instance();

    explicit DebugConsole(size_t capacity = kDefaultCapacity);
    ~DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    void Show();
    void Hide();
    bool IsVisible() const { return visible_; }
    // Raised with the new visibility, only when it changes.
    Event<bool> OnVisibilityChanged;

    // The lines kept, oldest first, and how many older ones were dropped to make room.
    size_t lineCount() const;
    size_t capacity() const { return capacity_; }
    size_t droppedCount() const;
    void Clear();
    // Visits kept lines, oldest first; with `shownOnly`, those the filters let through. The
    // visitor must not log.
    void ForEachLine(const std::function<void(const ConsoleLine&)>& visit, bool shownOnly = false) const;

    void SetLevelShown(LogLevel level, bool shown);
    bool IsLevelShown(LogLevel level) const { return levelShown_[static_cast<size_t>(level)]; }
    // Lines containing it, ignoring ASCII case; empty shows all.
    void SetTextFilter(std::string_view text) { textFilter_ = text; }
    const std::string& textFilter() const { return textFilter_; }
    bool Passes(const ConsoleLine& line) const;
    // The shown lines, one per row as "frame realtime Level: text", for the clipboard.
    std::string ShownText() const;

    bool autoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool on) { autoScroll_ = on; }

    // On the window's current GL 3.3 context; false (error logged) when ImGui cannot start.
    bool InitGraphics(SDL_Window* window, SDL_GLContext context);
    // Before the context goes.
    void ShutdownGraphics();
    bool hasGraphics() const { return layer_ != nullptr; }
    // Every SDL event, before the game sees it; true when the console took it and the game
    // should not act on it.
    bool ProcessEvent(const SDL_Event& event);
    // After the game's frame and UI are drawn, into the bound (screen) framebuffer.
    void DrawOverlay();

private:
    void Capture(LogLevel level, std::string_view message);
    const ConsoleLine& LineAt(size_t index) const;
    OverlayInputGate::Area ConsoleArea() const;
    void UpdateGate();
    // Returns whether the close button was pressed.
    bool DrawWindow();
    void DrawToolbar();
    void DrawLines();

    const size_t capacity_;
    const std::thread::id mainThread_;
    int sink_ = 0;

    // The ring of lines; sinks may run on worker threads.
    mutable std::mutex mutex_;
    std::vector<ConsoleLine> lines_;
    size_t oldest_ = 0;
    size_t dropped_ = 0;
    // Each slot's wrapped height at measuredWidth_ (negative: not measured yet), so lines out of
    // view are stepped over instead of laid out every frame.
    std::vector<float> heights_;
    float measuredWidth_ = 0;

    bool visible_ = false;
    std::array<bool, 3> levelShown_ = {true, true, true};
    std::string textFilter_;
    bool autoScroll_ = true;

    std::unique_ptr<ImGuiLayer> layer_;
    OverlayInputGate gate_;
};

} // namespace engine
