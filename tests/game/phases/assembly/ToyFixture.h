#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/device/RecordingHapticsBackend.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/render/Mesh.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/assembly/LinkModelPartProjection.h"
#include "tests/game/interface/SoundFixture.h"

namespace toytest {

// One toy as a template builds it: a body (under an animator) holding three slots, and three
// loose parts chained by sockets, part 0 holding part 1 and part 1 holding part 2. Slot i sits
// at (2i, 0, 0) from the toy; the parts lie under a holder scaled (2, 1, 0.5), part i at
// (2i, -3, 0). Every mesh is a cube of half-size 0.25, so the bounds centres are exact.
struct Toy {
    static constexpr int kParts = 3;

    LinkModel* model = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* holder = nullptr;
    std::array<LinkModelPart*, kParts> parts{};
    std::array<LinkModelPartProjection*, kParts> slots{};
    // aims[i]: where part i + 1 waits on part i.
    std::array<engine::Transform*, kParts - 1> aims{};

    LinkModelPart& part(int i) const { return *parts[static_cast<size_t>(i)]; }
    LinkModelPartProjection& slot(int i) const { return *slots[static_cast<size_t>(i)]; }
};

// What to break in a toy before it is created.
using ToyEdit = std::function<void(Toy&)>;

// Sound with a "place" and a "shake" clip, haptics switched on and recorded, the "choose"
// layer named, and a clock past the shake sound's throttle.
class ToyFixture : public soundtest::SoundFixture {
protected:
    static constexpr engine::Vector3 kHolderScale{2, 1, 0.5f};

    ToyFixture();
    ~ToyFixture() override;

    // Built in one construction scope; `edit` runs before the scope closes.
    Toy BuildToy(const std::string& name = "toy", engine::Vector3 at = {}, const ToyEdit& edit = {});
    static engine::Vector3 SlotCentre(const Toy& toy, int i);
    // Puts the part so that its bounds centre is `offset` from its slot's.
    static void PlaceNearSlot(const Toy& toy, int i, engine::Vector3 offset = {});
    // Places part i on its slot and releases it, as the linker does on pointer up.
    static bool Release(const Toy& toy, int i, engine::Vector3 offset = {});

    // Steps until `done` holds or `limit` seconds of game time passed; the game time it took.
    double StepUntil(const std::function<bool()>& done, double limit = 2.0);
    int Haptics() const { return static_cast<int>(haptics.played().size()); }
    bool Triggered(const Toy& toy, const char* trigger) const { return toy.animator->GetBool(trigger); }

    engine::RecordingHapticsBackend& haptics;
    std::shared_ptr<engine::AudioClip> placeClip;
    std::shared_ptr<engine::AudioClip> shakeClip;
    std::shared_ptr<engine::Mesh> cube;
    std::shared_ptr<engine::ObjectTemplate> connectFx;
    int connectFxMade = 0;
    engine::GameObject* lastConnectFx = nullptr;
    engine::Vector3 lastConnectFxAt{};
};

} // namespace toytest
