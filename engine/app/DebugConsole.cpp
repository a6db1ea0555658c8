/*
 * Keeps recent log lines in a fixed-size ring and, on demand, draws them with ImGui over the lower
 * half of the window. Capture, called by the log on whichever thread logs, fills slots under
 * mutex_; readers take the same lock and walk from oldest_. Filters apply when lines are read, so
 * loosening one brings hidden lines back. SDL events pass through the gate, which decides whether
 * the console takes them, then reach the ImGui layer. Routing and drawing need a successful
 * InitGraphics; capture, filters and visibility do not.
 */
#include "engine/app/DebugConsole.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "engine/app/ImGuiLayer.h"
#include "engine/log/Format.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr std::string_view kCutMark = "...";
constexpr float kBackgroundAlpha = 0.8f;

// Where a line longer than the limit is cut, leaving room for the mark and never inside a
// UTF-8 sequence.
size_t CutPoint(std::string_view text, size_t limit) {
    if (text.size() <= limit) return text.size();
    // A 5000-byte message at limit 4096 starts with cut 4093, so text and mark fill the limit
    // exactly. If byte 4093 lies inside a character, the loop backs up to its first byte and drops
    // it whole. The limit must be at least the mark's size, or the subtraction wraps around.
    size_t cut = limit - kCutMark.size();
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool ContainsIgnoringCase(std::string_view text, std::string_view fragment) {
    auto found = std::search(text.begin(), text.end(), fragment.begin(), fragment.end(),
                             [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
    // Searching an empty line for an empty fragment returns begin, which equals end there and
    // would read as a miss; the second test lets the empty filter match it too.
    return found != text.end() || fragment.empty();
}

// Realtime in seconds; lines from other threads have no stamp.
void FormatStamp(const ConsoleLine& line, char* out, size_t size) {
    if (line.frame < 0) std::snprintf(out, size, "--");
    else std::snprintf(out, size, "%.2f", line.realtime);
}

ImVec4 LevelColor(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return {1.0f, 0.84f, 0.3f, 1.0f};
    case LogLevel::Error: return {1.0f, 0.42f, 0.42f, 1.0f};
    case LogLevel::Info: break;
    }
    return {0.88f, 0.88f, 0.88f, 1.0f};
}

// Started before main, so the lines of start-up are kept too.
[[maybe_unused]] const DebugConsole& startedBeforeMain = DebugConsole::Instance();

} // namespace

DebugConsole& DebugConsole::Instance() {
    static DebugConsole console;
    return console;
}

// At least one slot is kept, since Capture indexes the full ring and takes remainders by
// capacity_. The constructing thread counts as the main thread from here on, so build the console
// there.
DebugConsole::DebugConsole(size_t capacity)
    : capacity_(std::max<size_t>(capacity, 1)), mainThread_(std::this_thread::get_id()) {
    lines_.reserve(capacity_);
    heights_.reserve(capacity_);
    sink_ = Log::AddSink([this](LogLevel level, std::string_view message) { Capture(level, message); });
}

DebugConsole::~DebugConsole() {
    // The log holds its lock while it calls sinks, so none is running once this returns.
    Log::RemoveSink(sink_);
}

// Lines are appended until the ring is full, with oldest_ at 0; after that the oldest slot is
// overwritten. With capacity 3, the fourth line lands in slot 0, oldest_ becomes 1 and the slots
// read 1, 2, 0. Nothing here may log, as that would call back into this sink.
void DebugConsole::Capture(LogLevel level, std::string_view message) {
    bool onMainThread = std::this_thread::get_id() == mainThread_;
    size_t cut = CutPoint(message, kMaxLineBytes);
    std::lock_guard lock(mutex_);
    ConsoleLine* slot = nullptr;
    if (lines_.size() < capacity_) {
        slot = &lines_.emplace_back();
        heights_.push_back(-1);
    } else {
        slot = &lines_[oldest_];
        heights_[oldest_] = -1;
        oldest_ = (oldest_ + 1) % capacity_;
        ++dropped_;
    }
    slot->level = level;
    slot->frame = onMainThread ? Time::frameCount() : -1;
    slot->realtime = onMainThread ? Time::realtimeSinceStartupAsDouble() : -1;
    // Reusing the slot's buffer: once the ring is full, logging allocates only for lines much
    // longer or shorter than the slot's last. Far too large a buffer is let go, or each slot would
    // keep the longest line it ever held.
    const size_t length = cut + (cut < message.size() ? kCutMark.size() : 0);
    if (slot->text.capacity() > 2 * length + 64) std::string().swap(slot->text);
    slot->text.assign(message.substr(0, cut));
    if (cut < message.size()) slot->text.append(kCutMark);
}

// Maps age to slot, 0 being the oldest line. The caller holds mutex_ and passes an index below
// lines_.size(), which also rules out a remainder by zero.
const ConsoleLine& DebugConsole::LineAt(size_t index) const { return lines_[(oldest_ + index) % lines_.size()]; }

size_t DebugConsole::lineCount() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
}

