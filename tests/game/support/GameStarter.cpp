/*
 * Starts the game through the shared Runtime when the component starts.
 */
#include "tests/game/support/GameStarter.h"

#include "game/core/Runtime.h"

namespace gametest {

void GameStarter::OnStart() { Runtime::Instance()->StartGame(); }

} // namespace gametest
