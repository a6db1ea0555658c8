/*
 * Runs the end of a level as a chain of button clicks around one timed sequence. Execute takes the
 * set and the toy from GameStash and brings up the finish screen. Its Ok click starts
 * AfterOkButton, which flies the toy to its shelf and ends in the derived class's AfterLanding.
 * The accept on the shelves records the toy and raises the level, then the progress screen, or its
 * skipping, leads to the final reports and the next game. Register has to come before Execute, as
 * it fills the references used throughout.
 */
#include "game/collection/FinishGameCommandBase.h"

#include <algorithm>
#include <climits>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sequence/Awaitables.h"
#include "engine/tween/Tweens.h"
#include "game/collection/FinishData.h"
#include "game/collection/SetRoomCreator.h"
#include "game/collection/Shelf.h"
#include "game/collection/ShelfItem.h"
#include "game/collection/ShelvesContainer.h"
#include "game/collection/ShelvesKeeper.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/ParticleSystemUtility.h"
#include "game/core/PlayerData.h"
#include "game/core/Runtime.h"
#include "game/interface/CollectionProgressScreen.h"
#include "game/interface/FinishScreen.h"
#include "game/interface/Moravel.h"
#include "game/interface/OpenShelfKeeperScreen.h"
#include "game/interface/ShelvesScreen.h"
#include "game/interface/UIScreens.h"
#include "game/interface/VibrationInitiator.h"
#include "game/phases/assembly/LinkModel.h"

namespace {

constexpr float kTapToFlight = 0.3f;
constexpr float kScaleDownDuration = 0.5f;
constexpr float kViewSpotDuration = 0.5f;
constexpr float kAfterViewSpot = 0.3f;
constexpr float kAfterSlide = 0.2f;
constexpr float kFlightDuration = 1;
constexpr float kScaleablePartDuration = 0.5f;
// Outlasts kFlightDuration by 0.5, so the toy has landed before AfterLanding starts.
constexpr float kLandingWait = 1.5f;
constexpr float kShineForward = 0.75f;
// Compared with the toys recorded before this one, so 4 means that the fifth is landing.
constexpr int kEnvironmentCount = 4;
constexpr const char* kInterstitialPlacement = "ad_interstitial_level_completed";

void GoToScreen(TypeScreen screen) { UI::UIScreens::Instance()->GoToScreen(screen, false); }

} // namespace

void FinishGameCommandBase::Register() {
    UI::UIScreens* screens = UI::UIScreens::Instance();
    uiCamera = screens->GetComponentInChildren<engine::Camera>(true);
    shelvesScreen = screens->GetElement<ShelvesScreen>();
    finishScreen = screens->GetElement<FinishScreen>();
    collectionProgressScreen = screens->GetElement<CollectionProgressScreen>();
    openShelfKeeperScreen = screens->GetElement<OpenShelfKeeperScreen>();
    setRoomCreator = SetRoomCreator::Instance();
    mainCamera = engine::Camera::main();
    setSystem = ModelSetSystem::Instance();
    shelvesContainer = ShelvesContainer::Instance();
    // A copy, left empty when there is no set data. ShowOpenShelfKeeperPogress indexes it
    // directly.
    shelfKeeperViews = setSystem->ModelSetData() ? setSystem->ModelSetData()->shelfKeeperViews : std::vector<ShelfKeeperView>{};
}

void FinishGameCommandBase::Execute() {
    gameObject().SetActive(true);
    set = GameStash::set;
    if (!set) {
        engine::Log::Warning(engine::Format("{0}: no set was chosen for this level; it is counted and the next one starts",
                                          CommandName()));
        FinishWithoutSet();
        return;
    }
    if (Moravel::gameConfig().endlessGame == 1) shelvesContainer->UpdateKeepersSync();
    // The shelf id goes first, as FindLinkModelAndChilds looks up the shelf item with it. That
    // call in turn fills the toy references which the shine, the layer change and the scaling
    // below work on.
    shelfId = set->shelfId;
    FindLinkModelAndChilds();
    CreateShineFxToObject();
    UICameraToMain();
    LinkModelToUI();
    ScaleDownLinkModel();
    Subscribe();
    GoToScreen(TypeScreen::FINISH_SCREEN);
    targetShelf = shelvesContainer->GetShelfByType(set->setType, shelfId);
    shelvesContainer->HideLocations();
    Moravel::trackChunkStarted("Final", 6);
    engine::Log::Info("final chunk start");
    setRoomCreator->ShowActiveTitleRoom();
}

