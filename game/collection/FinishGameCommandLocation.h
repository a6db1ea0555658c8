#pragma once

#include "engine/core/Behaviour.h"

// A marker component of the finish's scene object; it has nothing of its own.
class FinishGameCommandLocation : public engine::Behaviour {};
