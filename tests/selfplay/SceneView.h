#pragma once

#include <optional>
#include <set>
#include <string>
#include <typeinfo>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/interface/TypeScreen.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Transform;
} // namespace engine

namespace selfplay {

// What the driver reads of the running scene each frame, never writing to it: the screen shown,
// the level step and the variant it runs, and where things are on the screen (pixels from the
// bottom-left, through the main camera or the canvas).
class SceneView {
public:
    // Read once a frame, after the frame ran.
    void Update();

    TypeScreen screen() const { return screen_; }
    // Frames the current screen has been up; the one before may still be fading out.
    int screenFrames() const { return screenFrames_; }
    // The index of the running step in the level's definition; -1 before the first.
    int phaseId() const { return phaseId_; }
    // The class of the themed variant the running foil, crash or capsule step hosts, else empty.
    const std::string& variant() const { return variant_; }
    // Frames the main camera has held still.
    int stillFrames() const { return stillFrames_; }
    bool cameraSettled() const { return stillFrames_ >= kSettledFrames; }
    // The fake rewarded ad is on screen.
    bool adShowing() const { return adShowing_; }
    int level() const { return level_; }
    // Rises by one a level played, also where the collection's restart sets the level back to 1.
    int globalLevel() const { return globalLevel_; }
    // The chosen set's type name, "none" while no set is chosen.
    std::string setName() const;
    // The set type names of the eggs in the running choice's heap; empty while no choice runs.
    const std::set<std::string>& heap() const { return heap_; }
    float width() const;
    float height() const;
    engine::Vector2 middle() const { return {width() / 2, height() / 2}; }

    static engine::Vector2 Project(engine::Vector3 world);
    static engine::Vector2 Project(const engine::Transform& transform);
    // The active renderers under `object` as one box; none when it has none.
    static std::optional<engine::Bounds> BoundsOf(const engine::GameObject& object);
    static engine::Vector2 Middle(const engine::Button& button);
    // Shown, pressable and at full size.
    static bool Pressable(const engine::Button* button);
    // A class's own name, without its namespace.
    static std::string ClassName(const std::type_info& type);

    static constexpr int kSettledFrames = 6;

private:
    TypeScreen screen_ = TypeScreen::NONE;
    int screenFrames_ = 0;
    int phaseId_ = -1;
    int level_ = 0;
    int globalLevel_ = 0;
    std::string variant_;
    std::set<std::string> heap_;
    bool adShowing_ = false;
    int stillFrames_ = 0;
    std::optional<engine::Vector3> cameraPosition_;
    std::optional<engine::Vector3> cameraForward_;
};

} // namespace selfplay
