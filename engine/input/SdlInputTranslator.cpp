/*
 * Translates SDL events into calls on InputSystem: positions become screen pixels from the
 * bottom-left, key codes become KeyCode values, and SDL's finger ids become small indices into
 * fingers_. A finger claims its slot on touching, is looked up by that slot while it moves, and
 * frees it on lifting. SDL can report one touch or click as both mouse and finger, so the
 * synthetic copies are dropped.
 */
#include "engine/input/SdlInputTranslator.h"

#include <SDL.h>

#include "engine/input/InputSystem.h"
#include "engine/input/ScreenPoint.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

KeyCode KeyCodeFromSdl(SDL_Keycode key) {
    // Letters, digits and F1 to F12 are contiguous in both SDL's codes and KeyCode, so the offset
    // carries over: SDLK_c - SDLK_a is 2, and A + 2 is C.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    default: return KeyCode::None;
    }
}

// Mouse coordinates are window points; the screen is the drawable's pixels, larger on
// high-DPI displays.
Vector2 MousePoint(uint32_t windowId, int x, int y) {
    // The scale stays 1 when the window is not found or reports no size, which also avoids
    // dividing by zero.
    float scaleX = 1, scaleY = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        if (width > 0 && height > 0) {
            scaleX = static_cast<float>(Screen::width()) / static_cast<float>(width);
            scaleY = static_cast<float>(Screen::height()) / static_cast<float>(height);
        }
    }
    // In a window of 800 by 600 points on a 1600 by 1200 screen, (100, 50) scales to (200, 100)
    // from the top, which is (200, 1100) from the bottom.
    return ScreenPointFromTopLeft(static_cast<float>(x) * scaleX, static_cast<float>(y) * scaleY);
}

// Finger coordinates are fractions of the window.
Vector2 FingerPoint(const SDL_TouchFingerEvent& finger) {
    return ScreenPointFromTopLeft(finger.x * static_cast<float>(Screen::width()),
                                  finger.y * static_cast<float>(Screen::height()));
}

} // namespace

void SdlInputTranslator::Translate(const SDL_Event& event, InputSystem& input) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& button = event.button;
        // Touches also arrive as fingers; their mouse copies would press twice.
        if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
        Vector2 point = MousePoint(button.windowID, button.x, button.y);
        if (event.type == SDL_MOUSEBUTTONDOWN) input.PointerDown(PointerEventData::kMouseId, point);
        else input.PointerUp(PointerEventData::kMouseId, point);
        return;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        input.PointerMove(PointerEventData::kMouseId, MousePoint(event.motion.windowID, event.motion.x, event.motion.y));
        return;
    case SDL_FINGERDOWN: {
        // Touches SDL makes up from the mouse would press twice too.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
        int id = ClaimFinger(event.tfinger.touchId, event.tfinger.fingerId);
        if (id < 0) {
            Log::Warning(Format("More than {0} fingers at once; the extra one is ignored", PointerEventData::kMaxFingers));
            return;
        }
        input.PointerDown(id, FingerPoint(event.tfinger));
        return;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int id = FindFinger(event.tfinger.touchId, event.tfinger.fingerId);
        // A finger that got no slot when it touched stays ignored until it touches again.
        if (id < 0) return;
        if (event.type == SDL_FINGERMOTION) {
            input.PointerMove(id, FingerPoint(event.tfinger));
        } else {
            input.PointerUp(id, FingerPoint(event.tfinger));
            // Gives the id back; without this, lifted fingers would fill the slots and new ones
            // would be refused.
            fingers_[id].down = false;
        }
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key sends repeated key-downs; dropping them makes it a single press.
        if (event.key.repeat) return;
        KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
        // Keys without a KeyCode are dropped here, so None never reaches the input system as a
        // key.
        if (key == KeyCode::None) return;
        if (event.type == SDL_KEYDOWN) input.KeyDown(key);
        else input.KeyUp(key);
        return;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) input.PointerLeave(PointerEventData::kMouseId);
        return;
    default: return;
    }
}

int SdlInputTranslator::ClaimFinger(int64_t touchId, int64_t fingerId) {
    // A finger already down keeps its id, so a repeated touch event cannot take a second slot.
    if (int known = FindFinger(touchId, fingerId); known >= 0) return known;
    for (int i = 0; i < static_cast<int>(fingers_.size()); ++i) {
        if (fingers_[i].down) continue;
        // The first free slot wins: with fingers 0 and 1 down, lifting 0 gives the next finger 0
        // while the other keeps 1.
        fingers_[i] = {true, touchId, fingerId};
        return i;
    }
    return -1;
}

int SdlInputTranslator::FindFinger(int64_t touchId, int64_t fingerId) const {
    // Both ids must match, since finger ids are per device; the down test skips what lifted
    // fingers left in their slots.
    for (int i = 0; i < static_cast<int>(fingers_.size()); ++i)
        if (fingers_[i].down && fingers_[i].touchId == touchId && fingers_[i].fingerId == fingerId) return i;
    return -1;
}

} // namespace engine
