/*
 * Builds the five end screens under one canvas, with one function for each, and gives every screen
 * component pointers to the parts it works with. Small helpers make the shared pieces, such as
 * ribbons, buttons, tap areas and the ad offer, so the screens differ mainly in tints, text keys
 * and positions. Build collects the results in Built, and Compositions turns those into a map from
 * screen type to components. Parts that must wait for their moment are built with the rest and
 * then set inactive.
 */
#include "content/interface/EndScreensContent.h"

#include <cctype>
#include <memory>
#include <optional>
#include <string>

#include "content/interface/UiBuild.h"
#include "content/interface/UiButtons.h"
#include "content/interface/UiSprites.h"
#include "content/templates/CollectionArt.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ModelSetType.h"
#include "game/localization/LocalizationText.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using UiBuild::Element;
using UiBuild::FullScreen;
using UiBuild::GroupedScreen;
using UiBuild::LocalizedLabel;
using UiBuild::Picture;

constexpr Vector2 kRibbonSize{960, 240};
constexpr Vector2 kCardSize{860, 1027};
constexpr Vector2 kButtonSize{480, 194};
constexpr Vector2 kArrowSize{170, 170};
constexpr Vector2 kSetPictureSize{384, 480};
constexpr Vector2 kKeeperPictureSize{620, 507};

constexpr Color kDim{0.45f, 0.36f, 0.60f, 0.16f};
constexpr Color kPink{1.0f, 0.72f, 0.82f, 1};
constexpr Color kLavender{0.80f, 0.72f, 1.0f, 1};
constexpr Color kMint{0.55f, 0.90f, 0.72f, 1};
constexpr Color kSun{1.0f, 0.85f, 0.42f, 1};
constexpr Color kPeach{1.0f, 0.80f, 0.66f, 1};
constexpr Color kGlow{1.0f, 0.93f, 0.55f, 1};
constexpr Color kMonsters{0.72f, 0.58f, 0.96f, 1};

// Adds the prefix these sprites share, so "ribbon" loads "ui_end_ribbon". Pictures from other
// families, such as "ui_hint_panel", go to UiSprites directly.
std::shared_ptr<engine::Sprite> Sprite(const char* name) { return UiSprites::Load(std::string("ui_end_") + name); }

// The sets' pictures are sprites of their own in the catalogue.
std::shared_ptr<engine::Sprite> SetPicture(const std::string& name) {
    // Waits until the load has finished, so building stalls here for each picture but gets a
    // result it can use at once. It needs a current scene with an AssetSystem.
    return engine::Scene::Current().System<engine::AssetSystem>().LoadAsync<engine::Sprite>(name).WaitForCompletion();
}

// A picture the screen fills in from its data when it shows.
engine::Image& SetImage(GameObject& object) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    // The box is sized before the picture is known, so the picture keeps its own proportions
    // inside it.
    image.SetPreserveAspect(true);
    return image;
}

// A soft veil over the scene behind a card; touches pass through.
void Dim(Transform& screen) {
    engine::Image& veil = FullScreen("Dim", screen).AddComponent<engine::Image>();
    veil.SetColor(kDim);
    veil.SetRaycastTarget(false);
}

GameObject& Ribbon(Transform& parent, Vector2 position, Color tint, const std::string& key) {
    GameObject& ribbon = Element("Ribbon", parent, position, kRibbonSize);
    Picture(ribbon, Sprite("ribbon"), tint);
    LocalizedLabel(Element("Title", ribbon.transform(), {0, 10}, {720, 140}), key, 80);
    return ribbon;
}

engine::Button& ChunkyButton(Transform& parent, const std::string& name, Vector2 position, Color tint, const std::string& key) {
    GameObject& object = Element(name, parent, position, kButtonSize);
    engine::Button& button = UiButtons::On(Picture(object, Sprite("button"), tint));
    // OfferWidget looks this child up by the name "Label" to shift it, so renaming it breaks that.
    // Its area is the button less a margin: 480 - 60 = 420 by 194 - 70 = 124.
    LocalizedLabel(Element("Label", object.transform(), {0, 10}, kButtonSize - Vector2(60, 70)), key, 64);
    return button;
}

engine::Button& TextButton(Transform& parent, const std::string& name, Vector2 position, const std::string& key) {
    GameObject& object = Element(name, parent, position, {520, 110});
    engine::Image& area = object.AddComponent<engine::Image>();
    // The button is text alone, yet it needs a picture to be hit, so a fully transparent one
    // covers its 520 by 110 area.
    area.SetColor(Color::clear());
    engine::Button& button = UiButtons::On(area);
    LocalizedLabel(Element("Label", object.transform(), {}, {520, 110}), key, 48).SetColor({0.50f, 0.45f, 0.60f, 1});
    return button;
}

