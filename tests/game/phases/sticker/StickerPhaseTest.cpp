/*
 * Plays the sticker step from start to completion with simulated touches. A pointer picks a
 * picture from the tray, drags it over a toy and lets go; the phase then sticks a 3D sticker on
 * the surface or gives the picture back. The fixture prepares what the phase reads when it starts,
 * namely the stash, the remote config, the saved player data, the preloaded pictures and the
 * screens, so tests change these before starting it. Results are read from the objects, the log,
 * the sounds and the completion counter. Time matters in many of them, and some run at two frame
 * rates.
 */
#include "game/phases/sticker/StickerPhase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/meshes/PrimitiveMesh.h"
#include "content/templates/StickerTemplate.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/GameStash.h"
#include "game/core/LevelPhase.h"
#include "game/core/ModelSet.h"
#include "game/core/PlayerData.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/QvManager.h"
#include "game/interface/StickerPhaseScreen.h"
#include "game/interface/StickerTutorialScreen.h"
#include "game/interface/TutorialsScreen.h"
#include "game/phases/sticker/Sticker.h"
#include "game/phases/sticker/StickerContainerWidget.h"
#include "game/phases/sticker/StickerModel.h"
#include "game/phases/sticker/UISticker.h"
#include "game/phases/sticker/UIStickerImage.h"
#include "tests/game/interface/ScreenCanvas.h"
#include "tests/game/phases/VariantFixture.h"
#include "tests/game/phases/assembly/ToyFixture.h"
#include "tests/game/support/CountedPhase.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/WorldPointer.h"

namespace {

using Code::Utility::AddressablesUtility;
using engine::GameObject;
using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;
using phasetest::Child;

struct FrameCase {
    const char* name;
    double frame;
};
const auto kFrameCases = ::testing::Values(FrameCase{"at60", 1.0 / 60}, FrameCase{"at30", 1.0 / 30});

// One functor serves the different parameter structs, as long as they have a `name`. The test
// framework accepts letters, digits and underscores in these names and wants them unique within a
// suite.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

// Left as it is, this gives a phase that takes the stashed toy and sticks on the parts' layer.
struct PhaseOptions {
    // The toy stands inactive under the phase instead of in the stash.
    bool ownToy = false;
    // None: the parts' layer.
    uint32_t layerMask = 0;
};

// Records, frame by frame before the render, whether the cameras render depth.
class DepthProbe : public engine::Behaviour {
public:
    std::vector<bool> frames;

protected:
    // LateUpdate comes after the frame's updates, so a switch made by an update is already
    // visible, while one made at the end of the frame shows up in the next entry.
    void OnLateUpdate() override { frames.push_back(engine::RenderPipelineSettings::Current().supportsCameraDepthTexture()); }
};

// The sticker step as the main scene holds it: on a 540 x 960 screen the canvas with the tutorial
// host and its sticker overlay, the sticker HUD with its Next button and a tray of 80-pixel slots
// along the bottom (shown together as STICKER_PHASE_SCREEN), the camera rig at (0, 0, -10)
// looking along +Z. The toy stands at (-2, 1, 0) with its three parts on their slots at x = -2,
// 0, 2, box colliders on "choose", its sticker set of plain pictures; the phase sticks on
// "choose", with the real sticker template, and a wall on "Default" at z = 3 behind the toy.
class StickerPhaseTest : public toytest::ToyFixture, protected gametest::WorldPointer {
protected:
    static constexpr Vector3 kToyAt{-2, 1, 0};
    // A point on the wall above the toy's parts, which stand at y = 1. A ray towards it meets no
    // part.
    static constexpr Vector3 kWall{0, 4, 3};

    StickerPhaseTest() : WorldPointer(world), fakes(world) {
        phasetest::ResetVariantFlags();
        // These are statics that outlive a single test, so they are cleared before the test and
        // again in the destructor.
        GameStash::linkModel = nullptr;
        GameStash::isAdsOff = false;
        GameStash::stickerSetDatas.clear();
        engine::RenderPipelineSettings::Current().SetSupportsCameraDepthTexture(false);
        engine::Screen::SetSize(540, 960);
        fakes.Add("star", gametest::FakeAssets::Mode::Finishes, gametest::FakeAssets::Kind::Sprite);
        fakes.Add("glitter", gametest::FakeAssets::Mode::Finishes, gametest::FakeAssets::Kind::Texture);
        AddressablesUtility::PreloadAssetAsync(engine::AssetReferenceT<engine::Sprite>(fakes.Guid("star")));
        AddressablesUtility::PreloadAssetAsync(engine::AssetReferenceT<engine::Texture2D>(fakes.Guid("glitter")));
        // Lets the two preloads finish, so the picture and the glitter map are at hand when the
        // phase asks for them.
        fakes.Step();
        // A clip of its own for each group, so that counting a clip's voices tells which sound was
        // asked for.
        sound->toy.stickerUp = Group("pick", {pickClip});
        sound->toy.stickerDown = Group("down", {downClip});
        sound->toy.stickerPhase = Group("phase", {phaseClip});
        sound->uISounds.crashPhaseComplete = Group("next", {nextClip});
        sound->uISounds.nextPhase = Group("button", {Clip("button", 0.2f)});
        BuildUi();
        phasetest::CreateRig().transform().SetPosition({0, 0, -10});
        // A returning player is the usual case here. Tests about the first visit turn this flag
        // off before the phase starts.
        PlayerData::Instance()->tutorials.EditValue().stickModelShowed = true;
        // Replaces any config that an earlier test left in the shared manager with the defaults.
        Configure([](MoravelGameConfig&) {});
        // The toy takes this pointer when it is built. A test that wants other stickers assigns
        // `set` before it calls StashToy or StartPhase.
        set = Plain(6);
        world.Step();
        // Lines logged during the setup would otherwise be counted by the tests.
        world.ClearLog();
    }
    ~StickerPhaseTest() override {
        GameStash::set = nullptr;
        GameStash::linkModel = nullptr;
        GameStash::isAdsOff = false;
        GameStash::stickerSetDatas.clear();
        engine::RenderPipelineSettings::Current().SetSupportsCameraDepthTexture(false);
    }

