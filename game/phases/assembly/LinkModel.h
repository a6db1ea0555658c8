#pragma once

#include "engine/core/Behaviour.h"

// The assembled toy, handed from phase to phase. Declared here for the per-level state; its
// parts and slots come with the assembly phase.
class LinkModel : public engine::Behaviour {};
