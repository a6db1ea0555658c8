#pragma once

#include <memory>
#include <string>

#include "engine/app/Window.h"

namespace engine {

class GlRenderBackend;

// A window and the GL render backend installed on its context, for as long as it lives;
// taking it down uninstalls the backend before the context goes.
class GraphicsDevice {
public:
    // Null, with the reason, when no OpenGL 3.3 window or context can be had.
    static std::unique_ptr<GraphicsDevice> Open(const WindowOptions& options, std::string& error);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    Window& window() { return *window_; }
    GlRenderBackend& backend() { return *backend_; }
    // Writes what the screen shows now as a PNG, right side up, to a new or regular file in an
    // existing folder; false (error logged) on failure.
    bool WriteScreenshot(const std::string& path);

private:
    GraphicsDevice() = default;

    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderBackend> backend_;
};

} // namespace engine
