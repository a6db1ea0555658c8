#include "engine/render/RenderBackend.h"

#include "engine/render/NullRenderBackend.h"

namespace engine {
namespace {

RenderBackend*& Installed() {
    static RenderBackend* installed = nullptr;
    return installed;
}

RenderBackend& DefaultBackend() {
    // Never destroyed: resources released during static destruction still reach it.
    static auto* backend = new NullRenderBackend();
    return *backend;
}

} // namespace

RenderBackend& RenderBackend::Current() {
    RenderBackend* installed = Installed();
    return installed ? *installed : DefaultBackend();
}

void RenderBackend::Install(RenderBackend* backend) { Installed() = backend; }

} // namespace engine
