#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/core/Singleton.h"

// The camera rig on the main camera: phases frame their scene by moving it onto the pose and
// lens of a reference camera of their own, at once or over a tween.
class Eye : public Singleton<Eye> {
public:
    engine::Camera* MainCamera() const { return mainCamera.get(); }

    // Snapped: none. Tweened: the position tween, for callers to hang their completion on. The
    // tweens of an earlier move are left to run to their end.
    engine::Tween DoCamera(const engine::Camera& camera, float duration, engine::Ease ease, bool immediately);

protected:
    void Setup() override;

private:
    engine::Ref<engine::Camera> mainCamera;
    engine::Tween cameraTweener;
};
