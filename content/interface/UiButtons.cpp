/*
 * Turns touches back on for a picture, then puts the button on that same object.
 */
#include "content/interface/UiButtons.h"

#include "engine/core/GameObject.h"

engine::Button& UiButtons::On(engine::Image& image) {
    image.SetRaycastTarget(true);
    engine::Button& button = image.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}
