/*
 * Builds a camera and a scaled canvas, then hangs a title, progress shapes, a toggle row and a
 * button on it, drawing the round sprites pixel by pixel so that no picture files are needed.
 * Elements are parented and placed by one helper, and a second one builds text on top of it. The
 * full-screen hub is created before its siblings, so it lies beneath them and gets the clicks they
 * leave. The listeners and the hub only write to the log.
 */
#include "tests/ui/UiTestScreen.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::testing {
namespace {

constexpr Color kInk{0.30f, 0.22f, 0.42f, 1};

// Takes what no other element takes, as the game's touch hub does.
class HubStandIn : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { Log::Info("UI test: hub pressed"); }
    void OnPointerClick(PointerEventData&) override { Log::Info("UI test: hub clicked"); }
};

// A white disc (or ring, with a hole) with a soft edge, for round images.
std::shared_ptr<Sprite> Disc(float holeFraction) {
    constexpr int kSize = 128;
    auto texture = std::make_shared<Texture2D>(kSize, kSize, "disc");
    texture->SetWrapMode(TextureWrapMode::Clamp);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Measured from the pixel's middle to the centre at (64, 64). The added half keeps the
            // disc symmetrical: columns 63 and 64 both lie 0.5 from the centre.
            float r = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f);
            // Alpha falls from 1 to 0 over the last pixel inside the edge: r = 63.5 gives 0.5, and
            // 64 or more gives 0.
            float outer = std::clamp(kSize / 2.0f - r, 0.0f, 1.0f);
            // The hole fades in the same way: for 0.72 its radius is 46.08, so r = 46.58 gives 0.5
            // and anything past 47.08 gives 1.
            float inner = std::clamp(r - kSize / 2.0f * holeFraction, 0.0f, 1.0f);
            // A plain disc must skip the inner ramp. With a zero hole that ramp equals r near the
            // centre, about 0.71 at the four middle pixels, and would leave a faint dent there.
            texture->SetPixel(x, y, Color(1, 1, 1, holeFraction > 0 ? outer * inner : outer));
        }
    }
    texture->Apply();
    return Sprite::Create(texture, "disc");
}

// A white rectangle with rounded corners.
std::shared_ptr<Sprite> RoundedBox() {
    constexpr int kWidth = 192, kHeight = 64, kRadius = 30;
    auto texture = std::make_shared<Texture2D>(kWidth, kHeight, "rounded box");
    texture->SetWrapMode(TextureWrapMode::Clamp);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The nearest point of an inner box, x from 30 to 162 and y from 30 to 34. The
            // distance to it, less the radius, is negative inside the shape. The corner pixel (0,
            // 0) is 41.7 from (30, 30), so it lies 11.7 outside and is clear; a pixel halfway
            // along a straight edge is 29.5 away and stays opaque.
            float cx = std::clamp(x + 0.5f, float(kRadius), float(kWidth - kRadius));
            float cy = std::clamp(y + 0.5f, float(kRadius), float(kHeight - kRadius));
            float outside = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - kRadius;
            texture->SetPixel(x, y, Color(1, 1, 1, std::clamp(0.5f - outside, 0.0f, 1.0f)));
        }
    }
    texture->Apply();
    return Sprite::Create(texture, "rounded box");
}

// Position and size are in canvas units, relative to the anchors a new RectTransform starts with.
// Callers pass an empty size where FillParent or the row's layout sets it afterwards.
GameObject& Element(const std::string& name, Transform& parent, Vector2 position, Vector2 size) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent, false);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Text& Label(Transform& parent, const std::string& text, int size, Color color, Vector2 position, Vector2 area) {
    Text& label = Element("Label", parent, position, area).AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(TextAnchor::MiddleCenter);
    // Keeps text out of pointer hits, so a press on the title reaches the hub behind it and one on
    // "Play" lands on the button's image.
    label.SetRaycastTarget(false);
    return label;
}

void AddCamera() {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    Camera& camera = object.AddComponent<Camera>();
    camera.SetBackgroundColor(UiTestScreen::kBackground);
}