void FinishGameCommandBase::Stop() {
    if (setRoomCreator) setRoomCreator->HideActiveTitleRoom();
    // A finish left before its end must not hear the next level's screens.
    Unsubscribe();
    gameObject().SetActive(false);
}

// Raises the same two counters as the accept on the shelves, so a level without a set still
// counts. The landing, level and ad calls of the normal path are left out.
void FinishGameCommandBase::FinishWithoutSet() {
    PlayerData* playerData = PlayerData::Instance();
    playerData->level.SetValue(playerData->level.Value() + 1);
    playerData->globalLevel.SetValue(playerData->globalLevel.Value() + 1);
    // No shelf takes the toy, so it goes here, and toys do not pile up level after level.
    if (LinkModel* toy = GameStash::linkModel.get()) engine::Destroy(toy->gameObject());
    // With no screens of its own to wait behind, the level's screens go at once, so the next
    // level shows them afresh and its counter reads the new level.
    UI::UIScreens* screens = UI::UIScreens::Instance();
    for (const auto& element : screens->ShownElements())
        if (element) element->Hide(true);
    screens->GoToScreen(TypeScreen::NONE, false);
    Runtime::Instance()->StartGame();
}

// Removed first: a command executed again must hear each screen once.
void FinishGameCommandBase::Subscribe() {
    Unsubscribe();
    if (finishScreen) finishScreen->OnOkButtonClick.Add(this, &FinishGameCommandBase::OnOkButtonClickHandler);
    if (shelvesScreen) shelvesScreen->OnAcceptButtonClick.Add(this, &FinishGameCommandBase::OnAccepctShelvesButtonClickHandler);
    if (collectionProgressScreen)
        collectionProgressScreen->OnOkButtonClick.Add(this, &FinishGameCommandBase::OnCollectionNextButtonClickHandler);
}

void FinishGameCommandBase::Unsubscribe() {
    if (finishScreen) finishScreen->OnOkButtonClick.Remove(this, &FinishGameCommandBase::OnOkButtonClickHandler);
    if (shelvesScreen) shelvesScreen->OnAcceptButtonClick.Remove(this, &FinishGameCommandBase::OnAccepctShelvesButtonClickHandler);
    if (collectionProgressScreen)
        collectionProgressScreen->OnOkButtonClick.Remove(this, &FinishGameCommandBase::OnCollectionNextButtonClickHandler);
    // This handler is added by ShowOpenShelfKeeperPogress and not by Subscribe, but it is removed
    // here with the rest so that Stop leaves none behind.
    if (openShelfKeeperScreen)
        openShelfKeeperScreen->OnAcceptButtonClick.Remove(this, &FinishGameCommandBase::OnOpenShelfScreenAcceptClicked);
}

void FinishGameCommandBase::OnOkButtonClickHandler() {
    HideShineFx();
    // Dropped at the first click, so a second one cannot start another AfterOkButton beside the
    // running one.
    finishScreen->OnOkButtonClick.Remove(this, &FinishGameCommandBase::OnOkButtonClickHandler);
    // The result decides in AfterOkButton whether the toy flies at all.
    isKeeperShown = shelvesContainer->Show(set->setType, shelfId);
    if (isKeeperShown) shelvesContainer->PrepareKeeperToTransitions();
    OpenCloseShelves();
    // Taken after Show, and null when no keeper was shown. FinishGameCommand reads it in
    // BeforeKeeperSlide to decide whether a keeper has to be announced and saved.
    if (TakesTargetKeeperAtTap()) targetKeeper = isKeeperShown ? shelvesContainer->TargetKeeper() : nullptr;
    GoToScreen(TypeScreen::NONE);
    StartSequence(AfterOkButton());
}

