#pragma once

// What the finish commands do until the finish flow exists: count the level as finished
// (the level counter and the global level both go up by one), destroy the level's toy, hide
// the level's screens and start the next one.
void FinishLevelStandIn();
