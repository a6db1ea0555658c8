#pragma once

#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// Creating tweens. Each starts on its own at once (its start values read when it starts,
// after its delay), runs on while its target is inactive and dies silently with its target.
class Tweens {
public:
    static Tween Move(Transform& transform, Vector3 end, float duration);
    static Tween MoveX(Transform& transform, float end, float duration);
    static Tween MoveY(Transform& transform, float end, float duration);
    static Tween MoveZ(Transform& transform, float end, float duration);
    static Tween LocalMove(Transform& transform, Vector3 end, float duration);
    static Tween LocalMoveX(Transform& transform, float end, float duration);
    static Tween LocalMoveY(Transform& transform, float end, float duration);
    static Tween LocalMoveZ(Transform& transform, float end, float duration);
    static Tween Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween RotateQuaternion(Transform& transform, Quaternion end, float duration);
    static Tween LocalRotateQuaternion(Transform& transform, Quaternion end, float duration);
    static Tween Scale(Transform& transform, Vector3 end, float duration);
    static Tween Scale(Transform& transform, float end, float duration) { return Scale(transform, Vector3::one() * end, duration); }
    static Tween ScaleX(Transform& transform, float end, float duration);
    static Tween ScaleY(Transform& transform, float end, float duration);
    static Tween ScaleZ(Transform& transform, float end, float duration);
    static Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween Jump(Transform& transform, Vector3 end, float power, int jumps, float duration);
    static Tween LocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration);
    static Tween Path(Transform& transform, std::vector<Vector3> points, float duration, PathType type = PathType::Linear);
    static Tween LocalPath(Transform& transform, std::vector<Vector3> points, float duration, PathType type = PathType::Linear);
    // The point at a fraction of a path tween's length, also while it is paused.
    static Vector3 PathGetPoint(const Tween& pathTween, float fraction);

    // Any value through a getter and a setter, bound to `target`.
    template <typename T>
    static Tween To(const Object& target, std::function<T()> getter, std::function<void(T)> setter, T end,
                    float duration) {
        return Launch(target, std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end), duration);
    }
    // A float from `from` to `to`, handed to `onValue` every step.
    static Tween Virtual(const Object& target, float from, float to, float duration, std::function<void(float)> onValue);
    static TweenSequence Sequence(const Object& target);
    // Calls `callback` after `delay` seconds of game time, or of real time.
    static Tween DelayedCall(const Object& target, float delay, std::function<void()> callback, bool realTime = false);

    static int Kill(const Object& target, bool complete = false);
    static int Complete(const Object& target);
    static void KillAll(bool complete = false);

    static Tween Launch(const Object& target, std::shared_ptr<TweenCore> core, float duration);

private:
    static Tween Vector(Transform& transform, TransformChannel channel, Vector3 end, float duration, int axis);
    static Tween Punch(Transform& transform, PunchChannel channel, Vector3 punch, float duration, int vibrato, float elasticity);
};

} // namespace engine
