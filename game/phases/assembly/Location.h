#pragma once

#include "engine/core/Behaviour.h"

// The room of the location phase. Declared here for the per-level state; it is built with the
// location phase.
class Location : public engine::Behaviour {};
