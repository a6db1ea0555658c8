#include <gtest/gtest.h>

#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlayRenderer.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/AllocationCounter.h"

using namespace engine;
using engine::testing::AllocationsDuring;
using engine::uitest::UiTestScene;

namespace {

// Counts what it gets without allocating, unlike the recording handler.
class CountingHandler : public Behaviour,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IDragHandler {
public:
    void OnPointerEnter(PointerEventData&) override { ++enters; }
    void OnPointerExit(PointerEventData&) override { ++exits; }
    void OnDrag(PointerEventData&) override { ++drags; }
    void Reset() { enters = exits = drags = 0; }

    int enters = 0, exits = 0, drags = 0;
};

// A screen of what the game's screens hold, drawn through the overlay on a recording backend:
// the pointer hub under everything, a panel with a label and a column of buttons, a masked
// strip and a graphic with a material of its own.
struct GameScreen {
    GameScreen() {
        GameObject::Create("Camera").AddComponent<Camera>();
        Image& hubImage = ui.ImageElement("Hub", {}, {});
        hubImage.rectTransform().FillParent();
        hubImage.SetColor(Color::clear());
        hub = &hubImage.gameObject().AddComponent<CountingHandler>();

        panel = &ui.ImageElement("Panel", {0, -200}, {900, 1000}).gameObject();
        ui.Element("Title", {0, 300}, {800, 100}, panel).AddComponent<Text>().SetText("Choose an egg");
        for (int i = 0; i < 3; ++i) {
            Image& image = ui.ImageElement("Button", {0, -160.0f * i}, {600, 100}, panel);
            image.gameObject().AddComponent<Button>();
            ui.Element("Label", {}, {600, 100}, &image.gameObject()).AddComponent<Text>().SetText("Play");
        }
        lowestButton = &panel->transform().GetChild(3)->gameObject().AddComponent<CountingHandler>();

        GameObject& strip = ui.Element("Strip", {0, 600}, {400, 100});
        strip.AddComponent<RectMask2D>();
        for (int i = 0; i < 4; ++i) ui.ImageElement("Item", {-300.0f + 200 * i, 0}, {180, 180}, &strip);

        auto own = std::make_shared<Material>(*UiOverlayRenderer::DefaultMaterial());
        own->SetColor("_Tint", Color::red());
        ui.ImageElement("Badge", {400, 800}, {100, 100}).SetMaterial(own);
        ui.world.Step(5);
    }

    NullRenderBackend backend{true};
    ScopedRenderBackend installed{backend};
    UiTestScene ui;
    CountingHandler* hub = nullptr;
    CountingHandler* lowestButton = nullptr;
    GameObject* panel = nullptr;
};

// Pressed on the hub at the bottom of the screen, then up over the lowest button and back
// down, once a second, moving every frame.
std::vector<ScriptedEvent> ZigzagDrag() {
    std::string text = "0 down -1 270 940\n";
    for (int frame = 1; frame <= 180; ++frame) {
        int phase = frame % 60;
        int y = 940 - 8 * (phase < 30 ? phase : 60 - phase);
        text += std::to_string(frame / 60.0) + " move -1 270 " + std::to_string(y) + "\n";
    }
    InputScript::Result script = InputScript::Parse(text, "zigzag");
    EXPECT_TRUE(script.ok()) << script.error;
    return script.events;
}

struct SteadyCase {
    const char* what;
    // Sets the screen going, and runs the frames before the measured ones.
    void (*start)(GameScreen&);
    // What the measured frames must have seen happen, so a case cannot pass by standing still.
    void (*check)(const GameScreen&);
};

TEST(SteadyFrameAllocationTest, SixtyFramesOfAScreenAllocateNothing) {
    const SteadyCase cases[] = {
        {"a still screen", [](GameScreen&) {}, [](const GameScreen& s) { EXPECT_GT(s.backend.draws().size(), 5u); }},
        {"a fading screen",
         [](GameScreen& s) {
             UiTweens::Fade(s.panel->AddComponent<CanvasGroup>(), 0, 5);
             s.ui.world.Step(5);
         },
         [](const GameScreen& s) {
             float alpha = s.panel->GetComponent<CanvasGroup>()->alpha();
             EXPECT_GT(alpha, 0.1f);
             EXPECT_LT(alpha, 0.9f);
         }},
        {"a pointer dragging over the buttons",
         [](GameScreen& s) {
             s.ui.world.scene().System<ScriptedInput>().Play(ZigzagDrag());
             s.ui.world.Step(60);
         },
         [](const GameScreen& s) {
             EXPECT_EQ(s.hub->drags, 60);
             EXPECT_EQ(s.lowestButton->enters, 2);
             EXPECT_EQ(s.lowestButton->exits, 2);
         }},
    };
    for (const SteadyCase& c : cases) {
        GameScreen screen;
        c.start(screen);
        screen.hub->Reset();
        screen.lowestButton->Reset();
        long allocations = AllocationsDuring([&] { screen.ui.world.Step(60); });
        EXPECT_EQ(allocations, 0) << c.what;
        c.check(screen);
    }
}

} // namespace