// Flies the toy straight to the shelf when the keeper stays the same. Otherwise the toy waits at
// the view spot while the derived class does its keeper step and the keepers slide, and only then
// flies on.
engine::Sequence FinishGameCommandBase::AfterOkButton() {
    co_await engine::Wait(kTapToFlight);
    LinkModelToWorld();
    if (linkModel) linkModel->StopAnimation();
    if (targetShelfItem) targetShelfItem->Hide(false);
    shelvesContainer->FocusView();
    // Without a keeper holding the set there is nowhere to fly to; the level still ends.
    if (isKeeperShown) {
        if (shelvesContainer->IsSameKeeper()) {
            MoveLinkModelToShelf();
            co_await engine::Wait(kLandingWait);
        } else {
            engine::Tween toViewSpot = MoveLinkModelToViewSpot();
            // The tween handle lives in the coroutine's frame, so the lambda's reference to it
            // stays good while the sequence is suspended.
            co_await engine::UntilAfterTweens([&toViewSpot] { return !toViewSpot.IsActive(); });
            co_await engine::Wait(kAfterViewSpot);
            co_await BeforeKeeperSlide();
            co_await shelvesContainer->TranslateKeepers();
            co_await engine::Wait(kAfterSlide);
            // Has to follow the slide: the shelf item's position is read once, when the flight
            // starts, and an earlier call would aim at where the item stood before.
            MoveLinkModelToShelf();
            co_await engine::Wait(kLandingWait);
        }
    }
    co_await AfterLanding();
}

// Keepers are told apart by their object's name alone, so renaming a keeper object makes it count
// as unsaved again.
bool FinishGameCommandBase::IsKeeperSaved(const ShelvesKeeper& keeper) {
    const auto& saved = PlayerData::Instance()->shelfKeepers.Value();
    const std::string& name = keeper.gameObject().name();
    return std::ranges::any_of(saved, [&name](const PlayerData::SavedShelfKeeper& entry) { return entry.name == name; });
}

// Appends to a copy and stores it with SetValue. Nothing here looks for duplicates, so the caller
// asks IsKeeperSaved first.
void FinishGameCommandBase::SaveKeeper(const ShelvesKeeper& keeper) {
    auto& keepers = PlayerData::Instance()->shelfKeepers;
    std::vector<PlayerData::SavedShelfKeeper> saved = keepers.Value();
    saved.emplace_back(keeper.gameObject().name());
    keepers.SetValue(std::move(saved));
}

// The id must be an index into shelfKeeperViews. FinishGameCommand passes the number of keepers
// saved so far: with 2 saved, the id is 2 and the third view is shown. It asks HasViewFor before
// calling.
void FinishGameCommandBase::ShowOpenShelfKeeperPogress(int newKeeperId) {
    GoToScreen(TypeScreen::OPEN_SHELFKEEPER_SCREEN);
    if (!openShelfKeeperScreen) return;
    openShelfKeeperScreen->UpdateInformation(shelfKeeperViews[newKeeperId]);
    // Removed before it is added, so showing the screen again does not make one click count twice.
    openShelfKeeperScreen->OnAcceptButtonClick.Remove(this, &FinishGameCommandBase::OnOpenShelfScreenAcceptClicked);
    openShelfKeeperScreen->OnAcceptButtonClick.Add(this, &FinishGameCommandBase::OnOpenShelfScreenAcceptClicked);
}

void FinishGameCommandBase::OnOpenShelfScreenAcceptClicked() {
    openShelfKeeperScreen->OnAcceptButtonClick.Remove(this, &FinishGameCommandBase::OnOpenShelfScreenAcceptClicked);
    GoToScreen(TypeScreen::NONE);
    AfterOpenShelfKeeperAccepted();
}

void FinishGameCommandBase::ReportLanding() {
    const int collected = set->CountOfGettedModels();
    // The name is the set type and the toy's object name joined by an underscore; without a toy it
    // ends at the underscore.
    const std::string item = SetTypeName() + "_" + (linkModelObject ? linkModelObject->name() : std::string());
    Moravel::trackItem(item, collected, SourceType::Free);
    engine::Log::Info(item + ", " + std::to_string(collected));
}

