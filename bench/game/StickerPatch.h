#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace bench {

// A sticker clipped from a toy's curved side: a 17 x 17 grid (289 vertices) over a bump, with
// the streams the projector gives it.
std::shared_ptr<engine::Mesh> ProjectedStickerPatch();

} // namespace bench
