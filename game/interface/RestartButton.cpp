/*
 * Looks up the button on its own object at creation and reloads the active scene by index on a
 * click; without a button it only logs an error.
 */
#include "game/interface/RestartButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"

void RestartButton::OnCreate() {
    button = GetComponent<engine::Button>();
    if (button)
        button->onClick.AddListener(this, &RestartButton::OnClick);
    else
        engine::Log::Error(engine::Format("RestartButton on '{0}' has no button", gameObject().name()));
}

void RestartButton::OnClick() { engine::LoadScene(engine::ActiveSceneIndex()); }
