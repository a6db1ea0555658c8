/*
 * Builds the start-up panel from plain UI objects and returns the two parts its caller works with,
 * the panel object and the bar image. Build makes the backdrop first and hangs title, egg and bar
 * on its transform, so removing that one object removes them all. Positions are in canvas units
 * with y pointing up, and siblings added later draw over earlier ones.
 */
#include "content/scene/LoadingScreen.h"

#include <string>

#include "content/look/ToonMaterial.h"
#include "content/scene/LoadingArt.h"
#include "content/scene/SceneLook.h"
#include "content/scene/Wobble.h"
#include "content/templates/CollectionArt.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Transform;
using engine::Vector2;

namespace {

constexpr Color kTrack{1, 1, 1, 0.8f};
constexpr Color kFillBottom{1.0f, 0.45f, 0.62f, 1};
constexpr Color kFillTop{1.0f, 0.70f, 0.80f, 1};
constexpr Color kLoadingText{ToonMaterial::kInk.r, ToonMaterial::kInk.g, ToonMaterial::kInk.b, 0.7f};

GameObject& Element(const std::string& name, Transform& parent, Vector2 position, Vector2 size) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent, false);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

engine::Text& Label(Transform& parent, const char* name, const std::string& text, int size, Color color, Vector2 position) {
    engine::Text& label = Element(name, parent, position, {1000, size * 1.5f}).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetFontStyle(engine::FontStyle::Bold);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    return label;
}

// The title, lifted off the backdrop by a white shadow below it.
void AddTitle(Transform& screen) {
    // Added before the title so that it lies behind it, 8 units lower (552 against 560).
    Label(screen, "Title shadow", "Toy Eggs", 150, Color(1, 1, 1, 0.9f), {0, 552});
    Label(screen, "Title", "Toy Eggs", 150, ToonMaterial::kInk, {0, 560});
}

void AddEgg(Transform& screen) {
    // The first set lends the egg its colours, so the list must not be empty.
    const SetArt& set = CollectionArt::Sets().front();
    Image& egg = Element("Egg", screen, {0, 60}, {480, 600}).AddComponent<Image>();
    egg.SetSprite(LoadingArt::Egg(set.shell, set.cap, set.foil));
    egg.SetRaycastTarget(false);
    // Rocking about the bottom of the egg, where it stands.
    egg.rectTransform().SetPivot({0.5f, 0.08f});
    // The anchored position is that of the pivot. Lowering the pivot from 0.5 to 0.08 of the
    // height would lift the picture by 0.42 * 600 = 252 units, so y goes from 60 to -192 and the
    // egg stays put.
    egg.rectTransform().SetAnchoredPosition({0, 60 - 600 * 0.42f});
    egg.gameObject().AddComponent<Wobble>();
}

Image& AddBar(Transform& screen) {
    constexpr float kInset = 12;
    Image& track = Element("LoadingBarTrack", screen, {0, -560}, {LoadingScreen::kBarWidth, LoadingScreen::kBarHeight})
                       .AddComponent<Image>();
    // Painted at half the track's 720 by 84 units, so the 3 pixel outline shows about 6 units
    // wide.
    track.SetSprite(LoadingArt::Pill(360, 42, kTrack, kTrack, false, 3));
    track.SetRaycastTarget(false);
    // The inset on both sides leaves 696 by 60 units, again twice the size of the pill painted for
    // it.
    Image& bar = Element("LoadingBar", track.transform(), {}, {LoadingScreen::kBarWidth - 2 * kInset, LoadingScreen::kBarHeight - 2 * kInset})
                     .AddComponent<Image>();
    bar.SetSprite(LoadingArt::Pill(348, 30, kFillBottom, kFillTop, true, 0));
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    bar.SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Left));
    // Filling uncovers the picture from the left instead of stretching it: at 0.5 the left 348 of
    // the 696 units show.
    bar.SetFillAmount(0);
    bar.SetRaycastTarget(false);
    Label(screen, "Loading", "Loading...", 54, kLoadingText, {0, -660});
    return bar;
}

} // namespace

LoadingScreen::Parts LoadingScreen::Build(Transform& canvas) {
    // Takes every touch while it shows, so nothing below it reacts during start-up.
    Image& backdrop = Element("LoadingScreen", canvas, {}, {}).AddComponent<Image>();
    backdrop.rectTransform().FillParent();
    backdrop.SetSprite(LoadingArt::Gradient(SceneLook::kSkyBottom, SceneLook::kSkyTop));
    Transform& screen = backdrop.transform();
    AddTitle(screen);
    AddEgg(screen);
    Image& bar = AddBar(screen);
    // Both are references to scene objects, so neither may be used once the panel is destroyed.
    return {backdrop.gameObject(), bar};
}
