#include "game/interface/LocationTutorialScreen.h"

void LocationTutorialScreen::InitializeHandPosition(engine::Vector2 screenPosition) {
    // The overlay may not have been created yet.
    if (!handRT) TakeHandRect();
    handRT->SetAnchoredPosition(screenPosition);
}
