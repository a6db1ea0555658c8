/*
 * Builds the ad screen on its own canvas: a full-screen curtain, a card with its texts, and a
 * close button. Build stores pointers to the parts the screen works with in the AdsScreen and
 * returns it with the progress block and the close button hidden.
 */
#include "content/interface/AdsCanvasContent.h"

#include "content/interface/UiBuild.h"
#include "content/interface/UiButtons.h"
#include "content/interface/UiSprites.h"
#include "content/scene/SceneLook.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

using engine::Color;
using engine::GameObject;
using UiBuild::Element;

constexpr Color kCurtain{0.30f, 0.25f, 0.43f, 1};
constexpr Color kCard{1.0f, 0.90f, 0.94f, 1};

} // namespace

AdsScreen& AdsCanvasContent::Build() {
    GameObject& canvas = SceneLook::AddCanvas();
    canvas.SetName("AdsCanvas");
    canvas.GetComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);

    GameObject& object = UiBuild::FullScreen("AdsScreen", canvas.transform());
    auto& ad = object.AddComponent<AdsScreen>();
    ad.group = &object.AddComponent<engine::CanvasGroup>();
    // Takes every touch while the ad is up, so nothing under it is pressed.
    object.AddComponent<engine::Image>().SetColor(kCurtain);

    GameObject& card = Element("Card", object.transform(), {0, 60}, {860, 1027});
    UiBuild::Picture(card, UiSprites::Load("ui_end_card"), kCard);
    UiBuild::Label(Element("Sponsored", card.transform(), {0, 400}, {700, 90}), "Sponsored", 48);
    ad.title = &UiBuild::Label(Element("Title", card.transform(), {0, 240}, {760, 120}), "", 52);

    // The spinner and its caption share this parent, so switching one object shows or hides both.
    GameObject& process = Element("Process", card.transform(), {0, -80}, {760, 400});
    ad.process = &process;
    UiBuild::Picture(Element("Spinner", process.transform(), {0, 80}, {180, 180}), UiSprites::Load("ui_end_spinner"),
                     Color(0.62f, 0.47f, 0.93f, 1));
    UiBuild::Label(Element("Playing", process.transform(), {0, -110}, {760, 100}), "Your reward is on its way...", 46);

    // A child of the screen, not of the card, and placed clear of it: the button's lower edge is
    // at 840 - 75 = 765, the card's top at 60 + 513.5 = 573.5.
    GameObject& close = Element("Close", object.transform(), {410, 840}, {150, 150});
    ad.close = &UiButtons::On(UiBuild::Picture(close, UiSprites::Load("ui_end_close"), Color::white()));
    close.SetActive(false);
    process.SetActive(false);
    return ad;
}
