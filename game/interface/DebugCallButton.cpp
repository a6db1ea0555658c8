/*
 * Finds the button on its own object at creation and turns each click into Show or Hide of the
 * panel, as hideButton says at that moment. A missing button or panel is logged, and no panel call
 * is made.
 */
#include "game/interface/DebugCallButton.h"

#include "engine/core/GameObject.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"

void DebugCallButton::OnCreate() {
    button = GetComponent<engine::Button>();
    if (button)
        button->onClick.AddListener(this, &DebugCallButton::OnClick);
    else
        engine::Log::Error(engine::Format("DebugCallButton on '{0}' has no button", gameObject().name()));
}

void DebugCallButton::OnClick() {
    if (!debugScreen) {
        engine::Log::Error(engine::Format("DebugCallButton on '{0}' has no debug panel to {1}", gameObject().name(),
                                          hideButton ? "close" : "open"));
        return;
    }
    if (hideButton)
        debugScreen->Hide();
    else
        debugScreen->Show();
}
