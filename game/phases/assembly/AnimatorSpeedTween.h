#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class Animator;
} // namespace engine

// Tweens an animator's playback speed from where it is to `speed`, bound to the animator.
engine::Tween TweenAnimatorSpeed(engine::Animator& animator, float speed, float duration);