    // Starts from fresh settings at each call, so values from an earlier call are not carried
    // over: name every switch a test needs in the one edit.
    static void Configure(const std::function<void(MoravelGameConfig&)>& edit) {
        PublisherSettings settings;
        edit(settings.gameConfig);
        MoravelInternal::QvManager::Instance().Configure(settings);
    }

    // The plain and the epic sticker share one picture. The epic one is also a flip-book with a
    // glitter map and has its own reward key, by which the loss report can be recognised.
    StickerInfo Info(bool epic = false) const {
        StickerInfo info;
        info.sprite = engine::AssetReferenceT<engine::Sprite>(fakes.Guid("star"));
        if (epic) {
            info.isFlipBook = true;
            info.glitterMap = engine::AssetReferenceT<engine::Texture2D>(fakes.Guid("glitter"));
            info.rewardKey = "sticker_epic";
        }
        return info;
    }
    std::shared_ptr<StickerSetData> Plain(int count) const {
        auto made = std::make_shared<StickerSetData>();
        for (int i = 0; i < count; ++i) made->stickerInfos.push_back(Info());
        return made;
    }
    // Six plain pictures and the epic one, shown in the last slot behind its offer.
    std::shared_ptr<StickerSetData> WithEpic() const {
        auto made = Plain(6);
        made->stickerInfos.push_back(Info(true));
        return made;
    }