// The toy just placed is recorded only at the accept, so the count is of the earlier toys.
void FinishGameCommandBase::ShowShelfEnvironment() {
    if (!targetShelf) return;
    const int collected = set->CountOfGettedModels();
    if (!GameStash::showCompleteEnvironmentOnShelves) {
        // In this mode the environment comes up at one count only: with 4 earlier toys it is shown
        // with its effect, with 3 or 5 nothing happens.
        if (collected != kEnvironmentCount) return;
        targetShelf->ShowEnviroment(false);
        targetShelf->SpawnFullOpenFx();
    } else if (GameStash::spawnCompleteFXAfterEveryModel) {
        targetShelf->ShowEnviroment(false);
        targetShelf->SpawnFullOpenFx();
    } else {
        targetShelf->ShowEnviroment(true);
        // Here the environment is shown at every landing, and only the effect waits for the
        // derived class's count. FinishGameCommand gives 5, so it plays when five toys were
        // recorded before this one.
        if (collected == FullOpenCountOnDebugEnvironment()) targetShelf->SpawnFullOpenFx();
    }
}

void FinishGameCommandBase::OnAccepctShelvesButtonClickHandler() {
    shelvesScreen->OnAcceptButtonClick.Remove(this, &FinishGameCommandBase::OnAccepctShelvesButtonClickHandler);
    PlayerData* playerData = PlayerData::Instance();
    // Read before the increment below, so the popup belongs to the finish that takes globalLevel
    // from 2 to 3.
    if (playerData->globalLevel.Value() == 2) {
        Moravel::showRateAppPopup();
        engine::Log::Info("rate us!");
    }
    set->SaveActiveModel();
    playerData->level.SetValue(playerData->level.Value() + 1);
    playerData->globalLevel.SetValue(playerData->globalLevel.Value() + 1);
    if (linkModelObject) shelvesContainer->GetRealModel(*linkModelObject);
    // Comes after the increments, because the progress step compares the sets with the level just
    // reached.
    ToNewCollectionProgress();
}

// With no set data, or only empty entries, the answer is INT_MIN. That is below any normal level,
// so ToNewCollectionProgress skips its screen.
int FinishGameCommandBase::LargestAchieveLevel() const {
    int largest = INT_MIN;
    if (const auto& data = setSystem->ModelSetData())
        for (const auto& modelSet : data->modelSetList)
            if (modelSet) largest = std::max(largest, modelSet->achieveLevel);
    return largest;
}

void FinishGameCommandBase::ToNewCollectionProgress() {
    // The screen is shown while some set's achieveLevel is at or above the new level. With a
    // largest of 10, level 10 still shows it and level 11 goes straight on to the next step.
    if (!collectionProgressScreen || LargestAchieveLevel() < PlayerData::Instance()->level.Value()) {
        OnCollectionNextButtonClickHandler();
        return;
    }
    GoToScreen(TypeScreen::COLLECTION_PROGRESS_SCREEN);
    collectionProgressScreen->UpdateProgress();
}

// Runs from the progress screen's button, or directly when that screen is skipped; removing the
// handler covers both.
void FinishGameCommandBase::OnCollectionNextButtonClickHandler() {
    if (collectionProgressScreen)
        collectionProgressScreen->OnOkButtonClick.Remove(this, &FinishGameCommandBase::OnCollectionNextButtonClickHandler);
    Moravel::trackChunkCompleted();
    engine::Log::Info("close chunk");
    const std::string json = FinishData{GameStash::stickersUsed}.ToJson();
    const int globalLevel = PlayerData::Instance()->globalLevel.Value();
    // The accept has already raised globalLevel, so one is taken off to name the level just
    // played: a stored 8 is reported as 7.
    Moravel::trackLevelCompleted(SetTypeName(), globalLevel - 1, 100, json);
    engine::Log::Info("level completed " + SetTypeName() + ", " + std::to_string(globalLevel - 1) + ", " + json);
    // The comparison is strict and uses the raised number. With levelInterComplete at 3, the first
    // ad comes at globalLevel 4, after the third level.
    if (!GameStash::isAdsOff && Moravel::gameConfig().levelInterComplete < globalLevel) {
        Moravel::showInterstitial(kInterstitialPlacement, nullptr, false);
        engine::Log::Info("interst level completed");
    }
    // Stops this command: nothing of it may be touched after.
    Runtime::Instance()->StartGame();
}

