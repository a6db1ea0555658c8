/*
 * Brings up a window and its GL backend as one unit, and saves what is on screen as a PNG. Open
 * works in order: window, backend on the window's context, then installation for the renderer. If
 * a step fails, the destructor clears up whatever was already made.
 */
#include "engine/app/GraphicsDevice.h"

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/storage/Files.h"

namespace engine {

std::unique_ptr<GraphicsDevice> GraphicsDevice::Open(const WindowOptions& options, std::string& error) {
    std::unique_ptr<GraphicsDevice> device(new GraphicsDevice());
    device->window_ = Window::Open(options, error);
    if (!device->window_) return nullptr;
    device->backend_ = GlRenderBackend::Create(error);
    if (!device->backend_) return nullptr;
    RenderBackend::Install(device->backend_.get());
    Log::Info(Format("Renderer: {0}, {1}x{2} pixels{3}", device->backend_->deviceName(), device->window_->drawableWidth(),
                     device->window_->drawableHeight(), device->window_->vsync() ? ", vsync" : ""));
    return device;
}

GraphicsDevice::~GraphicsDevice() {
    // Uninstalls only its own backend, so one installed since by someone else stays in place.
    if (backend_ && &RenderBackend::Current() == backend_.get()) RenderBackend::Install(nullptr);
    backend_.reset();
    window_.reset();
}

bool GraphicsDevice::WriteScreenshot(const std::string& path) {
    // Selects the screen rather than a texture target for the read; the previous target is not
    // restored afterwards.
    backend_->SetRenderTarget(nullptr);
    ImageData image;
    if (!backend_->ReadPixels(image)) {
        Log::Error(Format("Screenshot {0}: {1}", path, image.error));
        return false;
    }
    auto png = EncodePng(image);
    if (!png) {
        Log::Error(Format("Screenshot {0}: the frame could not be encoded", path));
        return false;
    }
    if (!Files::WriteBinaryAtomic(path, *png, Files::Folders::MustExist)) return false;
    Log::Info(Format("Screenshot written to {0} ({1}x{2})", path, image.width, image.height));
    return true;
}

} // namespace engine