PointerDetecter& TapArea(Transform& parent) {
    GameObject& area = FullScreen("TapArea", parent);
    engine::Image& image = area.AddComponent<engine::Image>();
    // Invisible, but still there to catch touches over the whole parent for the PointerDetecter on
    // the same object.
    image.SetColor(Color::clear());
    return area.AddComponent<PointerDetecter>();
}

void TapToContinue(Transform& parent, Vector2 position) {
    GameObject& pill = Element("TapToContinue", parent, position, {620, 150});
    Picture(pill, UiSprites::Load("ui_hint_panel"), Color(1, 1, 1, 0.9f));
    LocalizedLabel(Element("Label", pill.transform(), {0, 4}, {560, 100}), "end_tap_to_continue", 52);
}

// The take-offer button with its spinner and ready mark, and the no-thanks button below.
AdsMediator& OfferWidget(Transform& parent, Transform& takeOfferParent, Transform& noThanksParent, Vector2 takeOfferAt,
                         Vector2 noThanksAt, const std::string& takeOfferKey) {
    // Has no size or picture and exists to carry the AdsMediator. The buttons go under the parents
    // passed in, which lets a caller put them in separate groups.
    GameObject& object = Element("Offer", parent, {}, {});
    auto& offer = object.AddComponent<AdsMediator>();
    offer.takeOffer = &ChunkyButton(takeOfferParent, "TakeOffer", takeOfferAt, kMint, takeOfferKey);
    Transform& button = offer.takeOffer->transform();
    // Moves the label 40 to the right to make room for the marks at -150. The lookup relies on
    // ChunkyButton having just made that child.
    button.Find("Label")->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({40, 10});
    offer.progress = &Element("Spinner", button, {-150, 10}, {92, 92});
    Picture(*offer.progress, Sprite("spinner"), Color(0.33f, 0.26f, 0.44f, 1));
    // Takes the same spot as the spinner, so only one of the two is meant to show at a time; the
    // spinner is the one left visible here.
    offer.available = &Element("Ready", button, {-150, 10}, {100, 100});
    Picture(*offer.available, Sprite("check"), Color::white());
    offer.available->SetActive(false);
    offer.noThanks = &TextButton(noThanksParent, "NoThanks", noThanksAt, "end_no_thanks");
    return offer;
}

FinishScreen& Finish(Transform& canvas) {
    auto& screen = GroupedScreen<FinishScreen>("FinishScreen", canvas);
    screen.pointerDetecter = &TapArea(screen.transform());
    Ribbon(screen.transform(), {0, 700}, kPink, "end_well_done");
    TapToContinue(screen.transform(), {0, -780});
    return screen;
}

ShelvesScreen& Shelves(Transform& canvas) {
    auto& screen = GroupedScreen<ShelvesScreen>("ShelvesScreen", canvas);
    screen.acceptButton = &ChunkyButton(screen.transform(), "AcceptButton", {0, -770}, kMint, "end_collect");
    // One pass for each side. The conditional below the arrow's setup yields the screen's field
    // itself, so a single assignment fills leftButton or rightButton.
    for (bool left : {true, false}) {
        GameObject& arrow = Element(left ? "LeftButton" : "RightButton", screen.transform(), {left ? -430.0f : 430.0f, -300},
                                    kArrowSize);
        // Both buttons use one sprite; half a turn around z makes it point the other way.
        if (left) arrow.transform().SetLocalEulerAngles({0, 0, 180});
        (left ? screen.leftButton : screen.rightButton) = &UiButtons::On(Picture(arrow, Sprite("arrow"), Color::white()));
    }
    return screen;
}

