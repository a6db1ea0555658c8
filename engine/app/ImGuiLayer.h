#pragma once

#include <memory>
#include <string>

#include <SDL2/SDL.h>

namespace engine {

// Dear ImGui on an SDL window's OpenGL 3.3 context, for debug overlays: one at a time, drawn
// over whatever the frame already holds. ImGui's pointer follows the events it is handed (not
// SDL's polled mouse), so it works the same in a focused window, on a touch screen and offscreen.
class ImGuiLayer {
public:
    // Null, with the reason, when another layer is live or ImGui's backends do not start.
    static std::unique_ptr<ImGuiLayer> Create(SDL_Window* window, SDL_GLContext context, std::string& error);
    // Call with the context still current; without it only the CPU side is released.
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Text and wheel events are dropped while `drawing` is false: nothing would consume them.
    void ProcessEvent(const SDL_Event& event, bool drawing);
    // Between the two, build windows with ImGui calls; EndFrame draws them into the bound
    // framebuffer, leaving the GL state as it found it.
    void BeginFrame();
    void EndFrame();

    // Whether an ImGui text field has the keyboard.
    bool typing() const;
    // The window's size in points, the units of SDL's mouse positions and of ImGui's layout.
    float windowWidth() const;
    float windowHeight() const;
    // Text height in points.
    float fontSize() const { return fontSize_; }

private:
    ImGuiLayer() = default;
    bool LoadFont(std::string& error);
    void TrackPointer(const SDL_Event& event);

    static inline bool live_ = false;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool platformStarted_ = false, rendererStarted_ = false;
    float fontSize_ = 0;
    // ImGui's mouse, from the events: position (unknown while off the window) and buttons
    // held, or pressed since the last frame so a click shorter than a frame still counts.
    float pointerX_ = 0, pointerY_ = 0;
    bool pointerKnown_ = false;
    bool held_[3] = {}, pressed_[3] = {};
};

} // namespace engine