    void BuildUi() {
        auto& canvas = ui.canvas.AddComponent<engine::Canvas>();
        ui.screens->canvas = &canvas;
        overlay = &phasetest::CreateTutorialHost<StickerTutorialScreen>(ui, "Sticker", tutorials);

        GameObject& hudObject = ui.Child("StickerPhaseScreen");
        hud = &hudObject.AddComponent<UI::StickerPhaseScreen>();
        hud->group = &hudObject.AddComponent<engine::CanvasGroup>();
        hud->nextButton = &ui.Child("Next", &hudObject).AddComponent<engine::Button>();

        GameObject& trayObject = ui.Child("Tray");
        engine::RectTransform& trayRect = engine::RectTransform::Ensure(trayObject);
        // Anchored to the four corners with no extra size, the tray covers its parent, and the
        // strips below it can anchor to the screen's bottom edge.
        trayRect.SetAnchors({0, 0}, {1, 1});
        trayRect.SetSizeDelta({0, 0});
        trayAnimator = &trayObject.AddComponent<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>("tray");
        // The controller needs both triggers by name: ShakesOver reads "shake" back from the
        // animator to notice that the tray was told to shake.
        for (const char* trigger : {"shake", "idle"}) controller->AddTrigger(trigger);
        trayAnimator->SetController(controller);
        tray = &trayObject.AddComponent<UI::StickerContainerWidget>();
        tray->group = &trayObject.AddComponent<engine::CanvasGroup>();
        tray->stickerContainerA = &BottomStrip(ui.Child("Slots", &trayObject));
        tray->stickerContainerB = &BottomStrip(ui.Child("Strip", &trayObject));
        tray->uiStickerPrefab = {"Slot", [this]() -> GameObject& { return BuildSlot(); }};
        tray->stickerContainerPrefab = {"Container", []() -> GameObject& {
                                            GameObject& container = GameObject::Create("Container");
                                            BottomStrip(container);
                                            return container;
                                        }};
        ui.Compose(TypeScreen::STICKER_PHASE_SCREEN, {tray, hud});
        ui.Close();
    }
    // Full width, 200 high and resting on the bottom edge. Six cells of 80 with five gaps of 8
    // take 520 of the screen's 540 pixels, so six slots fit in one row.
    static engine::RectTransform& BottomStrip(GameObject& object) {
        engine::RectTransform& rect = engine::RectTransform::Ensure(object);
        rect.SetAnchors({0, 0}, {1, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetSizeDelta({0, 200});
        auto& grid = object.AddComponent<engine::GridLayoutGroup>();
        grid.SetCellSize({80, 80});
        grid.SetSpacing({8, 8});
        return rect;
    }
    // The picture is a child of the slot, so it can leave under the finger while the slot keeps
    // its place in the grid.
    static GameObject& BuildSlot() {
        GameObject& slot = GameObject::Create("Slot");
        engine::RectTransform::Ensure(slot).SetSizeDelta({80, 80});
        auto& sticker = slot.AddComponent<UISticker>();
        GameObject& picture = GameObject::Create("Picture");
        picture.transform().SetParent(&slot.transform(), false);
        engine::RectTransform::Ensure(picture).SetSizeDelta({80, 80});
        picture.AddComponent<engine::Image>();
        auto& image = picture.AddComponent<UIStickerImage>();
        // Its green differs from white, so a test can read from that one channel whether the tray
        // colour or the plain colour is on.
        image.notStickColor = engine::Color(1, 0.5f, 0.5f, 1);
        sticker.stickerImage = &image;
        return slot;
    }

    // The toy on its stand: parts moved onto their slots, hittable, with a sticker model.
    toytest::Toy BuildStickerToy() {
        return BuildToy("toy", kToyAt, [this](toytest::Toy& built) {
            auto mesh = PrimitiveMesh::RoundedBox({0.5f, 0.5f, 0.5f}, 0.05f);
            for (int i = 0; i < toytest::Toy::kParts; ++i) {
                LinkModelPart& part = built.part(i);
                part.transform().SetPosition(kToyAt + Vector3(2.0f * static_cast<float>(i), 0, 0));
                part.GetComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
                part.gameObject().AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
                // The layer in the phase's usual mask. On another layer the release ray would pass
                // the part by.
                part.gameObject().SetLayer(engine::Layers::NameToLayer("choose"));
            }
            auto& stickers = built.model->gameObject().AddComponent<StickerModel>();
            stickers.projectionAnimator = built.animator;
            // Read at the time the toy is built; assigning `set` later does not reach this toy.
            stickers.stickerSetData = set;
        });
    }
    // Call this before StartPhase, which looks for the toy in the stash. It also fills `toy`,
    // which PartFront and StickerObjects rely on.
    void StashToy() {
        toy = BuildStickerToy();
        GameStash::linkModel = toy.model;
    }

    StickerPhase& StartPhase(PhaseOptions options = {}) {
        engine::ObjectTemplate phaseTemplate{"StickerPhase", [this, options]() -> GameObject& {
            GameObject& root = GameObject::Create("StickerPhase");
            auto& built = root.AddComponent<StickerPhase>();
            auto& view = Child("view", root, {0, 0, -10}).AddComponent<engine::Camera>();
            // Disabled, so it does not render beside the rig's camera. It stands at (0, 0, -10),
            // where the rig is already, so points on the screen stay put while the camera moves to
            // this view.
            view.SetEnabled(false);
            built.phaseView = &view;
            built.stickerPrefab = {"Sticker", StickerTemplate::Build};
            built.layerMask = options.layerMask ? options.layerMask : engine::Layers::GetMask("choose");
            // No layer is set, so the wall stays on "Default", outside the usual mask: a finger
            // can be over it, but nothing sticks to it.
            Child("wall", root, kWall).AddComponent<engine::BoxCollider>().SetSize({40, 40, 0.02f});
            auto& stuck = Child("stuck", root).AddComponent<engine::ParticleSystem>();
            // With play on awake off, an effect found playing was started by the phase.
            stuck.main().playOnAwake = false;
            built.stickedFx = &stuck;
            auto& confetti = Child("confetti", root).AddComponent<engine::ParticleSystem>();
            confetti.main().playOnAwake = false;
            built.completeFxes.emplace_back(&confetti);
            if (options.ownToy) {
                toy = BuildStickerToy();
                // Keeps the world pose, so the parts stay where PartFront and the tests expect
                // them.
                toy.model->transform().SetParent(&root.transform(), true);
                toy.model->gameObject().SetActive(false);
            }
            return root;
        }};
        phase = engine::Instantiate(phaseTemplate).GetComponent<StickerPhase>();
        // Plain pointers into the phase's own objects, valid until the phase is cleared. `phase`
        // itself is a reference that reads as null after that.
        stuckFx = phase->stickedFx.get();
        confettiFx = phase->completeFxes.front().get();
        // Starts the phase and counts its completions. A test with its own handler sets
        // `onComplete` before calling StartPhase.
        gametest::PlayCounted(*phase, record, completions, onComplete);
        return *phase;
    }
    // Past the camera move and the slots' pop.
    void Settle() { world.StepSeconds(0.6); }

    engine::InputSystem& input() { return world.scene().System<engine::InputSystem>(); }
    UIStickerImage& ImageOf(int slot) const {
        // Stuck pictures keep their place in this list, so slot numbers do not shift: after slot 0
        // is stuck, 1 still means the second picture.
        return tray->ActiveUIStickers()[static_cast<size_t>(slot)]->UiStickerImage();
    }
    // The parts' holder halves their depth.
    Vector3 PartFront(int i) const {
        // The part's box is 0.5 deep, so its face lies 0.25 before its centre, times the holder's
        // scale. With the depth halved that is 0.125.
        return toy.part(i).transform().position() - Vector3(0, 0, 0.25f * kHolderScale.z);
    }

    // Presses slot `slot`'s picture and drags it in a few frames onto the screen point of `target`.
    void Grab(int slot, Vector3 target) {
        // Read before the press, because the picture follows the finger from then on.
        const Vector2 from = ImageOf(slot).ScreenPosition();
        input().PointerDown(0, from);
        // Gives the press a frame of its own, so the pick is handled before the finger starts to
        // move.
        world.Step();
        MoveTo(from, ScreenOf(target));
    }
    void MoveTo(Vector2 from, Vector2 to) {
        constexpr int steps = 4;
        // Starts at 1, as the finger is already at `from`. The steps land on a quarter, a half,
        // three quarters and finally exactly on `to`.
        for (int i = 1; i <= steps; ++i) {
            input().PointerMove(0, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
            world.Step();
        }
        // The sticker eases onto the surface under the finger.
        world.StepSeconds(0.25);
    }
    void Release(Vector3 at) {
        input().PointerUp(0, ScreenOf(at));
        // One frame has passed since the release when this returns. Tests that time something from
        // the release have to subtract it.
        world.Step();
    }
    void Stick(int slot, int part) {
        Grab(slot, PartFront(part));
        Release(PartFront(part));
    }
    // Calls the button's handlers directly, without a touch, so the press arrives even when the
    // button is hidden or the phase is already complete.
    void PressNext() const { hud->nextButton->onClick.Invoke(); }
    // Under the phase, and stuck on the toy.
    int StickerObjects() const {
        // A stuck sticker moves from the phase to the toy, hence two searches, both including
        // inactive objects. Use it with a stashed toy: one still standing under the phase would be
        // searched twice.
        return static_cast<int>(phase->GetComponentsInChildren<Sticker>(true).size() +
                                toy.model->GetComponentsInChildren<Sticker>(true).size());
    }
    int Interstitials() const {
        // Counts the lines in the log since it was last cleared.
        return world.CountLog(LogLevel::Info, "interstitial \"ad_interstitial_sticker_phase_completed\"");
    }
    // The times at which the tray was told to shake, stepping `seconds` of frames.
    std::vector<double> ShakesOver(double seconds) {
        std::vector<double> times;
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < end) {
            world.Step();
            if (trayAnimator->GetBool("shake")) {
                times.push_back(engine::Time::timeAsDouble());
                // The trigger is taken back by hand, so one shake is noted once and the next can
                // be told apart.
                trayAnimator->ResetTrigger("shake");
            }
        }
        return times;
    }

    gametest::FakeAssets fakes;
    gametest::ScreenCanvas ui;
    UI::TutorialsScreen* tutorials = nullptr;
    StickerTutorialScreen* overlay = nullptr;
    UI::StickerPhaseScreen* hud = nullptr;
    UI::StickerContainerWidget* tray = nullptr;
    engine::Animator* trayAnimator = nullptr;
    std::shared_ptr<engine::AudioClip> pickClip = Clip("pick", 30);
    std::shared_ptr<engine::AudioClip> downClip = Clip("down", 30);
    std::shared_ptr<engine::AudioClip> phaseClip = Clip("phase", 30);
    std::shared_ptr<engine::AudioClip> nextClip = Clip("next", 30);
    std::shared_ptr<StickerSetData> set;

    toytest::Toy toy;
    engine::Ref<StickerPhase> phase;
    engine::ParticleSystem* stuckFx = nullptr;
    engine::ParticleSystem* confettiFx = nullptr;
    StickerLevelPhase record;
    int completions = 0;
    std::function<void()> onComplete;
};

// Runs a test once per frame time. A moment can be hit to within one frame at best, so the
// tolerances are built from frame().
class StickerPhaseFrameTest : public StickerPhaseTest, public ::testing::WithParamInterface<FrameCase> {
protected:
    StickerPhaseFrameTest() { world.SetFrameTime(GetParam().frame); }
    double frame() const { return GetParam().frame; }
};

// Over a part the 3D sticker shows and the picture fades out; over anything else the reverse.
TEST_F(StickerPhaseTest, TheStickerShowsOverThePartAndThePictureElsewhere) {
    StashToy();
    StartPhase();
    Settle();
    UIStickerImage& image = ImageOf(0);
    Grab(0, kWall);
    Sticker& sticker = *phase->activeSticker;
    EXPECT_TRUE(phase->isUiStickerShow);
    // The 3D sticker is there from the pick on, but scaled to nothing while the picture stands for
    // it.
    EXPECT_TRUE(sticker.isZeroScale);
    EXPECT_FLOAT_EQ(image.Image().color().a, 1);
    EXPECT_EQ(image.Image().color().g, 0.5f) << "tray colours off the toy";

    MoveTo(ScreenOf(kWall), ScreenOf(PartFront(1)));
    world.StepSeconds(0.15);
    EXPECT_FALSE(phase->isUiStickerShow);
    EXPECT_FALSE(sticker.isZeroScale);
    EXPECT_NEAR(image.Image().color().a, 0, 1e-4) << "faded out within 0.1 s";
    EXPECT_EQ(image.Image().color().g, 1);
    EXPECT_LT(Vector3::Distance(sticker.transform().position(), PartFront(1)), 0.05f) << "on the part's face";
    // The camera looks along +z and the part's face looks back at it, so a forward close to +z
    // points into the part.
    EXPECT_GT(sticker.transform().forward().z, 0.99f) << "its forward into the surface";
    EXPECT_EQ(Errors(), "");
}

// Stuck: sound, haptic, sparkle at the sticker, the sticker under the toy's body, the count up,
// a fresh sticker object below the stage and the Next button. Next completes the phase, whose
// completion arrives 2.5 s later in a handler that ends and clears it.
TEST_P(StickerPhaseFrameTest, NextPopsAfterTheFirstStickAndCompletesThePhase) {
    // The switch at 1 together with level 3 is what lets the interstitial show; the table of ads
    // cases has the neighbouring values.
    Configure([](MoravelGameConfig& config) { config.interAfterStickerPhase = 1; });
    PlayerData::Instance()->globalLevel.SetValue(3);
    GameStash::set = std::make_shared<ModelSet>();
    // The set's type becomes the first half of the loss report's name, "Beach", in front of the
    // epic sticker's reward key.
    GameStash::set->setType = Beach;
    set = WithEpic();
    StashToy();
    double completedAt = -1;
    // Ending and clearing from inside the completion call is the hard case: the phase's objects go
    // away while its own code is still on the way out.
    onComplete = [&] {
        completedAt = engine::Time::timeAsDouble();
        phase->End();
        phase->Clear();
    };
    StartPhase();
    EXPECT_EQ(world.CountLog(LogLevel::Info, "sticker chunk start"), 1);
    EXPECT_FALSE(toy.model->enabled()) << "the toy no longer reacts to connections";
    Settle();
    // The set has seven entries, but the epic one waits behind its offer and is not among the
    // active pictures.
    ASSERT_EQ(tray->ActiveUIStickers().size(), 6u);
    // Kept by hand, because activeSticker points to the next sticker after the first is stuck.
    Sticker* first = phase->activeSticker.get();
    const int haptics = Haptics();
    Stick(0, 1);

    EXPECT_EQ(phase->stickerId, 1);
    EXPECT_TRUE(first->IsStickered());
    EXPECT_TRUE(ImageOf(0).IsStickered());
    EXPECT_EQ(VoicesOf(downClip), 1);
    EXPECT_GE(Haptics() - haptics, 2) << "the pick and the stick";
    EXPECT_TRUE(stuckFx->isPlaying());
    EXPECT_LT(Vector3::Distance(stuckFx->transform().position(), PartFront(1)), 0.05f);
    EXPECT_TRUE(phase->isButtonOpened);
    // The progress is logged as a fraction of the six active pictures; the epic one does not count
    // towards it.
    EXPECT_TRUE(world.HasLog(LogLevel::Info, engine::ToText(1.0f / 6)));
    ASSERT_NE(phase->activeSticker.get(), first);
    EXPECT_EQ(phase->activeSticker->transform().position(), StickerPhase::kStickerSpawn);
    world.StepSeconds(0.2);
    EXPECT_EQ(first->transform().parent(), toy.animator->transform().GetChild(0)) << "parented under the body";
    EXPECT_EQ(GameStash::stickersUsed, 1);

    // The counts below then start at the press, which shows that the interstitial and the loss
    // report belong to it and not to the stick.
    world.ClearLog();
    PressNext();
    const double pressedAt = engine::Time::timeAsDouble();
    EXPECT_TRUE(phase->isCompleted);
    EXPECT_EQ(VoicesOf(nextClip), 1);
    EXPECT_TRUE(Triggered(toy, "complete"));
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_EQ(CountAnalytics("trackItemLoss"), 1);
    EXPECT_TRUE(world.HasLog(LogLevel::Info, "Reward fail: Beach_sticker_epic, 0"));
    // A second press while the phase is completing. The checks marked "once" would fail if it ran
    // the completion again.
    PressNext();
    // The confetti is pinned between 0.75 s and 0.85 s after the press. With the 2 s that follow,
    // the total of 2.85 s is past the completion at 2.5 s.
    world.StepSeconds(0.75);
    EXPECT_FALSE(confettiFx->isPlaying());
    world.StepSeconds(0.1);
    EXPECT_TRUE(confettiFx->isPlaying());
    world.StepSeconds(2);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - pressedAt, 2.5, frame() + 1e-4);
    EXPECT_EQ(Interstitials(), 1) << "once";
    EXPECT_EQ(CountAnalytics("trackItemLoss"), 1) << "once";
    EXPECT_EQ(world.CountLog(LogLevel::Info, "close chunk"), 1);
    EXPECT_EQ(phase.get(), nullptr) << "cleared from its own completion";
    // The toy came from the stash and does not stand under the phase, so clearing the phase leaves
    // it and its stickers alone.
    EXPECT_EQ(first->transform().parent(), toy.animator->transform().GetChild(0)) << "the stuck sticker lives on";
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt("stickersMeshIndex", -1), 1) << "its projection stored";
    EXPECT_EQ(Errors(), "");
}

// The tray's last picture completes the phase by itself, reporting no loss for an epic sticker
// it does not hold; the Next button pressed afterwards changes nothing.
TEST_P(StickerPhaseFrameTest, TheLastTrayStickerCompletesWithoutNext) {
    Configure([](MoravelGameConfig& config) { config.interAfterStickerPhase = 1; });
    PlayerData::Instance()->globalLevel.SetValue(3);
    // Two pictures and no epic one, so the second stick empties the tray.
    set = Plain(2);
    StashToy();
    StartPhase();
    Settle();
    ASSERT_EQ(tray->ActiveUIStickers().size(), 2u);
    Stick(0, 0);
    EXPECT_FALSE(phase->isCompleted);
    Stick(1, 2);
    EXPECT_TRUE(phase->isCompleted);
    EXPECT_EQ(phase->stickerId, 2);
    // Both are the stuck ones. After an earlier stick there would be a third, waiting below the
    // stage.
    EXPECT_EQ(StickerObjects(), 2) << "no sticker object after the last";
    EXPECT_EQ(Interstitials(), 1);
    PressNext();
    world.StepSeconds(2.5);
    EXPECT_EQ(completions, 1);
    // The sound belongs to the Next button taking effect. Here the phase completed without it, and
    // the late press stays silent.
    EXPECT_EQ(VoicesOf(nextClip), 0);
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_EQ(CountAnalytics("trackItemLoss"), 0);
}

// One row of remote switch, level, ads setting and chosen set, with the number of interstitials
// and loss reports expected from it.
struct AdsCase {
    const char* name;
    bool adsOff;
    int interAfterStickerPhase;
    int globalLevel;
    bool chosenSet;
    int interstitials;
    int lossReports;
};

class StickerPhaseAdsTest : public StickerPhaseTest, public ::testing::WithParamInterface<AdsCase> {};

// The interstitial follows the remote switch from its level on, never with ads off; the epic
// sticker left on offer is reported lost only under a chosen set.
TEST_P(StickerPhaseAdsTest, CompletionShowsTheInterstitialAndReportsTheLostEpicAsConfigured) {
    const AdsCase& c = GetParam();
    Configure([&](MoravelGameConfig& config) { config.interAfterStickerPhase = c.interAfterStickerPhase; });
    PlayerData::Instance()->globalLevel.SetValue(c.globalLevel);
    GameStash::isAdsOff = c.adsOff;
    if (c.chosenSet) {
        GameStash::set = std::make_shared<ModelSet>();
        GameStash::set->setType = Beach;
    }
    set = WithEpic();
    StashToy();
    StartPhase();
    Settle();
    Stick(0, 0);
    PressNext();
    // Just past the 2.5 s that completion takes after the press.
    world.StepSeconds(2.6);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Interstitials(), c.interstitials);
    EXPECT_EQ(CountAnalytics("trackItemLoss"), c.lossReports);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "Reward fail: "), c.lossReports);
    EXPECT_EQ(Errors(), "");
}

