#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Shader;

// The engine uniforms every program may read.
struct GlEngineUniforms {
    int objectToWorld = -1, normalMatrix = -1, matrixV = -1, matrixP = -1, matrixVP = -1;
    int cameraPosition = -1, screenParams = -1, time = -1;
    int lightDirection = -1, lightColor = -1, ambientColor = -1;
    int shadowMatrix = -1, shadowMap = -1, shadowStrength = -1, shadowTexel = -1;
};

// One linked variant of one shader pass, with the locations of what it reads.
struct GlProgram {
    // Units 0-13 are for the shader's own textures.
    static constexpr int kUploadUnit = 14;
    static constexpr int kShadowMapUnit = 15;

    unsigned id = 0;
    GlEngineUniforms engine;
    // Per shader property and per global, in the shader's order; -1 when unused.
    std::vector<int> propertyLocations;
    std::vector<int> globalLocations;
    // Texture unit per property and per global; -1 for non-textures.
    std::vector<int> propertyUnits;
    std::vector<int> globalUnits;

    // What was last uploaded, so unchanged values are not sent again.
    uint64_t viewSerial = 0;
    uint64_t material = 0;
    uint64_t materialValues = ~0ull;
    uint64_t globalValues = ~0ull;

    // Compiles and links `passIndex` of `shader` with the keywords of `keywordMask`. On failure
    // the program id stays 0 and `error` names the shader, the pass and the stage.
    static GlProgram Build(const Shader& shader, int passIndex, uint32_t keywordMask, std::string& error);
    // Position in, nothing out: for depth-only draws.
    static GlProgram BuildDepthOnly(std::string& error);
    void Destroy();
};

} // namespace engine
