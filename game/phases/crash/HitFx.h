#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ModelSetType.h"

// One row of a table of effects by set type.
struct HitFx {
    ModelSetType modelSetType = ModelSetType::Monsters;
    engine::Ref<engine::ParticleSystem> fx;
};
