#pragma once

namespace engine {

// Makes the engine's file assets loadable: "texture" (PNG) as Texture2D, decoded on the loader
// thread and sent to the GPU on first draw, and "audio" (WAV/OGG) as AudioClip. Once per
// process; later calls do nothing.
void RegisterEngineAssetLoaders();

} // namespace engine
