/*
 * Opens the SDL window and its OpenGL context, keeps the Screen size in step with it and hands
 * events to listeners. Open fills in a Window piece by piece, and on a failure after that object
 * exists, its destructor undoes the steps already taken. UpdateDrawableSize runs once at opening
 * and again from PollEvents when the size changes.
 */
#include "engine/app/Window.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/log/Format.h"

namespace engine {
namespace {

SDL_GLContext CreateContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context) SDL_GL_MakeCurrent(window, context);
    return context;
}

// SDL reads these attributes when it creates the window and the context, so they have to be set
// before both.
void RequestContext(int multisamples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisamples > 0 ? multisamples : 0);
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (current_) {
        error = "a window is already open";
        return nullptr;
    }
    // The driver is chosen when the video subsystem starts, so the hint comes first. Override
    // priority beats the SDL_VIDEODRIVER environment variable, and the reset keeps an earlier
    // offscreen run from deciding for a visible window.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = Format("SDL video did not start: {0}", SDL_GetError());
        return nullptr;
    }
    // Made only once SDL video has started, because the destructor calls SDL_QuitSubSystem and the
    // two calls must balance.
    std::unique_ptr<Window> window(new Window());
    current_ = window.get();
    // SDL falls back to drawing nowhere when it finds no display; a window there would run unseen.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options.offscreen && (driver == "offscreen" || driver == "dummy")) {
        error = Format("no display to open the window on (SDL's video driver is \"{0}\"); set DISPLAY or "
                       "WAYLAND_DISPLAY, or run with --headless",
                       driver);
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    // Multisampled first; a driver that cannot gives a plain context instead.
    for (int samples : {options.multisamples, 0}) {
        // With 4 multisamples the passes ask for 4 and then 0; with 0 the first pass is also the
        // last.
        RequestContext(samples);
        window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.width, options.height, flags);
        if (!window->window_) break;
        window->context_ = CreateContext(window->window_);
        if (window->context_ || samples == 0) break;
        // The window's pixel format was chosen with the multisample request, so the retry needs a
        // new window. Clearing the pointer keeps the destructor from destroying the old one again.
        SDL_DestroyWindow(window->window_);
        window->window_ = nullptr;
    }
    if (!window->window_) {
        error = Format("no window: {0}", SDL_GetError());
        return nullptr;
    }
    if (!window->context_) {
        error = Format("no OpenGL 3.3 core context: {0}", SDL_GetError());
        return nullptr;
    }
    // Needs the context to be current. vsync_ records what the driver accepted, so it stays false
    // when the request is refused.
    window->vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window->window_), &dpi, nullptr, nullptr) == 0 && dpi > 0)
        Screen::SetDpi(dpi);
    window->UpdateDrawableSize();
    return window;
}

Window::~Window() {
    // The context goes before its window, and the video subsystem last; either handle may be null
    // after a failed Open.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (current_ == this) current_ = nullptr;
}

int Window::AddEventListener(EventListener listener) {
    listeners_.push_back({nextToken_, std::move(listener)});
    return nextToken_++;
}

void Window::RemoveEventListener(int token) {
    std::erase_if(listeners_, [token](const Listener& l) { return l.token == token; });
}

void Window::UpdateDrawableSize() {
    int points = 0, ignored = 0;
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    SDL_GetWindowSize(window_, &points, &ignored);
    // For example, a drawable 1080 pixels wide in a 540-point window gives 2. A width of 0 points
    // falls back to 1 instead of dividing by zero.
    pixelScale_ = points > 0 ? static_cast<float>(drawableWidth_) / static_cast<float>(points) : 1.0f;
    Screen::SetSize(drawableWidth_, drawableHeight_);
}

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) Application::Quit();
        // Done before the listeners run, so they already see the new size when they handle this
        // event.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateDrawableSize();
        // By index: a listener may add or remove listeners.
        for (size_t i = 0; i < listeners_.size(); ++i) {
            // Called through a copy, because a listener that adds or removes entries can move or
            // destroy the stored function while it is running.
            EventListener callback = listeners_[i].callback;
            callback(event);
        }
    }
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

} // namespace engine