// Level 3 shows the interstitial and level 2 does not, which marks the edge. With ads off the loss
// report is gone as well, although a set is chosen. Without a chosen set the interstitial still
// shows.
INSTANTIATE_TEST_SUITE_P(Ads, StickerPhaseAdsTest,
                         ::testing::Values(AdsCase{"shown", false, 1, 3, true, 1, 1},
                                           AdsCase{"belowItsLevel", false, 1, 2, true, 0, 1},
                                           AdsCase{"switchedOff", false, 0, 9, true, 0, 1},
                                           AdsCase{"adsOff", true, 1, 9, true, 0, 0},
                                           AdsCase{"noChosenSet", false, 1, 3, false, 1, 0}),
                         CaseName());

struct MissCase {
    const char* name;
    bool overThePart;
    bool maskHasTheParts;
};

class StickerPhaseMissTest : public StickerPhaseTest, public ::testing::WithParamInterface<MissCase> {};

// A release whose ray misses `layerMask` (over the wall, or over a part the mask leaves out)
// sticks nothing: the picture comes back and the same sticker object serves the next pick.
TEST_P(StickerPhaseMissTest, AReleaseMissingTheMaskKeepsTheSticker) {
    const MissCase& c = GetParam();
    StashToy();
    // The parts are not on "UI", so the ray finds nothing even right over a part. The mask has to
    // be some real layer, since 0 makes StartPhase fall back to "choose".
    StartPhase({.layerMask = c.maskHasTheParts ? engine::Layers::GetMask("choose") : engine::Layers::GetMask("UI")});
    Settle();
    Sticker* sticker = phase->activeSticker.get();
    const Vector3 at = c.overThePart ? PartFront(1) : kWall;
    Grab(0, at);
    Release(at);
    // Time for the picture to fade back in before its alpha is read.
    world.StepSeconds(0.35);
    EXPECT_EQ(phase->stickerId, 0);
    EXPECT_EQ(phase->activeSticker.get(), sticker);
    // A missed release makes no further sticker object; a fresh one comes after a stick.
    EXPECT_EQ(StickerObjects(), 1);
    EXPECT_FALSE(sticker->IsStickered());
    EXPECT_EQ(phase->activeUIStickerImage.get(), nullptr);
    EXPECT_FALSE(phase->isButtonOpened);
    EXPECT_NEAR(ImageOf(0).Image().color().a, 1, 1e-4) << "faded back in";
    EXPECT_TRUE(ImageOf(0).gameObject().activeSelf());
    EXPECT_EQ(VoicesOf(downClip), 0);

    // With the parts left out of the mask nothing could stick, so the second half is for the wall
    // case alone. There the picture is picked again and stuck.
    if (!c.maskHasTheParts) return;
    Stick(0, 1);
    EXPECT_EQ(phase->stickerId, 1);
    EXPECT_TRUE(sticker->IsStickered()) << "the same object stuck";
}