size_t DebugConsole::droppedCount() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

void DebugConsole::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
    heights_.clear();
    // Appending restarts at slot 0, so a leftover oldest_ would make LineAt return the new lines
    // in the wrong order.
    oldest_ = 0;
    dropped_ = 0;
}

// The lock is held for the whole walk, so a visitor that calls Clear, lineCount or droppedCount
// would lock mutex_ twice on one thread.
void DebugConsole::ForEachLine(const std::function<void(const ConsoleLine&)>& visit, bool shownOnly) const {
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < lines_.size(); ++i) {
        const ConsoleLine& line = LineAt(i);
        if (!shownOnly || Passes(line)) visit(line);
    }
}

void DebugConsole::SetLevelShown(LogLevel level, bool shown) { levelShown_[static_cast<size_t>(level)] = shown; }

bool DebugConsole::Passes(const ConsoleLine& line) const {
    return IsLevelShown(line.level) && ContainsIgnoringCase(line.text, textFilter_);
}

std::string DebugConsole::ShownText() const {
    std::string text;
    ForEachLine(
        [&text](const ConsoleLine& line) {
            char stamp[48];
            if (line.frame < 0) std::snprintf(stamp, sizeof stamp, "- -");
            else std::snprintf(stamp, sizeof stamp, "%lld %.3f", line.frame, line.realtime);
            text += stamp;
            text += ' ';
            text += LogLevelName(line.level);
            text += ": ";
            text += line.text;
            text += '\n';
        },
        true);
    return text;
}

void DebugConsole::Show() {
    if (visible_) return;
    // Set before raising, so a handler reads the new state and a Show from inside it returns at
    // once.
    visible_ = true;
    OnVisibilityChanged.Raise(true);
}

void DebugConsole::Hide() {
    if (!visible_) return;
    visible_ = false;
    OnVisibilityChanged.Raise(false);
}

bool DebugConsole::InitGraphics(SDL_Window* window, SDL_GLContext context) {
    // ImGuiLayer::Create refuses while another layer is live, and the assignment below would free
    // the old one only after Create had run.
    ShutdownGraphics();
    std::string error;
    layer_ = ImGuiLayer::Create(window, context, error);
    if (!layer_) {
        Log::Error(Format("Debug console: no overlay ({0}); log lines are still kept", error));
        return false;
    }
    return true;
}

void DebugConsole::ShutdownGraphics() {
    layer_.reset();
    gate_ = OverlayInputGate();
}

OverlayInputGate::Area DebugConsole::ConsoleArea() const {
    float width = layer_->windowWidth();
    float height = layer_->windowHeight();
    float top = std::floor(height * 0.5f);
    return {0, top, width, height - top};
}

void DebugConsole::UpdateGate() {
    if (visible_) gate_.SetArea(ConsoleArea(), layer_->windowWidth(), layer_->windowHeight());
    else gate_.ClearArea();
    gate_.SetTyping(visible_ && layer_->typing());
}

bool DebugConsole::ProcessEvent(const SDL_Event& event) {
    if (!layer_) return false;
    // Refreshed for each event, since the window's size, the visibility or the text focus may have
    // changed since the last one.
    UpdateGate();
    bool taken = gate_.Route(event);
    // Passed on even when hidden, so the layer's record of the pointer and held buttons stays
    // current; visible_ tells it to drop typed text and wheel turns while nothing is drawn.
    layer_->ProcessEvent(event, visible_);
    return taken;
}

void DebugConsole::DrawOverlay() {
    if (!visible_ || !layer_) return;
    layer_->BeginFrame();
    bool closed = DrawWindow();
    layer_->EndFrame();
    // After the frame: a visibility handler may do anything, shutting the overlay down included.
    if (closed) Hide();
}

