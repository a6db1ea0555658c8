/*
 * Splits SDL events between the overlay and the game by remembering who took a button or finger
 * when it went down. Route turns pointer events into a device, a source, an id and a point, and
 * the press, move and release steps share the presses_ table through Find. SetArea has to supply
 * the window size before fingers can be placed, because both sizes start at 0.
 */
#include "engine/app/OverlayInputGate.h"

#include <SDL.h>

namespace engine {

void OverlayInputGate::SetArea(const Area& area, float windowWidth, float windowHeight) {
    area_ = area;
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
}

bool OverlayInputGate::Route(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        return RoutePress(Device::Mouse, event.button.which, event.button.button, static_cast<float>(event.button.x),
                          static_cast<float>(event.button.y));
    case SDL_MOUSEBUTTONUP:
        // RouteRelease takes no position, so the mouse is noted here for later wheel events.
        mouseX_ = static_cast<float>(event.button.x);
        mouseY_ = static_cast<float>(event.button.y);
        return RouteRelease(Device::Mouse, event.button.which, event.button.button);
    case SDL_MOUSEMOTION:
        // A motion names no single button, so kAnyId lets a held press of this mouse decide.
        return RouteMove(Device::Mouse, event.motion.which, kAnyId, static_cast<float>(event.motion.x),
                         static_cast<float>(event.motion.y));
    // Judged at the last noted mouse position; the -1, -1 set at the start and on leaving misses
    // an area that begins at 0 or beyond.
    case SDL_MOUSEWHEEL: return area_.Contains(mouseX_, mouseY_);
    case SDL_FINGERDOWN:
        return RoutePress(Device::Finger, event.tfinger.touchId, event.tfinger.fingerId,
                          event.tfinger.x * windowWidth_, event.tfinger.y * windowHeight_);
    case SDL_FINGERMOTION:
        return RouteMove(Device::Finger, event.tfinger.touchId, event.tfinger.fingerId,
                         event.tfinger.x * windowWidth_, event.tfinger.y * windowHeight_);
    case SDL_FINGERUP: return RouteRelease(Device::Finger, event.tfinger.touchId, event.tfinger.fingerId);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    // After ClearArea the width is 0, so keys go to the game even while typing_ is still set.
    case SDL_TEXTEDITING: return typing_ && area_.width > 0;
    case SDL_WINDOWEVENT:
        // Both sides need to know the pointer left.
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) mouseX_ = mouseY_ = -1;
        return false;
    default: return false;
    }
}

bool OverlayInputGate::RoutePress(Device device, int64_t source, int64_t id, float x, float y) {
    if (device == Device::Mouse) {
        mouseX_ = x;
        mouseY_ = y;
    }
    bool inside = area_.Contains(x, y);
    Press* press = Find(device, source, id);
    if (!press) {
        for (Press& free : presses_) {
            if (free.active) continue;
            // Presses outside the area are recorded too; otherwise dragging the mouse over the
            // area would count as hovering.
            free = {true, inside, device, source, id};
            return inside;
        }
        return false;
    }
    // A second down without an up (a lost release): the new press decides.
    press->overlay = inside;
    return inside;
}

bool OverlayInputGate::RouteMove(Device device, int64_t source, int64_t id, float x, float y) {
    if (device == Device::Mouse) {
        mouseX_ = x;
        mouseY_ = y;
    }
    if (const Press* press = Find(device, source, id)) return press->overlay;
    // With no press on record, the mouse is hovering, while a finger is left to the game.
    return device == Device::Mouse && area_.Contains(x, y);
}

bool OverlayInputGate::RouteRelease(Device device, int64_t source, int64_t id) {
    Press* press = Find(device, source, id);
    if (!press) return false;
    // This frees the slot but leaves its other fields readable for the return below.
    press->active = false;
    return press->overlay;
}

OverlayInputGate::Press* OverlayInputGate::Find(Device device, int64_t source, int64_t id) {
    for (Press& press : presses_) {
        if (press.active && press.device == device && press.source == source && (id == kAnyId || press.id == id))
            return &press;
    }
    return nullptr;
}

} // namespace engine