CollectionProgressScreen& CollectionProgress(Transform& canvas) {
    auto& screen = GroupedScreen<CollectionProgressScreen>("CollectionProgressScreen", canvas);
    Transform& root = screen.transform();
    Dim(root);
    Picture(Element("Card", root, {0, 40}, kCardSize), Sprite("card"), Color::white());
    Ribbon(root, {0, 560}, kLavender, "end_next_collection");
    screen.shine = &Picture(Element("Shine", root, {0, 130}, {700, 700}), Sprite("glow"), kGlow);
    GameObject& info = Element("IngredientInfo", root, {0, 130}, kSetPictureSize);
    screen.ingredientInfoRT = info.GetComponent<engine::RectTransform>();
    screen.closedImage = &SetImage(FullScreen("Closed", info.transform()));
    screen.openedImage = &SetImage(FullScreen("Opened", info.transform()));
    // Both pictures cover the same rect, and this one fills from the bottom up over the closed
    // one. A fill amount of 0.25 would show the lowest quarter opened and leave the rest closed.
    screen.openedImage->SetType(engine::Image::Type::Filled);
    screen.openedImage->SetFillMethod(engine::Image::FillMethod::Vertical);
    // The setter takes a plain number whose meaning depends on the fill method, so the origin has
    // to match the Vertical set above.
    screen.openedImage->SetFillOrigin(static_cast<int>(engine::Image::OriginVertical::Bottom));
    GameObject& progress = Element("IngredientProgress", root, {0, -210}, {300, 120});
    screen.ingredientProgressRT = progress.GetComponent<engine::RectTransform>();
    Picture(progress, UiSprites::Load("ui_hint_panel"), kSun);
    // The text is a starting value; the screen gets the label to update, and the whole pill stays
    // hidden until it's wanted.
    screen.openProgressTMP = &UiBuild::Label(Element("Percent", progress.transform(), {0, 4}, {260, 100}), "0%", 64);
    progress.SetActive(false);
    // Shares its place at -390 with the take-offer button, as the tap hint shares -560 with
    // no-thanks. This button and the hint start inactive, so at first the offer pair has both
    // places to itself.
    screen.okButton = &ChunkyButton(root, "ClaimButton", {0, -390}, kSun, "end_claim");
    screen.okButton->gameObject().SetActive(false);
    screen.adsMediator = &OfferWidget(root, root, root, {0, -390}, {0, -560}, "end_watch_claim");
    GameObject& tap = Element("TapToContinue", root, {0, -560}, {760, 110});
    screen.tapToContinueTMP = &LocalizedLabel(tap, "end_tap_to_continue", 56);
    tap.SetActive(false);
    screen.pointerDetecter = &TapArea(root);
    return screen;
}

// Builds one hidden banner and reports its EpicSetView through `view`, which is overwritten
// whatever it held. The caller needs both results, as a row in toySets pairs the object with its
// view.
GameObject& Banner(Transform& info, const std::string& name, Color tint, const std::shared_ptr<engine::Sprite>& picture,
                   const std::string& titleKey, EpicSetView*& view) {
    GameObject& banner = Element("Banner " + name, info, {}, {900, 300});
    Picture(banner, UiSprites::Load("ui_hint_panel"), tint);
    Picture(Element("Picture", banner.transform(), {-300, 20}, {200, 250}), picture, Color::white());
    // The title runs from -190 to 370, which leaves 10 between it and the picture, whose right
    // edge is at -200.
    GameObject& title = Element("Title", banner.transform(), {90, 8}, {560, 150});
    view = &banner.AddComponent<EpicSetView>();
    view->title = &LocalizedLabel(title, titleKey, 84);
    // The localization component is read from the title object, so this must follow the
    // LocalizedLabel call that sets the title up.
    view->localizationText = title.GetComponent<Localization::LocalizationText>();
    banner.SetActive(false);
    return banner;
}

engine::CanvasGroup& FadingGroup(Transform& parent, const std::string& name) {
    GameObject& object = FullScreen(name, parent);
    return object.AddComponent<engine::CanvasGroup>();
}