void AddProgress(Transform& canvas) {
    // Track and fill share one sprite and one rectangle, so the coloured arc covers the track
    // exactly. The track is created first to lie underneath.
    auto ring = Disc(0.72f);
    Image& track = Element("Ring track", canvas, {0, 330}, {300, 300}).AddComponent<Image>();
    track.SetSprite(ring);
    track.SetColor(Color(1, 1, 1, 0.8f));
    Image& fill = Element("Ring", canvas, {0, 330}, {300, 300}).AddComponent<Image>();
    fill.SetSprite(ring);
    fill.SetColor(UiTestScreen::kFill);
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(Image::FillMethod::Radial360);
    fill.SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    // The "50%" label is fixed text, so change it together with this amount.
    fill.SetFillAmount(0.5f);
    Label(canvas, "50%", 64, kInk, {0, 330}, {300, 120});

    Image& bar = Element("Loading bar", canvas, UiTestScreen::kBarCentre, UiTestScreen::kBarSize).AddComponent<Image>();
    bar.SetColor(UiTestScreen::kTrack);
    Image& barFill = Element("Fill", bar.transform(), {}, {}).AddComponent<Image>();
    // Stretched over the whole bar, so a fill of 0.5 covers 400 of its 800 units.
    barFill.rectTransform().FillParent();
    barFill.SetColor(UiTestScreen::kFill);
    barFill.SetType(Image::Type::Filled);
    barFill.SetFillMethod(Image::FillMethod::Horizontal);
    barFill.SetFillAmount(0.5f);
}

void AddToggleRow(Transform& canvas) {
    GameObject& row = Element("Settings row", canvas, {0, -250}, {520, 120});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(40);
    // With expansion off, the toggle and its label stay together in the middle, 40 units apart,
    // instead of spreading over the row's 520 units.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);

    Image& box = Element("Toggle", row.transform(), {}, {}).AddComponent<Image>();
    box.SetSprite(Disc(0));
    box.SetColor(Color::white());
    // The box is created without a size; these preferred values tell the row's layout to give it
    // 110 by 110.
    auto& boxSize = box.gameObject().AddComponent<LayoutElement>();
    boxSize.SetPreferredWidth(110);
    boxSize.SetPreferredHeight(110);
    Toggle& toggle = box.gameObject().AddComponent<Toggle>();
    // A child of the box, not of the row, so the layout does not count it as an item. At 70 inside
    // 110 it leaves a white rim of 20 units all round.
    Image& mark = Element("Checkmark", box.transform(), {}, {70, 70}).AddComponent<Image>();
    mark.SetSprite(Disc(0));
    mark.SetColor(Color(0.40f, 0.80f, 0.62f, 1));
    toggle.SetGraphic(&mark);
    toggle.onValueChanged.AddListener([](bool on) { Log::Info(std::string("UI test: sound ") + (on ? "on" : "off")); });

    Text& label = Label(row.transform(), "Sound", 72, kInk, {}, {});
    // Replaces the centring set by Label, so the word starts at the side next to the toggle.
    label.SetAlignment(TextAnchor::MiddleLeft);
}

void AddButton(Transform& canvas) {
    Image& image = Element("Play button", canvas, UiTestScreen::kButtonCentre, {560, 180}).AddComponent<Image>();
    // The sprite is 3 to 1 and the button about 3.1 to 1, so stretching barely distorts the round
    // corners.
    image.SetSprite(RoundedBox());
    image.SetColor(UiTestScreen::kButton);
    Button& button = image.gameObject().AddComponent<Button>();
    button.onClick.AddListener([] { Log::Info("UI test: button clicked"); });
    Label(image.transform(), "<b>Play</b>", 80, Color::white(), {}, {560, 180});
}

} // namespace

void UiTestScreen::Build(bool raycasterOn) {
    AddCamera();
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<Canvas>();
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0.5f);
    // When off, the raycaster is still added but disabled: the screen looks the same, while the
    // canvas finds no element under the pointer.
    root.AddComponent<GraphicRaycaster>().SetEnabled(raycasterOn);
    Transform& canvas = root.transform();

    Image& hub = Element("Input hub", canvas, {}, {}).AddComponent<Image>();
    hub.rectTransform().FillParent();
    // Invisible, but still an Image whose raycast target is left on, which lets the pointer hit
    // it.
    hub.SetColor(Color::clear());
    hub.gameObject().AddComponent<HubStandIn>();

    Label(canvas, "Toy Eggs<br><color=#FF5C8A>UI test</color>", 110, kInk, kTitleCentre, {1000, 320});
    AddProgress(canvas);
    AddToggleRow(canvas);
    AddButton(canvas);
}

} // namespace engine::testing
