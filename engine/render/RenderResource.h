#pragma once

#include <cstdint>

namespace engine {

// Something the GPU keeps a copy of (mesh, texture, shader). The installed render backend
// keys its copy by resourceId() and refreshes it when version() moves on; destroying the
// resource drops the copy.
class RenderResource {
public:
    RenderResource();
    // A copy is a new resource with its own GPU copy.
    RenderResource(const RenderResource&);
    RenderResource& operator=(const RenderResource&) { Touch(); return *this; }
    virtual ~RenderResource();

    uint64_t resourceId() const { return resourceId_; }
    uint64_t version() const { return version_; }

protected:
    void Touch() { ++version_; }

private:
    uint64_t resourceId_;
    uint64_t version_ = 1;
};

} // namespace engine