INSTANTIATE_TEST_SUITE_P(Misses, StickerPhaseMissTest,
                         ::testing::Values(MissCase{"overTheWall", false, true}, MissCase{"partOffTheMask", true, false}),
                         CaseName());

// A first-time player sees the overlay as the camera arrives (0.5 s), the flag saved then.
// The body's own surface (no part) is off outside the step: on while it runs, a sticker shows
// and sticks over it and is cut onto its mesh too; off again once the step ends.
TEST_F(StickerPhaseTest, TheBodySurfaceTakesStickersOnlyDuringTheStep) {
    StashToy();
    // Placed 1.2 below the first part, so the finger over the body is not over a part.
    constexpr Vector3 kBodyAt = kToyAt + Vector3(0, -1.2f, 0);
    GameObject& body = Child("body", toy.model->AnimatorBody()->gameObject());
    body.transform().SetPosition(kBodyAt);
    body.AddComponent<engine::MeshFilter>().SetSharedMesh(PrimitiveMesh::RoundedBox({0.5f, 0.5f, 0.5f}, 0.05f));
    body.AddComponent<engine::MeshRenderer>();
    auto& surface = body.AddComponent<engine::MeshCollider>();
    // The collider gets the same triangles that are drawn, so the surface the ray hits is also the
    // one the sticker is cut from.
    surface.SetMesh(body.GetComponent<engine::MeshFilter>()->sharedMesh()->vertices(),
                    body.GetComponent<engine::MeshFilter>()->sharedMesh()->triangles());
    surface.SetEnabled(false);
    body.SetLayer(engine::Layers::NameToLayer("choose"));
    // Has to come after the collider is added: the phase can switch only a surface that the model
    // has linked.
    toy.model->GetComponent<StickerModel>()->PopulateLinks();

    StartPhase();
    EXPECT_TRUE(surface.enabled());
    Settle();
    // The full half depth of 0.25, because the body does not stand under the holder that flattens
    // the parts.
    const Vector3 front = kBodyAt - Vector3(0, 0, 0.25f);
    Grab(0, front);
    EXPECT_FALSE(phase->isUiStickerShow) << "over the toy";
    EXPECT_FALSE(phase->activeSticker->isZeroScale);
    // Taken before the release, after which activeSticker is already the next one.
    Sticker& sticker = *phase->activeSticker;
    Release(front);
    EXPECT_EQ(phase->stickerId, 1);
    EXPECT_TRUE(sticker.IsStickered());
    const auto& targets = sticker.decalMesh->targets();
    EXPECT_NE(std::find(targets.begin(), targets.end(), body.GetComponent<engine::MeshFilter>()), targets.end());
    phase->End();
    EXPECT_FALSE(surface.enabled());
    // The parts' own colliders are not among the surfaces switched off with the step.
    for (int i = 0; i < toytest::Toy::kParts; ++i) EXPECT_TRUE(toy.part(i).GetComponent<engine::Collider>()->enabled()) << i;
    EXPECT_EQ(Errors(), "");
}

