#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Makes its rectangle's units screen pixels from the bottom-left corner of the canvas, for an
// element that code places at a screen point (the room step's hand); `canvasUnits`, below that
// element, turns back to canvas units so that what it holds keeps its size on any screen.
class ScreenPixelSpace : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> canvasUnits;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void FollowCanvasScale();
};