bool DebugConsole::DrawWindow() {
    OverlayInputGate::Area area = ConsoleArea();
    ImGui::SetNextWindowPos(ImVec2(area.x, area.y));
    ImGui::SetNextWindowSize(ImVec2(area.width, area.height));
    ImGui::SetNextWindowBgAlpha(kBackgroundAlpha);
    constexpr ImGuiWindowFlags kFlags =
        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    bool open = true;
    if (ImGui::Begin("Log", &open, kFlags)) {
        DrawToolbar();
        DrawLines();
    }
    ImGui::End();
    return !open;
}

void DebugConsole::DrawToolbar() {
    static constexpr const char* kLevelLabels[] = {"Info", "Warnings", "Errors"};
    for (size_t i = 0; i < levelShown_.size(); ++i) {
        if (i > 0) ImGui::SameLine();
        ImGui::Checkbox(kLevelLabels[i], &levelShown_[i]);
    }
    ImGui::SameLine();
    ImGui::Checkbox("Auto-scroll", &autoScroll_);

    const ImGuiStyle& style = ImGui::GetStyle();
    // Room for two buttons: padding on both sides of each, plus the gaps before Clear and before
    // Copy. Passed as a negative width, it ends the filter box that far from the right edge.
    float buttons = ImGui::CalcTextSize("Clear").x + ImGui::CalcTextSize("Copy").x + style.FramePadding.x * 4 +
                    style.ItemSpacing.x * 2;
    ImGui::SetNextItemWidth(-buttons);
    ImGui::InputTextWithHint("##filter", "Filter", &textFilter_);
    ImGui::SameLine();
    // DrawLines has not locked mutex_ yet, so Clear here and ShownText below can take it.
    if (ImGui::Button("Clear")) Clear();
    ImGui::SameLine();
    if (ImGui::Button("Copy")) ImGui::SetClipboardText(ShownText().c_str());
    ImGui::Separator();
}

void DebugConsole::DrawLines() {
    ImGui::BeginChild("lines");
    ImGuiWindow& window = *ImGui::GetCurrentWindow();
    // Texts start in a column after the stamps and wrap at the window's edge, as ImGui wraps them.
    float column = ImGui::CalcTextSize("0000.00").x + ImGui::GetStyle().ItemSpacing.x;
    float wrapWidth = std::max(window.WorkRect.Max.x - (window.Pos.x + column), 1.0f);
    float top = ImGui::GetScrollY();
    float bottom = top + ImGui::GetWindowHeight();
    {
        std::lock_guard lock(mutex_);
        if (wrapWidth != measuredWidth_) {
            std::fill(heights_.begin(), heights_.end(), -1.0f);
            measuredWidth_ = wrapWidth;
        }
        char stamp[32];
        for (size_t i = 0; i < lines_.size(); ++i) {
            size_t slot = (oldest_ + i) % lines_.size();
            const ConsoleLine& line = lines_[slot];
            if (!Passes(line)) continue;
            float& height = heights_[slot];
            // Measured once per line and wrap width, even for lines out of view, because the blank
            // that stands in for them needs the height.
            if (height < 0) height = ImGui::CalcTextSize(line.text.data(), line.text.data() + line.text.size(), false, wrapWidth).y;
            float y = ImGui::GetCursorPosY();
            // With the view spanning 400 to 900, a line at 380 that is 15 tall ends at 395 and
            // becomes a blank of equal height; one at 390 ends at 405 and is drawn. The blanks
            // keep later lines and the scroll range in place.
            if (y + height < top || y > bottom) {
                ImGui::Dummy(ImVec2(0, height));
                continue;
            }
            FormatStamp(line, stamp, sizeof stamp);
            ImGui::TextDisabled("%s", stamp);
            ImGui::SameLine(column);
            ImGui::PushStyleColor(ImGuiCol_Text, LevelColor(line.level));
            ImGui::PushTextWrapPos(0.0f);
            ImGui::TextUnformatted(line.text.data(), line.text.data() + line.text.size());
            ImGui::PopTextWrapPos();
            ImGui::PopStyleColor();
        }
    }
    // A finger drags the lines, as on a phone; the scrollbar and the wheel work as well. A press
    // on the lines (not on a widget) holds the window's move id, which this window never uses.
    if (ImGui::GetActiveID() == ImGui::GetCurrentWindow()->MoveId && ImGui::IsMouseDragging(ImGuiMouseButton_Left))
        ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
    else if (autoScroll_ && ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
        ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
}

} // namespace engine