TEST_F(StickerPhaseTest, TheFirstTutorialShowsAsTheCameraArrivesAndIsSaved) {
    PlayerData::Instance()->tutorials.EditValue().stickModelShowed = false;
    StashToy();
    StartPhase();
    // The camera arrives at 0.5 s, so 0.45 s is just before it and the 0.55 s reached below is
    // just after.
    world.StepSeconds(0.45);
    EXPECT_FALSE(phase->isTutorialActive);
    EXPECT_EQ(Stored("tutorials").find("\"stickModelShowed\":true"), std::string::npos);
    world.StepSeconds(0.1);
    EXPECT_TRUE(phase->isTutorialActive);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_NE(Stored("tutorials").find("\"stickModelShowed\":true"), std::string::npos);
}

// A returning player sees it 3 s after the camera arrives; a pick hides it, and every release
// brings it back 3 s later.
TEST_P(StickerPhaseFrameTest, TheTutorialComesBack3SecondsAfterArrivalAndEachRelease) {
    StashToy();
    StartPhase();
    const double arrival = 0.5;
    // Gives the seconds stepped until the condition holds. The limit of 5 s lies well beyond the
    // 3.5 s expected.
    const double took = StepUntil([&] { return phase->isTutorialActive; }, 5);
    EXPECT_NEAR(took, arrival + 3, frame() + 1e-4);
    Grab(0, kWall);
    EXPECT_FALSE(phase->isTutorialActive) << "hidden by the pick";
    // Longer than the 3 s delay, so a countdown that went on during the hold would show the
    // overlay here.
    world.StepSeconds(3.5);
    EXPECT_FALSE(phase->isTutorialActive) << "not while held";
    Release(kWall);
    const double again = StepUntil([&] { return phase->isTutorialActive; }, 5);
    // Release has already stepped one frame after the finger went up, so one frame less than 3 s
    // is left to wait.
    EXPECT_NEAR(again, 3 - frame(), frame() + 1e-4);

    // After a stick too.
    Stick(0, 0);
    EXPECT_FALSE(phase->isTutorialActive);
    EXPECT_NEAR(StepUntil([&] { return phase->isTutorialActive; }, 5), 3 - frame(), frame() + 1e-4);
}