// Opens the shelves of every set when real models are shown, and otherwise only those already
// reached. It runs at the Ok click, before the level is raised: at level 5 a set with achieveLevel
// 5 is opened and one with 6 is not.
void FinishGameCommandBase::OpenCloseShelves() {
    const auto& data = setSystem->ModelSetData();
    if (!data) return;
    if (GameStash::showRealModelOnShelves) {
        std::vector<ModelSetType> types;
        for (const auto& modelSet : data->modelSetList)
            if (modelSet) types.push_back(modelSet->setType);
        shelvesContainer->OpenShelves(types);
        return;
    }
    const int level = PlayerData::Instance()->level.Value();
    std::vector<ShelfOpenData> open;
    for (const auto& modelSet : data->modelSetList)
        if (modelSet && modelSet->achieveLevel <= level) open.emplace_back(modelSet->setType, modelSet->shelfId);
    shelvesContainer->OpenShelves(open);
}

// Returns an empty tween when there is no toy or no spot.
engine::Tween FinishGameCommandBase::MoveLinkModelToViewSpot() {
    engine::Transform* spot = shelvesContainer->LocationViewSpot();
    if (!linkModelObject || !spot) return {};
    return engine::Tweens::Move(linkModelObject->transform(), spot->position(), kViewSpotDuration).SetEase(engine::Ease::InOutSine);
}

void FinishGameCommandBase::MoveLinkModelToShelf() {
    if (!linkModelObject || !targetShelfItem) return;
    engine::Transform& toy = linkModelObject->transform();
    const engine::Transform& item = targetShelfItem->transform();
    const engine::Vector3 target = item.position();
    // The completion callbacks hold Refs and a copied flag instead of this command, so they can
    // check whether the toy, its new parent and the container still exist when the flight ends.
    engine::Ref<engine::Transform> toyRef = &toy;
    engine::Ref<engine::Transform> itemParent = item.parent();
    engine::Ref<ShelvesContainer> container = shelvesContainer;
    const bool vibrate = VibratesOnLanding();
    engine::Tweens::RotateQuaternion(toy, item.rotation(), kFlightDuration);
    // Each axis has its own tween so that height can follow a different ease from x and z, which
    // bends the path when the height changes.
    engine::Tweens::MoveX(toy, target.x, kFlightDuration).SetEase(engine::Ease::InOutSine);
    engine::Tweens::MoveZ(toy, target.z, kFlightDuration).SetEase(engine::Ease::InOutSine);
    engine::Tweens::MoveY(toy, target.y, kFlightDuration).SetEase(engine::Ease::InOutCubic).OnComplete([toyRef, itemParent] {
        if (toyRef && itemParent) toyRef->SetParent(itemParent.get(), true);
    });
    // Lasts as long as the moves, so its completion marks the landing: the vibration and the
    // effect belong to it.
    engine::Tweens::Scale(toy, item.localScale(), kFlightDuration).SetEase(engine::Ease::InSine).OnComplete([toyRef, container, vibrate] {
        if (vibrate) VibrationInitiator::Instance()->QuickVibrate();
        if (toyRef && container) container->PlaceFx(toyRef->position());
    });
    // Reaches its place in 0.5, halfway through the flight.
    if (scaleableModelPart) engine::Tweens::LocalMove(*scaleableModelPart, engine::Vector3::zero(), kScaleablePartDuration);
}

// Gives the UI camera the main camera's pose and field of view, so the toy keeps its apparent
// place and size when LinkModelToUI changes its layer.
void FinishGameCommandBase::UICameraToMain() {
    if (!uiCamera || !mainCamera) return;
    const engine::Transform& main = mainCamera->transform();
    uiCamera->transform().SetPositionAndRotation(main.position(), main.rotation());
    uiCamera->SetFieldOfView(mainCamera->fieldOfView());
}

