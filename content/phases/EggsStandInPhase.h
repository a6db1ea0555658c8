#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "game/core/ILevelPhase.h"

namespace UI {
class TutorialsScreen;
}

// Stands in for a level's steps until they are built: shows the eggs of the model-set system's
// sets that start-up preloaded, taken from the preload table, in a row before the camera,
// frames them from its reference view with the tap overlay over them, and completes on the
// first touch the hub gets.
class EggsStandInPhase : public engine::Behaviour, public ILevelPhase {
public:
    engine::Transform& Transform() override { return transform(); }
    engine::Event<>& OnComplete() override { return onComplete; }
    void Initialize(const LevelPhase& levelPhase) override;
    void Play() override;
    void End() override {}
    void Clear() override;

    int eggCount() const { return eggCount_; }

    // Disabled: only its pose and lens are read.
    engine::Ref<engine::Camera> referenceCamera;

protected:
    void OnDestroy() override;

private:
    void ShowPreloadedEggs();
    void MoveCameraToReferenceView() const;
    static UI::TutorialsScreen* Tutorials();
    void OnTouchDownHandler(engine::PointerEventData& eventData);

    engine::Event<> onComplete;
    int eggCount_ = 0;
};