// No shake unless the remote switch is 1.
TEST_F(StickerPhaseTest, TheTrayNeverShakesWithScrollingOff) {
    StashToy();
    StartPhase();
    // Twelve seconds would hold at least two shakes with scrolling on, the first coming 4.5 s
    // after the start for a returning player.
    EXPECT_TRUE(ShakesOver(12).empty());
    Grab(0, kWall);
    Release(kWall);
    EXPECT_TRUE(ShakesOver(10).empty());
}

struct ShakeCase {
    const char* name;
    bool firstVisit;
    double firstShake;  // after the camera's arrival
};

class StickerPhaseShakeTest : public StickerPhaseTest, public ::testing::WithParamInterface<ShakeCase> {
protected:
    StickerPhaseShakeTest() {
        Configure([](MoravelGameConfig& config) { config.scrollStickers = 1; });
        world.SetFrameTime(1.0 / 30);
    }
};

// With scrolling on the tray shakes 2 s (first visit) or 4 s after the camera arrives, then every
// 4.5 s; the next touch stops it for good.
TEST_P(StickerPhaseShakeTest, TheTrayShakesUntilTheNextTouch) {
    PlayerData::Instance()->tutorials.EditValue().stickModelShowed = !GetParam().firstVisit;
    StashToy();
    const double start = engine::Time::timeAsDouble();
    StartPhase();
    // Counted from the camera's arrival, the shakes fall at the first time, 4.5 s later and 9 s
    // later. The window ends 9.2 s after the first one, so it holds exactly three.
    const std::vector<double> shakes = ShakesOver(0.5 + GetParam().firstShake + 9.2);
    ASSERT_EQ(shakes.size(), 3u);
    const double step = 1.0 / 30 + 1e-4;
    EXPECT_NEAR(shakes[0] - start, 0.5 + GetParam().firstShake, 2 * step);
    EXPECT_NEAR(shakes[1] - shakes[0], 4.5, step);
    EXPECT_NEAR(shakes[2] - shakes[1], 4.5, step);

    // A touch above the tray's strips, where no picture is gripped: touching the screen is enough
    // to stop the shaking.
    input().PointerDown(0, {270, 700});
    world.Step();
    input().PointerUp(0, {270, 700});
    world.Step();
    // Fifteen seconds would hold three more shakes at one every 4.5 s.
    EXPECT_TRUE(ShakesOver(15).empty()) << "stopped for good";
}

INSTANTIATE_TEST_SUITE_P(Visits, StickerPhaseShakeTest,
                         ::testing::Values(ShakeCase{"firstVisit", true, 2}, ShakeCase{"returning", false, 4}),
                         CaseName());

