/*
 * Gives layer numbers 9 and 10 their names in the engine.
 */
#include "content/scene/GameLayers.h"

#include "engine/core/Layers.h"

void GameLayers::Name() {
    engine::Layers::SetName(kChoose, "choose");
    engine::Layers::SetName(kTopLayer, "topLayer");
}
