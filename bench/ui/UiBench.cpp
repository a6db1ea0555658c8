/*
 * Times the rebuild of a fixed canvas tree, and the per-frame check on the same tree when nothing
 * under it has changed. Both benchmarks set the screen size, create a World, build the canvas in
 * it and step it once, so setup stays outside the timed loop. The first forces an update in each
 * iteration, while the second moves an unrelated object and reports an error if the canvas was
 * built again.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Each panel counts itself and its children: 20 * (1 + 12 + 2) = 300. The benchmark names carry
// that total, so a change here calls for new names.
constexpr int kPanels = 20;
constexpr int kImagesPerPanel = 12;
constexpr int kLabelsPerPanel = 2;

GameObject& Element(const std::string& name, Transform& parent, Vector2 position, Vector2 size) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent, false);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

// 300 elements: 20 panels with a column layout, each holding 12 images (every third one a
// button) and 2 labels; panels fade through their own canvas groups.
Canvas& BuildCanvas() {
    GameObject& root = GameObject::Create("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    root.AddComponent<GraphicRaycaster>();
    for (int p = 0; p < kPanels; ++p) {
        // Four panels to a row and five rows, centred on the canvas: panel 0 sits at (-390, -720)
        // and panel 19 at (390, 720). The steps of 260 and 360 leave gaps of 10 around the 250 by
        // 350 panels.
        GameObject& panel = Element("Panel", root.transform(), {(p % 4) * 260.0f - 390, (p / 4) * 360.0f - 720}, {250, 350});
        panel.AddComponent<Image>().SetColor({0.9f, 0.8f, 1, 1});
        panel.AddComponent<CanvasGroup>().SetAlpha(0.9f);
        auto& column = panel.AddComponent<VerticalLayoutGroup>();
        column.SetSpacing(2);
        for (int i = 0; i < kImagesPerPanel; ++i) {
            GameObject& item = Element("Item", panel.transform(), {}, {});
            Image& image = item.AddComponent<Image>();
            image.SetColor({1, 0.6f, 0.7f, 1});
            // Items 0, 3, 6 and 9 become buttons and items 1, 5 and 9 are filled images, so item 9
            // is both.
            if (i % 3 == 0) item.AddComponent<Button>();
            if (i % 4 == 1) {
                image.SetType(Image::Type::Filled);
                image.SetFillAmount(0.6f);
            }
        }
        for (int l = 0; l < kLabelsPerPanel; ++l) {
            Text& label = Element("Label", panel.transform(), {}, {}).AddComponent<Text>();
            label.SetText(l == 0 ? "Level " + std::to_string(p + 1) : "Collect <color=#FF4080>every</color> toy");
            label.SetFontSize(22);
            label.SetAlignment(TextAnchor::MiddleCenter);
        }
    }
    return canvas;
}

void ui_canvas_300(benchmark::State& state) {
    // Half the scaler's reference size on both axes (540 / 1080 = 960 / 1920), so width and height
    // ask for the same scale.
    Screen::SetSize(540, 960);
    engine::testing::World world;
    Canvas& canvas = BuildCanvas();
    world.Step();
    UiSystem& ui = world.scene().System<UiSystem>();
    for (auto _ : state) {
        ui.ForceUpdateCanvases();
        benchmark::DoNotOptimize(canvas.drawList().vertices().data());
    }
    // Read once after the loop, so the counters describe the last build and add nothing to the
    // measured time.
    state.counters["commands"] = static_cast<double>(canvas.drawList().commands().size());
    state.counters["vertices"] = static_cast<double>(canvas.drawList().vertices().size());
}
BENCHMARK(ui_canvas_300)->Unit(benchmark::kMicrosecond);

// What the same canvas costs in a frame where nothing under it changed while something in the
// world moved, as in every frame of play: the check alone.
void ui_canvas_300_idle_frame(benchmark::State& state) {
    Screen::SetSize(540, 960);
    engine::testing::World world;
    BuildCanvas();
    GameObject& prop = GameObject::Create("Prop");
    world.Step();
    UiSystem& ui = world.scene().System<UiSystem>();
    // Taken after the step, so builds made during setup don't count against the idle check.
    uint64_t builds = ui.batchCount();
    float x = 0;
    for (auto _ : state) {
        // The position differs in each iteration, so the prop really moves before each update.
        prop.transform().SetLocalPosition({x += 1, 0, 0});
        ui.UpdateCanvases();
    }
    if (ui.batchCount() != builds) state.SkipWithError("the idle canvas was rebuilt");
}
BENCHMARK(ui_canvas_300_idle_frame)->Unit(benchmark::kMicrosecond);

} // namespace
