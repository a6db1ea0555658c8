#pragma once

namespace engine {

// Makes the engine's file assets loadable: "texture" (PNG) as Texture2D, decoded on the loader
// thread and sent to the GPU on first draw, "sprite" (PNG) as a Sprite of the whole picture,
// "audio" (WAV/OGG) as AudioClip, and "shaderCollection" as a ShaderCollection: a JSON file
// {"variants": [{"shader": "Toon", "keywords": ["_VERTEX_COLORS"]}, ...]} naming shaders by
// their registered names ("keywords" may be left out). A file of another shape fails its load;
// a shader name that is not registered is logged and left out. Once per process; later calls
// do nothing.
void RegisterEngineAssetLoaders();

} // namespace engine