EpicToyScreen& EpicToy(Transform& canvas) {
    // Uses FullScreen rather than GroupedScreen because this screen fades in parts: three groups
    // of its own are made below.
    GameObject& object = FullScreen("EpicToyScreen", canvas);
    auto& screen = object.AddComponent<EpicToyScreen>();
    Transform& root = object.transform();
    GameObject& top = Element("TopPanel", root, {0, 720}, kRibbonSize);
    // Its colour is the screen's to fade, so the gold is in the picture.
    screen.topPanelImage = &Picture(top, Sprite("ribbon_gold"), Color::white());
    LocalizedLabel(Element("Title", top.transform(), {0, 10}, {720, 140}), "end_epic_toy", 84);
    GameObject& info = Element("TopPanelInfo", root, {0, 430}, {900, 300});
    screen.topPanelInfo = info.GetComponent<engine::RectTransform>();
    for (const SetArt& set : CollectionArt::Sets()) {
        std::optional<ModelSetType> type = ModelSetTypeFromName(set.setType);
        // A set whose type name doesn't match a ModelSetType gets no banner and no row, and the
        // loop goes on with the next one.
        if (!type) continue;
        EpicToyScreen::EpicToySet row{*type, nullptr, nullptr};
        EpicSetView* view = nullptr;
        std::string key = "set_" + set.setType;
        // The text key is in lower case while the sprite name below keeps the set's spelling: a
        // type "Abc" gives the key "set_abc" and the sprite "set_Abc_colour". The cast to unsigned
        // char is needed because tolower is undefined for negative values.
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Moves the shell colour 35% of the way to white, so a channel of 0.6 becomes 0.6 + 0.4 *
        // 0.35 = 0.74.
        row.setObject = &Banner(info.transform(), set.setType, Color::LerpUnclamped(set.shell, Color::white(), 0.35f),
                                SetPicture("set_" + set.setType + "_colour"), key, view);
        // Set before the push, since toySets receives a copy of the row and later changes to `row`
        // wouldn't reach it.
        row.setView = view;
        screen.toySets.push_back(row);
    }
    EpicSetView* monstersView = nullptr;
    // This row is added by hand after the loop, with a fixed tint and the badge sprite, and
    // doesn't depend on the art list.
    GameObject& monsters = Banner(info.transform(), "Monsters", kMonsters, Sprite("badge"), "set_monsters", monstersView);
    screen.toySets.push_back({Monsters, &monsters, monstersView});

    engine::CanvasGroup& message = FadingGroup(root, "Message");
    LocalizedLabel(Element("Offer", message.transform(), {0, 190}, {860, 200}), "end_epic_offer", 56);
    engine::CanvasGroup& takeOffer = FadingGroup(root, "TakeOfferGroup");
    engine::CanvasGroup& noThanks = FadingGroup(root, "NoThanksGroup");
    screen.group = {&message, &takeOffer, &noThanks};
    // Each button goes into its own fading group, so the offer can appear before the refusal. The
    // AdsMediator's object hangs from the root, outside the three groups.
    screen.adsMediator = &OfferWidget(root, takeOffer.transform(), noThanks.transform(), {0, -620}, {0, -800}, "end_keep_it");
    return screen;
}

OpenShelfKeeperScreen& OpenShelfKeeper(Transform& canvas) {
    auto& screen = GroupedScreen<OpenShelfKeeperScreen>("OpenShelfKeeperScreen", canvas);
    Transform& root = screen.transform();
    Dim(root);
    Picture(Element("Card", root, {0, 40}, kCardSize), Sprite("card"), Color::white());
    // Built piece by piece instead of through Ribbon, which returns only the ribbon's object; the
    // screen needs the title's text and its localization component to change the title later.
    GameObject& ribbon = Element("Ribbon", root, {0, 560}, kRibbonSize);
    Picture(ribbon, Sprite("ribbon"), kPeach);
    GameObject& title = Element("Title", ribbon.transform(), {0, 10}, {720, 140});
    screen.titleTMP = &LocalizedLabel(title, "", 76);
    screen.localizationTitle = title.GetComponent<Localization::LocalizationText>();
    screen.viewImage = &SetImage(Element("View", root, {0, 110}, kKeeperPictureSize));
    GameObject& badge = Element("Unlock", root, {270, 330}, {210, 210});
    screen.unlockTransform = badge.GetComponent<engine::RectTransform>();
    // The badge's rect goes to the screen as unlockTransform, and the "new" label is its child, so
    // both move and scale together.
    Picture(badge, Sprite("badge"), kSun);
    LocalizedLabel(Element("New", badge.transform(), {0, -6}, {160, 70}), "end_new", 44);
    screen.acceptButton = &ChunkyButton(root, "AcceptButton", {0, -390}, kMint, "end_lets_go");
    return screen;
}

} // namespace

// Makes the screens in this order, which is also the order they join the canvas as children. Built
// holds plain pointers to components that live in the scene.
EndScreensContent::Built EndScreensContent::Build(Transform& canvas) {
    Built built;
    built.finish = &Finish(canvas);
    built.shelves = &Shelves(canvas);
    built.epicToy = &EpicToy(canvas);
    built.collectionProgress = &CollectionProgress(canvas);
    built.openShelfKeeper = &OpenShelfKeeper(canvas);
    return built;
}

// Makes a new map on each call from the pointers as they stand, so it belongs after Build has
// filled them. Each type maps to a list, though here each list holds a single screen.
std::map<TypeScreen, std::vector<engine::Component*>> EndScreensContent::Built::Compositions() const {
    return {{TypeScreen::FINISH_SCREEN, {finish}},
            {TypeScreen::SHELVES_SCREEN, {shelves}},
            {TypeScreen::EPIC_SCREEN, {epicToy}},
            {TypeScreen::COLLECTION_PROGRESS_SCREEN, {collectionProgress}},
            {TypeScreen::OPEN_SHELFKEEPER_SCREEN, {openShelfKeeper}}};
}
