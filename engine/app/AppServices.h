#pragma once

#include <memory>

#include "engine/app/CommandLine.h"

namespace engine {

class PreferenceStore;

// What every run sets up before its first scene, and takes down after its last: the data
// folders, the preference store in the persistent one, and the random seed.
class AppServices {
public:
    explicit AppServices(const CommandLine& commandLine);
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

private:
    std::unique_ptr<PreferenceStore> preferences_;
};

} // namespace engine
