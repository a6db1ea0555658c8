#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

namespace engine {

struct WindowOptions {
    std::string title = "Toy Eggs";
    // Window points; the drawable may have more pixels on high-DPI screens.
    int width = 540;
    int height = 960;
    // No display: SDL's offscreen driver on EGL, for screenshots and benchmarks.
    bool offscreen = false;
    bool vsync = true;
    // Tried first; the context is made without multisampling when the driver refuses it.
    int multisamples = 4;
};

// An SDL window with a current OpenGL 3.3 core context. Events go to the listeners in the
// order they were added; closing the window asks the application to quit, and resizing sets
// the Screen size to the drawable's pixels.
class Window {
public:
    // Null, with the reason, when the video system, the window or the context fails, or when a
    // visible window is asked for and there is no display to show it on.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The open window, or null (headless runs without screenshots have none).
    static Window* Current() { return current_; }

    using EventListener = std::function<void(const SDL_Event&)>;
    // Returns a token for RemoveEventListener.
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int token);

    void PollEvents();
    void SwapBuffers();

    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    // Drawable pixels per window point, for turning mouse points into pixels.
    float pixelScale() const { return pixelScale_; }
    bool vsync() const { return vsync_; }
    SDL_Window* handle() const { return window_; }
    SDL_GLContext context() const { return context_; }

private:
    Window() = default;
    void UpdateDrawableSize();

    static inline Window* current_ = nullptr;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool vsync_ = false;
    int drawableWidth_ = 0, drawableHeight_ = 0;
    float pixelScale_ = 1;
    struct Listener {
        int token;
        EventListener callback;
    };
    std::vector<Listener> listeners_;
    int nextToken_ = 1;
};

} // namespace engine
