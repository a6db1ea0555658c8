/*
 * Builds the core for each kind of tween, binds it to its target and adds it to the current
 * scene's manager, which advances it from then on without a further call. The handle returned is
 * for settings and control; dropping it does not stop the tween. Kill and Complete search the
 * manager of the scene current at the time of the call.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Tween Tweens::Launch(const Object& target, std::shared_ptr<TweenCore> core, float duration) {
    // Binding comes first because a tween without a bound object counts as dead and would end on
    // its first frame.
    core->Bind(target);
    // Taken as a speed instead if SetSpeedBased is applied before the tween starts.
    core->duration = duration;
    // Add stamps the anchor from the tween's clock, so realTime has to be right by now. The
    // manager gets its own share of the core, and the last one moves into the handle.
    Scene::Current().tweens().Add(core);
    return Tween(std::move(core));
}

// An axis of -1 means all three; 0, 1 and 2 pick x, y and z. Only the end is given here, as the
// start is read when the tween starts.
Tween Tweens::Vector(Transform& transform, TransformChannel channel, Vector3 end, float duration, int axis) {
    return Launch(transform, std::make_shared<TransformVectorTween>(transform, channel, end, axis), duration);
}

Tween Tweens::Move(Transform& t, Vector3 end, float d) { return Vector(t, TransformChannel::Position, end, d, -1); }
// The end goes into the component that the axis index names: MoveX to 5 passes {5, 0, 0} with axis
// 0.
Tween Tweens::MoveX(Transform& t, float end, float d) { return Vector(t, TransformChannel::Position, {end, 0, 0}, d, 0); }
Tween Tweens::MoveY(Transform& t, float end, float d) { return Vector(t, TransformChannel::Position, {0, end, 0}, d, 1); }
Tween Tweens::MoveZ(Transform& t, float end, float d) { return Vector(t, TransformChannel::Position, {0, 0, end}, d, 2); }
Tween Tweens::LocalMove(Transform& t, Vector3 end, float d) { return Vector(t, TransformChannel::LocalPosition, end, d, -1); }
Tween Tweens::LocalMoveX(Transform& t, float end, float d) { return Vector(t, TransformChannel::LocalPosition, {end, 0, 0}, d, 0); }
Tween Tweens::LocalMoveY(Transform& t, float end, float d) { return Vector(t, TransformChannel::LocalPosition, {0, end, 0}, d, 1); }
Tween Tweens::LocalMoveZ(Transform& t, float end, float d) { return Vector(t, TransformChannel::LocalPosition, {0, 0, end}, d, 2); }
Tween Tweens::Scale(Transform& t, Vector3 end, float d) { return Vector(t, TransformChannel::Scale, end, d, -1); }
Tween Tweens::ScaleX(Transform& t, float end, float d) { return Vector(t, TransformChannel::Scale, {end, 0, 0}, d, 0); }
Tween Tweens::ScaleY(Transform& t, float end, float d) { return Vector(t, TransformChannel::Scale, {0, end, 0}, d, 1); }
Tween Tweens::ScaleZ(Transform& t, float end, float d) { return Vector(t, TransformChannel::Scale, {0, 0, end}, d, 2); }

Tween Tweens::Rotate(Transform& t, Vector3 endEuler, float d, RotateMode mode) {
    // The flag chooses the rotation that is read as the start: false for world, true for local.
    return Launch(t, std::make_shared<RotationTween>(t, false, endEuler, mode), d);
}

Tween Tweens::LocalRotate(Transform& t, Vector3 endEuler, float d, RotateMode mode) {
    return Launch(t, std::make_shared<RotationTween>(t, true, endEuler, mode), d);
}

Tween Tweens::RotateQuaternion(Transform& t, Quaternion end, float d) {
    return Launch(t, std::make_shared<RotationTween>(t, false, end), d);
}

Tween Tweens::LocalRotateQuaternion(Transform& t, Quaternion end, float d) {
    return Launch(t, std::make_shared<RotationTween>(t, true, end), d);
}

Tween Tweens::Punch(Transform& t, PunchChannel channel, Vector3 punch, float d, int vibrato, float elasticity) {
    // PunchTween sets its ease to Linear on construction; a SetEase on the returned handle
    // replaces that.
    return Launch(t, std::make_shared<PunchTween>(t, channel, punch, vibrato, elasticity), d);
}

Tween Tweens::PunchPosition(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, PunchChannel::Position, punch, d, vibrato, elasticity);
}

Tween Tweens::PunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, PunchChannel::Scale, punch, d, vibrato, elasticity);
}

Tween Tweens::PunchRotation(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, PunchChannel::Rotation, punch, d, vibrato, elasticity);
}

Tween Tweens::Jump(Transform& t, Vector3 end, float power, int jumps, float d) {
    // A jump count below 1 is raised to 1 by the constructor.
    return Launch(t, std::make_shared<JumpTween>(t, false, end, power, jumps), d);
}

Tween Tweens::LocalJump(Transform& t, Vector3 end, float power, int jumps, float d) {
    return Launch(t, std::make_shared<JumpTween>(t, true, end, power, jumps), d);
}

Tween Tweens::Path(Transform& t, std::vector<Vector3> points, float d, PathType type) {
    return Launch(t, std::make_shared<PathTween>(t, false, std::move(points), type), d);
}

Tween Tweens::LocalPath(Transform& t, std::vector<Vector3> points, float d, PathType type) {
    return Launch(t, std::make_shared<PathTween>(t, true, std::move(points), type), d);
}

Vector3 Tweens::PathGetPoint(const Tween& pathTween, float fraction) {
    // The cast yields null for an empty handle as well as for another kind of tween, and both give
    // zero, which looks the same as a path point at the origin.
    auto* path = dynamic_cast<PathTween*>(pathTween.core().get());
    return path ? path->PointAt(fraction) : Vector3::zero();
}

Tween Tweens::Virtual(const Object& target, float from, float to, float duration, std::function<void(float)> onValue) {
    // The start is the constant given here, whatever happens before the tween starts. The target
    // is not written to by this code; it ties the tween to a lifetime and lets Kill and Complete
    // find it.
    auto core = std::make_shared<ValueTween<float>>([from] { return from; }, std::move(onValue), to);
    return Launch(target, std::move(core), duration);
}

TweenSequence Tweens::Sequence(const Object& target) {
    // Skips Launch because a sequence has no duration of its own: it begins at 0 and grows with
    // its elements. They must be added before it starts, so lay it out in the same frame or pause
    // it first.
    auto core = std::make_shared<TweenSequenceCore>();
    core->Bind(target);
    Scene::Current().tweens().Add(core);
    return TweenSequence(std::move(core));
}

Tween Tweens::DelayedCall(const Object& target, float delay, std::function<void()> callback, bool realTime) {
    // A plain core renders nothing, so this is just a timer whose duration is the delay. Complete
    // runs the callback early; a kill without completion, or the target's death, drops it.
    auto core = std::make_shared<TweenCore>();
    // Set directly before Launch, so that the anchor is read from the right clock at once.
    core->realTime = realTime;
    core->extras().onComplete = std::move(callback);
    return Launch(target, std::move(core), delay);
}

// Elements of a sequence are neither matched nor counted, even if they share the target; the
// sequence is found by its own target.
int Tweens::Kill(const Object& target, bool complete) { return Scene::Current().tweens().KillTweensOf(target, complete); }

int Tweens::Complete(const Object& target) { return Scene::Current().tweens().CompleteTweensOf(target); }

void Tweens::KillAll(bool complete) { Scene::Current().tweens().KillAll(complete); }

} // namespace engine
