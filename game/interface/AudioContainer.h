#pragma once

#include "engine/core/Component.h"

// Marks an object that holds audio sources.
class AudioContainer : public engine::Component {};
