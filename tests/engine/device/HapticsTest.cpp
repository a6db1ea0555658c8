/*
 * Checks that Haptics, a static front, passes each call to the backend in place: the recording one
 * used on desktop, or one that a test puts in. The tests play haptics and read back the type,
 * frame, time and rumble choice from the record. For the rumble itself SDL is given a virtual
 * controller whose callback notes each request, so no hardware is needed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/device/Haptics.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

class HapticsTest : public ::testing::Test {
protected:
    // The backend is static and would carry over into the next test. One test installs a backend
    // that points at its own local vector, so it must not stay in place.
    ~HapticsTest() override { Haptics::Reset(); }
};

TEST_F(HapticsTest, EachPlayIsRecordedWithItsTypeTimeAndFrame) {
    engine::testing::World world;
    RecordingHapticsBackend& recorded = Haptics::Reset();
    world.Step(3);
    Haptics::Play(HapticType::LightImpact);
    world.Step(2);
    Haptics::Play(HapticType::Success);
    Haptics::Play(HapticType::RigidImpact);

    ASSERT_EQ(recorded.played().size(), 3u);
    EXPECT_EQ(recorded.played()[0].type, HapticType::LightImpact);
    EXPECT_EQ(recorded.played()[0].frameCount, 3);
    // The World runs at 60 frames a second, so frame 3 falls at 3/60 = 0.05 seconds.
    EXPECT_NEAR(recorded.played()[0].time, 3.0 / 60, 1e-9);
    EXPECT_EQ(recorded.played()[1].type, HapticType::Success);
    EXPECT_EQ(recorded.played()[2].type, HapticType::RigidImpact);
    EXPECT_EQ(recorded.played()[2].frameCount, 5);
    EXPECT_EQ(recorded.playCount(), 3);

    recorded.Clear();
    EXPECT_TRUE(recorded.played().empty());
    EXPECT_EQ(recorded.playCount(), 0);
}

TEST_F(HapticsTest, TheRecordKeepsOnlyTheLatestCallsButCountsThemAll) {
    RecordingHapticsBackend& recorded = Haptics::Reset();
    Haptics::Play(HapticType::Failure);
    // Together with the Failure above this makes one call more than the record holds, which pushes
    // out the oldest entry but not its count.
    for (size_t i = 0; i < RecordingHapticsBackend::kMaxRecords; ++i) Haptics::Play(HapticType::Selection);
    EXPECT_EQ(recorded.played().size(), RecordingHapticsBackend::kMaxRecords);
    EXPECT_EQ(recorded.played().front().type, HapticType::Selection);  // the first call went
    EXPECT_EQ(recorded.playCount(), static_cast<long long>(RecordingHapticsBackend::kMaxRecords) + 1);
}

TEST_F(HapticsTest, AnotherBackendGetsTheCallsUntilTheDesktopOneIsPutBack) {
    struct Collecting : IHapticsBackend {
        // The results are kept outside the backend because SetBackend takes ownership of it, and
        // the test holds no pointer to it afterwards.
        std::vector<HapticType>* played;
        void Play(HapticType type, HapticRumble) override { played->push_back(type); }
    };
    std::vector<HapticType> played;
    auto backend = std::make_unique<Collecting>();
    backend->played = &played;
    Haptics::SetBackend(std::move(backend));
    Haptics::Play(HapticType::HeavyImpact);
    Haptics::Play(HapticType::SoftImpact);
    EXPECT_EQ(played, (std::vector<HapticType>{HapticType::HeavyImpact, HapticType::SoftImpact}));

    // Null stands for the desktop backend. Its record holds just the one call made after this.
    Haptics::SetBackend(nullptr);
    Haptics::Play(HapticType::Warning);
    EXPECT_EQ(played.size(), 2u);
    auto* desktop = dynamic_cast<RecordingHapticsBackend*>(&Haptics::backend());
    ASSERT_NE(desktop, nullptr);
    ASSERT_EQ(desktop->played().size(), 1u);
    EXPECT_EQ(desktop->played()[0].type, HapticType::Warning);
}

// A game controller that SDL knows only in memory, counting the rumbles it is asked for.
class VirtualController {
public:
    VirtualController() {
        // Returning early leaves deviceIndex_ at -1, so attached() reports false and the test
        // stops there.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        desc.userdata = this;
        // SDL takes a plain C function pointer, so the lambda may capture nothing and finds its
        // object through userdata. Returning 0 reports success.
        desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
            static_cast<VirtualController*>(self)->rumbles.emplace_back(low, high);
            return 0;
        };
        deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
    }
    ~VirtualController() {
        if (deviceIndex_ >= 0) SDL_JoystickDetachVirtual(deviceIndex_);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    bool attached() const { return deviceIndex_ >= 0; }

    std::vector<std::pair<Uint16, Uint16>> rumbles;

private:
    int deviceIndex_ = -1;
};

TEST_F(HapticsTest, AHapticRumblesAPluggedControllerUnlessTheCallSaysNever) {
    VirtualController pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    RecordingHapticsBackend& recorded = Haptics::Reset();

    Haptics::Play(HapticType::LightImpact, HapticRumble::Never);
    EXPECT_TRUE(pad.rumbles.empty());
    // Leaving the second argument out means HapticRumble::Allowed, as the record shows below.
    Haptics::Play(HapticType::LightImpact);
    EXPECT_EQ(pad.rumbles.size(), 1u);

    // Both are recorded, each with its choice.
    ASSERT_EQ(recorded.played().size(), 2u);
    EXPECT_EQ(recorded.played()[0].rumble, HapticRumble::Never);
    EXPECT_EQ(recorded.played()[1].rumble, HapticRumble::Allowed);
}

} // namespace
