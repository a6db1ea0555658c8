#include "tests/selfplay/strategies/StickerStrategy.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/AdsMediator.h"
#include "game/interface/StickerPhaseScreen.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/sticker/StickerContainerWidget.h"
#include "game/phases/sticker/StickerPhase.h"
#include "game/phases/sticker/UISticker.h"
#include "game/phases/sticker/UIStickerImage.h"
#include "tests/selfplay/Gesture.h"
#include "tests/selfplay/SceneView.h"

namespace selfplay {

namespace {

constexpr int kGlideFrames = 24, kOnToy = 9, kPause = 24;
// The tray pops its pictures in and the camera frames the toy: wait this long after both.
constexpr int kSettleFrames = 30;
// Where on the toy each picture goes, in halves of its box on the screen: the head, the body, a side.
constexpr engine::Vector2 kSpots[] = {{0, 0.45f}, {0, -0.1f}, {-0.35f, -0.2f}};
constexpr float kReferenceHeight = 960;

StickerPhase* RunningStickers() {
    StickerPhase* phase = engine::FindObjectOfType<StickerPhase>();
    return phase && phase->linkModel && phase->stickerContainerWidget && !phase->isCompleted ? phase : nullptr;
}

// The first picture of the tray that can be carried, else null.
UIStickerImage* FreePicture(const StickerPhase& phase) {
    for (const auto& slot : phase.stickerContainerWidget->ActiveUIStickers())
        if (slot && slot->IsOpen() && !slot->IsUsed() && slot->stickerImage && slot->stickerImage->IsUseable() &&
            slot->stickerImage->gameObject().activeInHierarchy())
            return slot->stickerImage.get();
    return nullptr;
}

// The take button of an epic sticker's offer, while one shows.
const engine::Button* EpicOffer(const StickerPhase& phase) {
    for (const auto& slot : phase.stickerContainerWidget->ActiveUIStickers())
        if (slot && !slot->IsOpen() && slot->adsMediator && SceneView::Pressable(slot->adsMediator->takeOffer.get()))
            return slot->adsMediator->takeOffer.get();
    return nullptr;
}

// A spot on the toy's box as the screen shows it.
std::optional<engine::Vector2> SpotOnToy(const LinkModel& toy, engine::Vector2 spot) {
    const auto box = SceneView::BoundsOf(toy.gameObject());
    if (!box) return std::nullopt;
    const engine::Vector2 middle = SceneView::Project(box->center);
    const engine::Vector2 corner = SceneView::Project(box->max());
    const engine::Vector2 half{std::abs(corner.x - middle.x), std::abs(corner.y - middle.y)};
    return engine::Vector2(middle.x + spot.x * half.x, middle.y + spot.y * half.y);
}

} // namespace

void StickerStrategy::Reset() {
    carried_ = 0;
    settle_ = 0;
    button_.Reset();
}

bool StickerStrategy::Plays(const SceneView& view) const {
    return view.screen() == TypeScreen::STICKER_PHASE_SCREEN && RunningStickers();
}

void StickerStrategy::Tick(const SceneView& view, Gesture& gesture) {
    const StickerPhase* phase = RunningStickers();
    if (!phase || gesture.busy()) return;
    UIStickerImage* picture = FreePicture(*phase);
    settle_ = view.cameraSettled() ? settle_ + 1 : 0;
    if (settle_ < kSettleFrames) return;
    if (const engine::Button* offer = EpicOffer(*phase); offer && view.level() % 2 == 0) {
        button_.TapWhenSteady(offer, gesture);
        return;
    }
    if (carried_ >= kStickers || !picture) {
        if (phase->phaseScreen) button_.TapWhenSteady(phase->phaseScreen->nextButton.get(), gesture);
        return;
    }
    const auto spot = SpotOnToy(*phase->linkModel, kSpots[carried_ % std::size(kSpots)]);
    if (!spot) return;
    const float above = picture->dragOffset.y * view.height() / kReferenceHeight;
    gesture.Press(picture->RTransform().screenRect().center());
    gesture.GlideTo({spot->x, spot->y - above}, kGlideFrames);
    gesture.Pause(kOnToy);
    gesture.Release();
    gesture.Pause(kPause);
    ++carried_;
    settle_ = 0;
}

} // namespace selfplay
