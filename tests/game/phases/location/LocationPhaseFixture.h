#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/GameStash.h"
#include "game/core/LevelPhase.h"
#include "game/interface/LocationPhaseScreen.h"
#include "game/interface/LocationTutorialScreen.h"
#include "game/interface/TutorialsScreen.h"
#include "game/phases/location/Location.h"
#include "game/phases/location/LocationModel.h"
#include "game/phases/location/LocationPhase.h"
#include "game/phases/location/LocationSpot.h"
#include "game/phases/location/ObjectDragger.h"
#include "tests/game/interface/ScreenCanvas.h"
#include "tests/game/phases/assembly/ToyFixture.h"
#include "tests/game/support/WorldPointer.h"

namespace locationtest {

// What the room step finds in the main scene (the screen manager with the tutorial host, its
// room overlay and the room HUD with its next button; the camera rig at (0, 0, -10) looking
// along +Z) and the phase template as content builds it: the stand at (0, -3, -1), the room
// made at (10, 0, 0) and slid to the origin. The room "Beach room" has a wall whose face is
// the plane z = 0 and three places, place i at (3i - 3, 2, 0): magnet centre on the wall,
// link point 0.5 in front of it, aim point 0.6 above that, a marker body, and an animator with
// "hide" and "show" on the place. A second look ("shelf props") is of the ShelfOpen style.
// The stashed toy is a 3-part toy with a LocationModel and a sphere of radius 0.5 on its root.
struct RoomOptions {
    int places = 3;
    // Places switched off in the template.
    std::vector<int> inactive;
};
struct ToyOptions {
    bool sphere = true;
    bool locationModel = true;
};

class LocationPhaseFixture : public toytest::ToyFixture, protected gametest::WorldPointer {
protected:
    static constexpr engine::Vector3 kStand{0, -3, -1};
    static constexpr engine::Vector3 kSpawn{10, 0, 0};
    static constexpr int kPlaces = 3;

    LocationPhaseFixture();
    ~LocationPhaseFixture() override;

    static std::shared_ptr<engine::ObjectTemplate> RoomTemplate(const std::string& name, RoomOptions options = {});
    // A finished toy as a capsule hands it over, with a collider on part 0 that the step must switch off.
    toytest::Toy BuildRoomToy(const std::string& name = "toy", ToyOptions options = {});
    void StashToy(ToyOptions options = {});
    void ChooseSet(ModelSetType type);
    // Instantiated, initialised, its completion counted (and `onComplete` called), played.
    LocationPhase& StartPhase(const std::function<void(LocationPhase&)>& edit = {});
    // Past the move to the stand and the room's slide.
    void Settle() { world.StepSeconds(0.7); }

    // The drag target the pointer gives over the room's wall, as the dragger computes it.
    engine::Vector3 DragTarget() const;
    // Enough frames for at least two physics steps.
    void Physics() { world.StepSeconds(0.05); }
    // Grips the toy on its stand and drags it to `target` on the wall.
    void GripAndDragTo(engine::Vector3 target);
    // Drags the toy from its stand onto place i and lets go; the landing is left running.
    void ReleaseOver(int i);
    // The same, past the landing.
    void LandOn(int i) {
        ReleaseOver(i);
        world.StepSeconds(0.2);
    }

    LocationSpot& place(int i) const;
    static engine::Vector3 Centre(int i) { return {3.0f * static_cast<float>(i) - 3, 2, 0}; }
    Location& room() const { return *GameStash::location; }
    LocationModel& toyModel() const { return *toy.model->gameObject().GetComponent<LocationModel>(); }
    bool NextShown() const { return hud->IsButtonShow(); }
    bool OverlayShown() const;
    static bool SameRotation(engine::Quaternion a, engine::Quaternion b) {
        return std::abs(engine::Quaternion::Dot(a, b)) > 1 - 2e-7f;
    }
    static bool Near(engine::Vector3 a, engine::Vector3 b, float within = 1e-4f) {
        return engine::Vector3::Distance(a, b) <= within;
    }
    static bool Trigger(engine::Animator& animator, const char* name) { return animator.GetBool(name); }

    // What the toy raised, with the game time of the last of each.
    struct Heard {
        int inAim = 0, aimExit = 0, placed = 0, returned = 0, gripped = 0;
        double placedAt = -1, returnedAt = -1, aimExitAt = -1, inAimAt = -1;
        LocationSpot* lastAim = nullptr;
        LocationSpot* lastExit = nullptr;
        // The dragger's hover state when the exit was raised.
        bool exitWhileHovering = false;
    };
    void Listen();
    // Steps frames for `seconds`, taking each "jumpDown" of the toy with its frame's time.
    void StepWatchingJumps(double seconds);

    gametest::ScreenCanvas ui;
    Heard heard;
    std::vector<double> jumpsAt;
    UI::TutorialsScreen* tutorials = nullptr;
    LocationTutorialScreen* overlay = nullptr;
    UI::LocationPhaseScreen* hud = nullptr;

    toytest::Toy toy;
    engine::Ref<LocationPhase> phase;
    ObjectDragger* dragger = nullptr;
    engine::ParticleSystem* poof = nullptr;
    engine::ParticleSystem* select = nullptr;
    engine::ParticleSystem* stars = nullptr;
    LinkLevelPhase record;
    int completions = 0;
    std::function<void()> onComplete;
    // Rows of the phase template: Beach and the default Monsters.
    std::vector<LocationItem> rows;
};

} // namespace locationtest
