#pragma once

// One collectible set. Declared here for the per-level state; its fields and operations come
// with the model-set definitions.
class ModelSet {};