// A touch before the first shake only puts it off: 4 s after that release.
TEST_F(StickerPhaseTest, ATouchBeforeTheFirstShakePutsItOff) {
    Configure([](MoravelGameConfig& config) { config.scrollStickers = 1; });
    StashToy();
    StartPhase();
    world.StepSeconds(2.5);
    input().PointerDown(0, {270, 700});
    // Without the touch the first shake would come at 4.5 s, 0.5 s for the camera and 4 s after
    // it. The finger is down from 2.5 s to 5.5 s and so covers that moment.
    world.StepSeconds(3);
    input().PointerUp(0, {270, 700});
    world.Step();
    const double released = engine::Time::timeAsDouble();
    // Long enough for the shake at 4 s and too short for the one that follows 4.5 s later.
    const std::vector<double> shakes = ShakesOver(4.3);
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_NEAR(shakes[0] - released, 4, 2.0 / 60);
}

// Each pick switches the cameras' depth on for exactly the one frame after it.
TEST_P(StickerPhaseFrameTest, EveryPickTakesADepthSnapshotOfOneFrame) {
    StashToy();
    StartPhase();
    Settle();
    auto& probe = GameObject::Create("probe").AddComponent<DepthProbe>();
    for (int pick = 0; pick < 2; ++pick) {
        // Drops the frames since the last pick, so the five entries checked below begin with the
        // frame of the press.
        probe.frames.clear();
        input().PointerDown(0, ImageOf(0).ScreenPosition());
        world.Step();
        ASSERT_EQ(phase->activeUIStickerImage.get(), &ImageOf(0));
        world.Step(4);
        // The frame of the pick still reads false, because the switch comes on after that frame's
        // late update. The next frame renders with depth, and by the one after it the switch is
        // off again.
        EXPECT_EQ(probe.frames, (std::vector<bool>{false, true, false, false, false})) << "pick " << pick;
        // Let go over the wall the picture returns to its slot, ready to be picked again in the
        // second round.
        Release(kWall);
    }
    EXPECT_FALSE(engine::RenderPipelineSettings::Current().supportsCameraDepthTexture());
}

// A phase ended in the frame of a pick leaves no camera rendering depth.
TEST_F(StickerPhaseTest, EndingDuringTheSnapshotSwitchesDepthOff) {
    StashToy();
    StartPhase();
    Settle();
    input().PointerDown(0, ImageOf(0).ScreenPosition());
    world.Step();
    // The flag is on as soon as the pick's step returns, so the phase is ended right in the middle
    // of the snapshot.
    ASSERT_TRUE(engine::RenderPipelineSettings::Current().supportsCameraDepthTexture());
    phase->End();
    world.Step(3);
    EXPECT_FALSE(engine::RenderPipelineSettings::Current().supportsCameraDepthTexture());
}

// Once completed the tray's grips reach the phase no more.
TEST_F(StickerPhaseTest, APickAfterCompletionIsIgnored) {
    StashToy();
    StartPhase();
    Settle();
    Stick(0, 0);
    PressNext();
    // Taken after the stick and the press, which made sounds and haptics of their own.
    const int picks = VoicesOf(pickClip);
    const int haptics = Haptics();
    Grab(1, PartFront(1));
    EXPECT_EQ(phase->activeUIStickerImage.get(), nullptr);
    EXPECT_EQ(VoicesOf(pickClip), picks);
    EXPECT_EQ(Haptics(), haptics);
    Release(PartFront(1));
    EXPECT_EQ(phase->stickerId, 1);
    EXPECT_FALSE(ImageOf(1).IsStickered());
    EXPECT_FALSE(engine::RenderPipelineSettings::Current().supportsCameraDepthTexture());
}

// Without a handed-over toy the phase takes the one under it: shown, its slots unseen, its
// parts under the animated body where they stood, and stickers go on it.
TEST_F(StickerPhaseTest, WithoutAHandedOverToyThePhaseUsesItsOwn) {
    // StashToy is not called and the constructor has emptied the stash, so the toy under the phase
    // is the one left to take.
    StartPhase({.ownToy = true});
    EXPECT_EQ(phase->linkModel.get(), toy.model);
    EXPECT_EQ(phase->stickerModel.get(), toy.model->GetComponent<StickerModel>());
    EXPECT_TRUE(toy.model->gameObject().activeInHierarchy());
    engine::Transform* body = toy.animator->transform().GetChild(0);
    for (int i = 0; i < toytest::Toy::kParts; ++i) {
        EXPECT_EQ(toy.part(i).transform().parent(), body) << i;
        // Changing parent must not move the parts: they still stand at x = -2, 0 and 2.
        EXPECT_LT(Vector3::Distance(toy.part(i).transform().position(), kToyAt + Vector3(2.0f * i, 0, 0)), 1e-4f) << i;
        EXPECT_FALSE(toy.slot(i).GetComponent<engine::MeshRenderer>()->enabled()) << i;
    }
    Settle();
    Stick(0, 2);
    EXPECT_EQ(phase->stickerId, 1);
    EXPECT_EQ(Errors(), "");
}

// A toy without a sticker set has nothing to decorate: an error naming the phase, no tutorial,
// and the level goes on a frame later.
TEST_F(StickerPhaseTest, AToyWithoutAStickerSetSkipsTheStep) {
    // Cleared before the toy is built, so the toy is handed over with a sticker model but no set.
    set = nullptr;
    StashToy();
    StartPhase();
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "StickerPhase: no toy with a sticker set"));
    // Completion does not come from within the start itself, so the caller has finished starting
    // the phase before it hears of the end.
    EXPECT_EQ(completions, 0);
    world.Step();
    EXPECT_EQ(completions, 1);
    // Past 3.5 s, when a returning player would see the tutorial in a step that runs.
    world.StepSeconds(4);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(phase->isTutorialActive);
    EXPECT_EQ(world.CountLog(LogLevel::Info, "sticker chunk start"), 1);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, StickerPhaseFrameTest, kFrameCases, CaseName());

} // namespace
