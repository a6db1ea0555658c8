#pragma once

namespace engine {

// Makes "texture" assets (PNG files) load as Texture2D: decoded on the loader thread, sent to
// the GPU on their first draw. Once per process; later calls do nothing.
void RegisterTextureAssets();

} // namespace engine
