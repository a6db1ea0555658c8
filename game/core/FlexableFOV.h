#pragma once

#include "engine/core/Behaviour.h"

// A marker on cameras; it does nothing.
class FlexableFOV : public engine::Behaviour {};
