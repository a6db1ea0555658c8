/*
 * Projects a world point through Eye's main camera and passes the pixel position to the scene's
 * input system. Down, Move and Up share finger 0, so together they form one gesture. Eye and its
 * camera must exist before the first call.
 */
#include "tests/game/support/WorldPointer.h"

#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/core/Eye.h"

namespace gametest {
namespace {

constexpr int kFinger = 0;

} // namespace

engine::Vector2 WorldPointer::ScreenOf(engine::Vector3 point) {
    const engine::Vector3 screen = Eye::Instance()->MainCamera()->WorldToScreenPoint(point);
    return {screen.x, screen.y};
}

void WorldPointer::Down(engine::Vector3 at) const { world_.scene().System<engine::InputSystem>().PointerDown(kFinger, ScreenOf(at)); }
void WorldPointer::Move(engine::Vector3 at) const { world_.scene().System<engine::InputSystem>().PointerMove(kFinger, ScreenOf(at)); }
void WorldPointer::Up(engine::Vector3 at) const { world_.scene().System<engine::InputSystem>().PointerUp(kFinger, ScreenOf(at)); }

} // namespace gametest
