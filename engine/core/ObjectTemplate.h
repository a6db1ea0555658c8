#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/BuildSteps.h"

namespace engine {

class GameObject;

// An object template: a named builder that creates a fresh hierarchy at the scene root. The
// scene runs it inside a construction scope, so no hook runs until it is whole.
struct ObjectTemplate {
    ObjectTemplate() = default;
    ObjectTemplate(std::string name, std::function<GameObject&()> build, bool keepsSpare = false)
        : name(std::move(name)), build(std::move(build)), keepsSpare(keepsSpare) {}

    std::string name;
    std::function<GameObject&()> build;
    // The builder makes the same hierarchy every time, from nothing that changes, and starts
    // nothing: the scene may build the next instance ahead, in a frame with time to spare
    // (Scene::KeepSpare). Templates that keep spares are told apart by name.
    bool keepsSpare = false;
    // The same builder in steps, when it has them: a spare is then built a step a frame.
    std::function<BuildSteps()> buildInSteps;

    // A template whose builder comes in steps; `build` runs them all.
    static ObjectTemplate InSteps(std::string name, std::function<BuildSteps()> steps, bool keepsSpare) {
        ObjectTemplate made(std::move(name), [steps]() -> GameObject& { return steps().Finish(); }, keepsSpare);
        made.buildInSteps = std::move(steps);
        return made;
    }

    explicit operator bool() const { return static_cast<bool>(build); }
};

} // namespace engine
