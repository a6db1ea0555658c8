/*
 * Toggles the debug console from keyboard or touch. Switch only asks the console to change; isShow
 * is updated by the visibility event, so it also follows changes made elsewhere.
 */
#include "game/core/GameDebug.h"

#include "engine/app/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace {

constexpr float kTouchToggleSeconds = 1;
constexpr int kToggleFingers = 3;

} // namespace

void GameDebug::Switch() {
    engine::DebugConsole& console = engine::DebugConsole::Instance();
    if (isShow) console.Hide();
    else console.Show();
}

void GameDebug::OnEnable() {
    engine::DebugConsole& console = engine::DebugConsole::Instance();
    // Read afresh, as changes made while this was disabled were not heard.
    isShow = console.IsVisible();
    console.OnVisibilityChanged.Add(this, &GameDebug::OnConsoleVisibilityChanged);
}

void GameDebug::OnDisable() {
    engine::DebugConsole::Instance().OnVisibilityChanged.Remove(this, &GameDebug::OnConsoleVisibilityChanged);
}

void GameDebug::OnUpdate() {
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) Switch();
    // Fingers held down toggle again each second: after one at 5.0, the next can come at 6.0. Key
    // C neither checks nor sets lastTap.
    if (engine::Time::time() - lastTap >= kTouchToggleSeconds && engine::Input::touchCount() >= kToggleFingers) {
        Switch();
        lastTap = engine::Time::time();
    }
}

void GameDebug::OnConsoleVisibilityChanged(bool visible) { isShow = visible; }
