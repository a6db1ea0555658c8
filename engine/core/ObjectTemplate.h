#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// An object template: a named builder that creates a fresh hierarchy at the scene root. The
// scene runs it inside a construction scope, so no hook runs until it is whole.
struct ObjectTemplate {
    std::string name;
    std::function<GameObject&()> build;
    // The builder makes the same hierarchy every time, from nothing that changes, and starts
    // nothing: the scene may build the next instance ahead, in a frame with time to spare
    // (Scene::KeepSpare). Templates that keep spares are told apart by name.
    bool keepsSpare = false;

    explicit operator bool() const { return static_cast<bool>(build); }
};

} // namespace engine