// Replaces everything remembered about the last toy. The child list and the shelf item are cleared
// before the early returns, so a level without a toy cannot move or relayer the earlier one's
// parts.
void FinishGameCommandBase::FindLinkModelAndChilds() {
    linkModel = GameStash::linkModel.get();
    linkModelObject = linkModel ? &linkModel->gameObject() : nullptr;
    scaleableModelPart = linkModel ? linkModel->ScaleablePart() : nullptr;
    // A new toy stands on the world layer whatever the last one was left on.
    isModelInWorldLayer = true;
    linkModelChilds.clear();
    targetShelfItem = nullptr;
    if (!linkModelObject) {
        engine::Log::Error(engine::Format("{0}: the level left no toy; nothing flies to the shelves", CommandName()));
        return;
    }
    // Every transform under the toy is kept, since SetToyLayer sets the layer object by object.
    for (engine::Transform* child : linkModelObject->GetComponentsInChildren<engine::Transform>()) linkModelChilds.emplace_back(child);
    const std::shared_ptr<ModelInfo>& model = set->CurrentModelInfo();
    if (!model) {
        engine::Log::Error(engine::Format("{0}: the set {1} has no current toy; it flies nowhere", CommandName(), SetTypeName()));
        return;
    }
    // The shelf item is matched by the name taken from the toy's prefab together with the shelf
    // id. A mismatch leaves targetShelfItem null, and MoveLinkModelToShelf then does nothing.
    const std::string name = Code::Utility::AddressablesUtility::GetName(model->prefab);
    targetShelfItem = shelvesContainer->GetShelfItemByNameAndShelfId(name, shelfId);
    if (!targetShelfItem)
        engine::Log::Error(engine::Format("{0}: no shelf item \"{1}\" under shelf id {2}; the toy stays where it is",
                                          CommandName(), name, shelfId));
}

// The flag lets the change happen once until LinkModelToWorld turns it back, so repeated calls do
// nothing.
void FinishGameCommandBase::LinkModelToUI() {
    if (!isModelInWorldLayer) return;
    isModelInWorldLayer = false;
    SetToyLayer("topLayer");
    if (linkModel) linkModel->DisableShadows();
}

void FinishGameCommandBase::LinkModelToWorld() {
    if (isModelInWorldLayer) return;
    isModelInWorldLayer = true;
    SetToyLayer("Default");
}

void FinishGameCommandBase::SetToyLayer(const char* layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    // A negative number means that the name is unknown; the toy then keeps the layer it has.
    if (layer < 0) {
        engine::Log::Error(engine::Format("{0}: there is no layer \"{1}\"", CommandName(), layerName));
        return;
    }
    // The Refs are tested because a part of the toy may have been destroyed since the list was
    // made.
    for (const auto& child : linkModelChilds)
        if (child) child->gameObject().SetLayer(layer);
}

void FinishGameCommandBase::ScaleDownLinkModel() {
    if (linkModelObject) engine::Tweens::Scale(linkModelObject->transform(), scaleDownPercent, kScaleDownDuration);
}

// Made once and kept for later levels; each finish switches it on where it stands.
void FinishGameCommandBase::CreateShineFxToObject() {
    if (finalShineFx) {
        ParticleSystemUtility::SetEmission(*finalShineFx, true, true);
        return;
    }
    const engine::ObjectTemplate& shineTemplate = setSystem->FinalScreenShineFxPrefab();
    if (!shineTemplate || !linkModelObject) return;
    const engine::Transform& toy = linkModelObject->transform();
    engine::GameObject& shine = engine::Instantiate(shineTemplate, toy.position(), toy.rotation());
    shine.transform().Translate(engine::Vector3::forward() * kShineForward, true);
    finalShineFx = shine.GetComponentInChildren<engine::ParticleSystem>(true);
}

// Switches off the emission only. The object is kept, and CreateShineFxToObject turns it on again
// at the next finish.
void FinishGameCommandBase::HideShineFx() {
    if (finalShineFx) ParticleSystemUtility::SetEmission(*finalShineFx, false, true);
}

// Reads set without a test, so it is only for steps after Execute has found one.
std::string FinishGameCommandBase::SetTypeName() const { return ModelSetTypeName(set->setType); }
