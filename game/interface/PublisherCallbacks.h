#pragma once

#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"

// Calls the publisher package's close callbacks at the start of the next frame, as ads closing
// on their own would, never inside the call that showed the ad. They go with the scene.
class PublisherCallbacks : public engine::EngineSystem {
public:
    void Post(std::function<void()> callback);
    void BeforeFrame() override;

private:
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};
