/*
 * Shows and hides the screen by switching its whole game object on and off.
 */
#include "game/savekeeper/KeeperScreen.h"

#include "engine/core/GameObject.h"

namespace Dorvik::SaveKeeper {

void KeeperScreen::Show() { gameObject().SetActive(true); }

void KeeperScreen::Hide() { gameObject().SetActive(false); }

} // namespace Dorvik::SaveKeeper
