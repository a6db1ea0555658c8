#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/core/ICommand.h"
#include "game/core/ShelfKeeperView.h"

namespace engine {
class Camera;
class ParticleSystem;
class Transform;
} // namespace engine
class CollectionProgressScreen;
class FinishScreen;
class LinkModel;
class ModelSet;
class ModelSetSystem;
class OpenShelfKeeperScreen;
class SetRoomCreator;
class Shelf;
class ShelfItem;
class ShelvesContainer;
class ShelvesKeeper;
class ShelvesScreen;

// What both level finishes share: the toy over the finish screen, the shelves on a tap, the
// flight of the toy to its shelf item, the landing report, the shelves accept that records the
// toy and the collection OK that reports the level and starts the next. The finishes differ in
// when a new shelf keeper is opened and in the landing.
class FinishGameCommandBase : public engine::Behaviour, public ICommand {
public:
    void Register() override;
    void Execute() override;
    void UpdateState() override {}
    void Stop() override;

protected:
    // The part of the flow after the move to the view spot, before the keeper slide.
    virtual engine::Sequence BeforeKeeperSlide() = 0;
    // The end of the flight: reports, environment and the shelves screen.
    virtual engine::Sequence AfterLanding() = 0;
    virtual bool TakesTargetKeeperAtTap() const = 0;
    virtual bool VibratesOnLanding() const = 0;
    // The collected count of the set at which the full-open effect comes with the environment
    // shown at once (the debug switch on, the every-toy switch off).
    virtual int FullOpenCountOnDebugEnvironment() const = 0;
    // The log and error prefix.
    virtual const char* CommandName() const = 0;

    void ReportLanding();
    void ShowShelfEnvironment();
    // Whether a saved keeper carries that keeper's object name.
    static bool IsKeeperSaved(const ShelvesKeeper& keeper);
    static void SaveKeeper(const ShelvesKeeper& keeper);
    // The keeper-unlocked screen with that keeper's view, its accept subscribed for one use.
    void ShowOpenShelfKeeperPogress(int newKeeperId);
    // After the keeper-unlocked screen's accept has put the screen away.
    virtual void AfterOpenShelfKeeperAccepted() {}
    bool HasViewFor(int keeperId) const { return keeperId >= 0 && keeperId < static_cast<int>(shelfKeeperViews.size()); }
    // The largest achieve level of the model-set list.
    int LargestAchieveLevel() const;

    engine::Ref<ShelvesContainer> shelvesContainer;
    engine::Ref<ShelvesScreen> shelvesScreen;
    engine::Ref<ModelSetSystem> setSystem;
    engine::Ref<FinishScreen> finishScreen;
    engine::Ref<CollectionProgressScreen> collectionProgressScreen;
    engine::Ref<OpenShelfKeeperScreen> openShelfKeeperScreen;
    engine::Ref<Shelf> targetShelf;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<LinkModel> linkModel;
    engine::Ref<engine::GameObject> linkModelObject;
    std::vector<engine::Ref<engine::Transform>> linkModelChilds;
    engine::Ref<ShelfItem> targetShelfItem;
    engine::Ref<engine::Transform> scaleableModelPart;
    engine::Ref<ShelvesKeeper> targetKeeper;
    float scaleDownPercent = 0.82f;
    engine::Ref<engine::ParticleSystem> finalShineFx;
    int shelfId = 0;
    bool isModelInWorldLayer = true;
    std::vector<ShelfKeeperView> shelfKeeperViews;
    engine::Ref<SetRoomCreator> setRoomCreator;
    // The level's set, taken at Execute.
    std::shared_ptr<ModelSet> set;
    // Whether the tap found a keeper holding the set to show.
    bool isKeeperShown = false;

private:
    void FinishWithoutSet();
    void Subscribe();
    void Unsubscribe();
    void OnOkButtonClickHandler();
    void OnAccepctShelvesButtonClickHandler();
    void OnCollectionNextButtonClickHandler();
    void OnOpenShelfScreenAcceptClicked();
    void OpenCloseShelves();
    void ToNewCollectionProgress();
    engine::Sequence AfterOkButton();
    engine::Tween MoveLinkModelToViewSpot();
    void MoveLinkModelToShelf();
    void UICameraToMain();
    void FindLinkModelAndChilds();
    void LinkModelToUI();
    void ScaleDownLinkModel();
    void LinkModelToWorld();
    void SetToyLayer(const char* layerName);
    void CreateShineFxToObject();
    void HideShineFx();
    std::string SetTypeName() const;
};
