#include "engine/render/RenderResource.h"

#include <atomic>

#include "engine/render/RenderBackend.h"

namespace engine {
namespace {

// Atomic: the asset loader makes textures on its own thread.
uint64_t NextResourceId() {
    static std::atomic<uint64_t> next{0};
    return ++next;
}

} // namespace

RenderResource::RenderResource() : resourceId_(NextResourceId()) {}

RenderResource::RenderResource(const RenderResource&) : resourceId_(NextResourceId()) {}

RenderResource::~RenderResource() { RenderBackend::Released(resourceId_); }

} // namespace engine
